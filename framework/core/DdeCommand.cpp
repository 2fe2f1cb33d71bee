/*
 * Parses one bracketed command such as [open("a.txt")] into a verb and its quoted arguments.
 * ParseDdeCommand drives a small forward-only Parser that consumes the text token by token, and
 * gives up at the first mismatch. Only open, print and printto are accepted, with one, one and
 * four arguments.
 */
#include "framework/core/DdeCommand.h"

namespace {

constexpr int kMaxArgument = 32767;

class Parser
{
public:
    explicit Parser(LPCTSTR p) : m_p(p != nullptr ? p : _T("")) {}

    void SkipBlanks()
    {
        while (*m_p == ' ' || *m_p == '\t' || *m_p == '\r' || *m_p == '\n')
            ++m_p;
    }
    // Consumes the character only on a match; blanks before it are skipped either way.
    bool Take(TCHAR ch)
    {
        SkipBlanks();
        if (*m_p != ch)
            return false;
        ++m_p;
        return true;
    }
    bool Name(CString& out)
    {
        SkipBlanks();
        // Lower-cased while reading, so verbs match in any case.
        while ((*m_p >= 'a' && *m_p <= 'z') || (*m_p >= 'A' && *m_p <= 'Z'))
            out += AfxToLower(*m_p++);
        return !out.IsEmpty();
    }
    bool Quoted(CString& out)
    {
        if (!Take('"'))
            return false;
        while (*m_p != '"')
        {
            // Fails on a missing closing quote or when text remains beyond the limit. There is no
            // escape character: a backslash is copied as it is and the next quote ends the
            // argument.
            if (*m_p == 0 || out.GetLength() >= kMaxArgument)
                return false;
            out += *m_p++;
        }
        ++m_p;
        // An empty argument makes the whole command invalid.
        return !out.IsEmpty();
    }
    bool AtEnd()
    {
        SkipBlanks();
        return *m_p == 0;
    }

private:
    LPCTSTR m_p;
};

}  // namespace

bool ParseDdeCommand(LPCTSTR pszCommand, CDdeCommand& rCommand)
{
    CDdeCommand command;
    Parser p(pszCommand);
    if (!p.Take('[') || !p.Name(command.verb) || !p.Take('('))
        return false;
    size_t expected = 0;
    if (command.verb == _T("open") || command.verb == _T("print"))
        expected = 1;
    else if (command.verb == _T("printto"))
        expected = 4;
    else
        return false;
    for (size_t i = 0; i < expected; ++i)
    {
        if (i > 0 && !p.Take(','))
            return false;
        CString arg;
        if (!p.Quoted(arg))
            return false;
        command.args.push_back(arg);
    }
    // Text after the closing bracket, even a second command, causes rejection; trailing blanks do
    // not.
    if (!p.Take(')') || !p.Take(']') || !p.AtEnd())
        return false;
    // Assigned only after full success, so the caller's object is unchanged when parsing fails.
    rCommand = command;
    return true;
}
