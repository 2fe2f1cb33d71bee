/*
 * Gives exceptions without their own text an empty message and false.
 */
#include "framework/core/Exception.h"

IMPLEMENT_DYNAMIC(CException, CObject)

bool CException::GetErrorMessage(CString& rMessage) const
{
    rMessage.Empty();
    return false;
}
