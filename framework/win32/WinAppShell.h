#pragma once

#include "framework/core/String.h"
#include "framework/win32/DdeServer.h"

class CAppContext;
class CAppProfile;
class CCommandLineInfo;
class CDocManager;

// The application's side that faces the shell: the shell commands of the
// command line, the registration of the document types (CShellRegistration),
// the DDE requests on topic "system", and printing a file without showing it.
class CWinAppShell
{
public:
    CWinAppShell(CDocManager& docManager, CAppContext& context, CAppProfile& profile);
    CWinAppShell(const CWinAppShell&) = delete;
    CWinAppShell& operator=(const CWinAppShell&) = delete;

    // Carries out what the command line asks; FALSE when the program is to end now.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // The world-file types of the templates in the shell's registry, with open,
    // print and print-to commands; bCompat adds the print verbs.
    void RegisterShellFileTypes(BOOL bCompat);
    // The main window answers the shell's DDE requests on topic "system".
    void EnableShellOpen();
    CDdeServer& GetDdeServer() { return m_ddeServer; }
    // Carries out a DDE command string ("[open(\"file\")]" and the like);
    // FALSE for a malformed one, which does nothing.
    BOOL OnDDECommand(LPCTSTR lpszCommand);

    // Whether the run only registered or unregistered, so the profile is not written at its end.
    bool IsRegistrationRun() const { return m_bRegistrationRun; }

private:
    // Opens the command line's file without showing it and prints it directly
    // ("p" on the application's printer, "pt" on the printer named).
    void PrintDocumentFile(const CCommandLineInfo& rCmdInfo);

    CDocManager& m_docManager;
    CAppContext& m_context;
    CAppProfile& m_profile;
    CDdeServer m_ddeServer;
    bool m_bRegistrationRun = false;
};
