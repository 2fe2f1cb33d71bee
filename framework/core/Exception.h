#pragma once

#include "framework/core/Object.h"
#include "framework/core/String.h"

// Base of the framework's exceptions. They are thrown by value and caught by
// reference to CException.
class CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    // The text shown to the user for this failure; false when there is none of its own.
    virtual bool GetErrorMessage(CString& rMessage) const;
};
