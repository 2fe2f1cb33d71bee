/*
 * Answers type questions by following class records from derived to base, and creates objects
 * through the function pointer a record holds.
 */
#include "framework/core/Object.h"

// The null base ends every walk that gets here; the null creator makes CreateObject return null.
const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), nullptr,
                                             nullptr};

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

CObject* CRuntimeClass::CreateObjectOf(const CRuntimeClass* pBaseClass) const
{
    // The type is checked first, so an unsuitable class is never instantiated.
    return IsDerivedFrom(pBaseClass) ? CreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    // Starts at this record, so a class counts as derived from itself.
    for (const CRuntimeClass* p = this; p != nullptr; p = p->m_pBaseClass)
        if (p == pBaseClass)
            return true;
    return false;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&)
{
}

bool CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}
