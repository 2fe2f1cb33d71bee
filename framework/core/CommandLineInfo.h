#pragma once

#include "framework/core/String.h"

// What the command line asks the application to do. ParseParam takes the
// arguments one at a time: a switch (begun with "-" or "/", given here
// without it) or a parameter. The first parameter is the file name; after
// "pt" the next three are printer, driver and port. Each parameter takes its
// place, an empty one ("") too.
class CCommandLineInfo
{
public:
    enum ShellCommand
    {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppRegister,
        AppUnregister,
        FileNothing = -1
    };

    CCommandLineInfo() = default;
    virtual ~CCommandLineInfo() = default;

    virtual void ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast);
    // Splits a Windows command line (without the program's name) the way the
    // system's own rules do and feeds every argument to ParseParam.
    void ParseCommandLine(LPCTSTR pszArguments);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

private:
    void ParseFlag(const CString& flag);
    void ParseParamNotFlag(const CString& param);
    void ParseLast(BOOL bLast);

    bool m_bHaveFileName = false;  // the first parameter, empty or not, was the file name
    int m_nPrintToArgsLeft = 0;    // printer, driver and port still to come after "pt"
};
