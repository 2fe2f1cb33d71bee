// The shell's DDE requests. The input, read as UTF-16 text, is parsed as it
// stands: what is accepted is one known request with its right number of
// non-empty arguments, written with nothing but blanks around its parts;
// what is refused leaves the command as it was. A request built from the
// input's text (blanks and the verb's case drawn from it) is accepted as
// exactly what was built, and each way of spoiling it is refused.

#include <vector>

#include "framework/core/DdeCommand.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Text = std::basic_string<TCHAR>;

constexpr std::size_t kMaxArgument = 32767;

struct Verb
{
    const char* name;
    std::size_t args;
};
constexpr Verb kVerbs[] = {{"open", 1}, {"print", 1}, {"printto", 4}};

bool IsBlank(TCHAR ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

Text Widen(const char* s)
{
    Text t;
    while (*s != 0)
        t += static_cast<TCHAR>(*s++);
    return t;
}

// [verb("a","b")] with nothing between the parts.
Text Canonical(const CDdeCommand& c)
{
    Text t = _T("[") + c.verb.Std() + _T("(");
    for (std::size_t i = 0; i < c.args.size(); ++i)
        t += (i > 0 ? _T(",\"") : _T("\"")) + c.args[i].Std() + _T("\"");
    return t + _T(")]");
}

// The text without its blanks outside quotes, and with the letters there in lower case.
Text Squeezed(const Text& s)
{
    Text t;
    bool quoted = false;
    for (TCHAR ch : s)
    {
        if (ch == '"')
            quoted = !quoted;
        if (!quoted && IsBlank(ch))
            continue;
        t += !quoted && ch >= 'A' && ch <= 'Z' ? static_cast<TCHAR>(ch + 32) : ch;
    }
    return t;
}

bool Parse(const Text& text, CDdeCommand& command)
{
    command.verb = _T("untouched");
    command.args.clear();
    const bool ok = ParseDdeCommand(text.c_str(), command);
    if (!ok)
        FUZZ_CHECK(command.verb == _T("untouched") && command.args.empty());
    return ok;
}

bool Same(const CDdeCommand& a, const CDdeCommand& b)
{
    return a.verb == b.verb && a.args == b.args;
}

void CheckAccepted(const Text& text, const CDdeCommand& command)
{
    bool known = false;
    for (const Verb& v : kVerbs)
        known = known || (command.verb == Widen(v.name).c_str() && command.args.size() == v.args);
    FUZZ_CHECK(known);
    for (const CString& arg : command.args)
    {
        FUZZ_CHECK(!arg.IsEmpty());
        FUZZ_CHECK(static_cast<std::size_t>(arg.GetLength()) <= kMaxArgument);
        FUZZ_CHECK(arg.Find(TCHAR('"')) < 0);
    }
    FUZZ_CHECK(Squeezed(text) == Canonical(command));
    CDdeCommand again;
    FUZZ_CHECK(Parse(Canonical(command), again) && Same(again, command));
}

// Builds requests from the input: the verb, blanks and letter case from its
// bytes, the arguments from its text between quotes.
class Builder
{
public:
    Builder(const std::uint8_t* data, std::size_t size, const Text& text) : m_data(data), m_size(size)
    {
        Text piece;
        for (TCHAR ch : text + _T("\""))
        {
            if (ch != '"')
                piece += ch;
            else if (!piece.empty())
            {
                m_pieces.push_back(piece);
                piece.clear();
            }
        }
    }

    std::uint8_t Byte()
    {
        return m_size == 0 ? 0 : m_data[m_next++ % m_size];
    }
    Text Blanks()
    {
        static const TCHAR kBlanks[] = {' ', '\t', '\r', '\n'};
        Text t;
        for (int n = Byte() % 4; n > 0; --n)
            t += kBlanks[Byte() % 4];
        return t;
    }
    Text Arg(std::size_t i) const
    {
        return i < m_pieces.size() ? m_pieces[i].substr(0, kMaxArgument) : Text(_T("a"));
    }
    // The request with the given verb spelling and arguments, blanks between its parts.
    Text Request(const Text& verb, const std::vector<Text>& args)
    {
        Text t = Blanks() + _T("[") + Blanks() + verb + Blanks() + _T("(");
        for (std::size_t i = 0; i < args.size(); ++i)
            t += (i > 0 ? Blanks() + _T(",") : Text()) + Blanks() + _T("\"") + args[i] + _T("\"");
        return t + Blanks() + _T(")") + Blanks() + _T("]") + Blanks();
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_next = 0;
    std::vector<Text> m_pieces;
};

void CheckBuilt(const std::uint8_t* data, std::size_t size, const Text& text)
{
    Builder b(data, size, text);
    const Verb& verb = kVerbs[b.Byte() % 3];
    Text spelled = Widen(verb.name);
    for (TCHAR& ch : spelled)
        if (b.Byte() & 1)
            ch = static_cast<TCHAR>(ch - 32);
    std::vector<Text> args;
    for (std::size_t i = 0; i < verb.args; ++i)
        args.push_back(b.Arg(i));

    CDdeCommand command;
    FUZZ_CHECK(Parse(b.Request(spelled, args), command));
    FUZZ_CHECK(command.verb == Widen(verb.name).c_str());
    FUZZ_CHECK(command.args.size() == args.size());
    for (std::size_t i = 0; i < args.size(); ++i)
        FUZZ_CHECK(command.args[i].Std() == args[i]);

    // Spoilt: text after it, an argument too few or too many, an empty
    // argument, an unknown verb, the closing bracket missing.
    FUZZ_CHECK(!Parse(b.Request(spelled, args) + _T("x"), command));
    std::vector<Text> fewer(args.begin(), args.end() - 1);
    FUZZ_CHECK(!Parse(b.Request(spelled, fewer), command));
    std::vector<Text> more = args;
    more.push_back(b.Arg(args.size()));
    FUZZ_CHECK(!Parse(b.Request(spelled, more), command));
    std::vector<Text> empty = args;
    empty[b.Byte() % empty.size()].clear();
    FUZZ_CHECK(!Parse(b.Request(spelled, empty), command));
    FUZZ_CHECK(!Parse(b.Request(spelled + static_cast<TCHAR>('a' + b.Byte() % 26), args), command));
    Text open = b.Request(spelled, args);
    open.erase(open.rfind(TCHAR(']')), 1);
    FUZZ_CHECK(!Parse(open, command));

    // The longest argument taken, and one unit more refused (now and then: it is slow).
    if (b.Byte() % 64 == 0)
    {
        std::vector<Text> longest = args;
        longest[0].resize(kMaxArgument, TCHAR('x'));
        FUZZ_CHECK(Parse(b.Request(spelled, longest), command) && command.args[0].Std() == longest[0]);
        longest[0] += TCHAR('x');
        FUZZ_CHECK(!Parse(b.Request(spelled, longest), command));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Text text = UpToNul(Utf16Units(data, size));
    CDdeCommand command;
    const bool accepted = Parse(text, command);
    if (accepted)
        CheckAccepted(text, command);
    CDdeCommand again;
    FUZZ_CHECK(Parse(text, again) == accepted && (!accepted || Same(again, command)));
    CheckBuilt(data, size, text);
    return 0;
}
