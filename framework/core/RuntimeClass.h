#pragma once

#include "framework/core/Types.h"

class CObject;

// Describes one class of the framework or the program: its name, its base and,
// for dynamically creatable classes, how to make an instance.
struct CRuntimeClass
{
    const char* m_lpszClassName;
    int m_nObjectSize;
    const CRuntimeClass* m_pBaseClass;
    CObject* (*m_pfnCreateObject)();  // null unless dynamically creatable

    // A new object of this class, or null when the class cannot be created.
    CObject* CreateObject() const;
    // The same for a class derived from pBaseClass; null for any other class.
    CObject* CreateObjectOf(const CRuntimeClass* pBaseClass) const;
    bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                   \
public:                                                               \
    static const CRuntimeClass class##class_name;                     \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                 \
    DECLARE_DYNAMIC(class_name)                                       \
    static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, pfnNew)  \
    const CRuntimeClass class_name::class##class_name = {             \
        #class_name, static_cast<int>(sizeof(class_name)),            \
        RUNTIME_CLASS(base_class_name), pfnNew};                      \
    const CRuntimeClass* class_name::GetRuntimeClass() const          \
    {                                                                 \
        return RUNTIME_CLASS(class_name);                             \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                \
    IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)              \
    CObject* class_name::CreateObject() { return new class_name; }    \
    IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, class_name::CreateObject)
