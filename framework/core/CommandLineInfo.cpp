/*
 * Splits a command line into arguments and records the shell command, file name, printer details
 * and start-up flags they ask for. ParseCommandLine feeds each argument to the virtual ParseParam,
 * which sends it to ParseFlag or ParseParamNotFlag and then calls ParseLast. Results build up in
 * the members, so the order of the arguments matters.
 */
#include "framework/core/CommandLineInfo.h"

#include <vector>

void CCommandLineInfo::ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast)
{
    if (bFlag)
        ParseFlag(CString(pszParam));
    else
        ParseParamNotFlag(CString(pszParam));
    ParseLast(bLast);
}

void CCommandLineInfo::ParseFlag(const CString& flag)
{
    // The short switches must match exactly, in lower case, while the longer words ignore case. An
    // unknown switch changes nothing.
    if (flag == _T("pt"))
    {
        m_nShellCommand = FilePrintTo;
        m_nPrintToArgsLeft = 3;
    }
    else if (flag == _T("p"))
        m_nShellCommand = FilePrint;
    else if (flag.CompareNoCase(_T("Register")) == 0 || flag.CompareNoCase(_T("Regserver")) == 0)
        m_nShellCommand = AppRegister;
    else if (flag.CompareNoCase(_T("Unregister")) == 0 || flag.CompareNoCase(_T("Unregserver")) == 0)
        m_nShellCommand = AppUnregister;
    else if (flag == _T("dde"))
    {
        m_bShowSplash = FALSE;
        m_nShellCommand = FileDDE;
    }
    else if (flag.CompareNoCase(_T("Embedding")) == 0)
    {
        m_bShowSplash = FALSE;
        m_bRunEmbedded = TRUE;
    }
    else if (flag.CompareNoCase(_T("Automation")) == 0)
    {
        m_bShowSplash = FALSE;
        m_bRunAutomated = TRUE;
    }
}

void CCommandLineInfo::ParseParamNotFlag(const CString& param)
{
    // A separate flag rather than an empty-name test, so that an empty first argument still takes
    // up the file name's place and does not shift the printer's.
    if (!m_bHaveFileName)
    {
        m_strFileName = param;
        m_bHaveFileName = true;
        return;
    }
    // With "/pt a.txt P D X", a.txt is already the file name; P then finds 3 left and goes to slot
    // 0, D to slot 1 and X to slot 2. Further parameters are ignored.
    if (m_nShellCommand == FilePrintTo && m_nPrintToArgsLeft > 0)
    {
        CString* slots[] = {&m_strPrinterName, &m_strDriverName, &m_strPortName};
        *slots[3 - m_nPrintToArgsLeft] = param;
        --m_nPrintToArgsLeft;
    }
}

void CCommandLineInfo::ParseLast(BOOL bLast)
{
    // A bare file name means open, but this is decided only at the end, so a print or other switch
    // placed after the name still takes effect.
    if (bLast && m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
}

void CCommandLineInfo::ParseCommandLine(LPCTSTR pszArguments)
{
    // Arguments are separated by blanks; quotes group, a backslash run before a
    // quote halves (an odd one escapes the quote), two quotes inside quotes give one.
    std::vector<CString> args;
    const CString line(pszArguments);
    int i = 0;
    const int n = line.GetLength();
    for (;;)
    {
        while (i < n && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= n)
            break;
        CString arg;
        bool quoted = false;
        // Blanks end an argument only outside quotes. An opening quote enters this loop as well,
        // so "" yields an empty argument instead of being skipped.
        while (i < n && (quoted || (line[i] != ' ' && line[i] != '\t')))
        {
            if (line[i] == '\\')
            {
                int slashes = 0;
                while (i < n && line[i] == '\\')
                {
                    ++slashes;
                    ++i;
                }
                // Three backslashes and a quote give one backslash and a literal quote. With two,
                // one backslash is added and the quote is left for the next pass, where it opens
                // or closes a group. Backslashes not followed by a quote are kept unchanged, as in
                // ordinary paths.
                if (i < n && line[i] == '"')
                {
                    arg += CString(TCHAR('\\'), slashes / 2);
                    if (slashes % 2 == 1)
                    {
                        arg += TCHAR('"');
                        ++i;
                    }
                }
                else
                    arg += CString(TCHAR('\\'), slashes);
            }
            else if (line[i] == '"')
            {
                if (quoted && i + 1 < n && line[i + 1] == '"')
                {
                    arg += TCHAR('"');
                    i += 2;
                }
                else
                {
                    quoted = !quoted;
                    ++i;
                }
            }
            else
                arg += line[i++];
        }
        args.push_back(arg);
    }
    for (size_t k = 0; k < args.size(); ++k)
    {
        const CString& a = args[k];
        // Tested after the quotes are removed, so a quoted argument starting with "-" or "/" is a
        // switch too. The length check guards empty arguments.
        const bool bFlag = a.GetLength() > 0 && (a[0] == '-' || a[0] == '/');
        ParseParam(bFlag ? a.Mid(1) : a, bFlag, k + 1 == args.size());
    }
    if (args.empty())
        ParseLast(TRUE);
}
