// The help text parser. The input is parsed as a help text: there is one topic
// for each line that begins with "@topic", in that order; titles have no
// blanks at either end and no line break; a topic's text keeps no blank line
// at either end and none of the lines that are directives or comments; every
// context is a command's or a window's with an id up to 0xFFFF, and finds
// its topic or an earlier one that has it; every title finds its topic or an
// earlier one of the same title. Written out again in the same form, the
// topics parse to the same topics.

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/HelpBook.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool StartsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

bool IsBlankLine(const std::string& s)
{
    return s.find_first_not_of(" \t") == std::string::npos;
}

// The pieces of text between the separators, as many as separators plus one.
std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> pieces;
    std::size_t pos = 0;
    for (;;)
    {
        const std::size_t end = text.find(separator, pos);
        pieces.push_back(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        if (end == std::string::npos)
            return pieces;
        pos = end + separator.size();
    }
}

// The lines of a topic's text, which joins them with "\r\n".
std::vector<std::string> TextLines(const std::string& text)
{
    return Split(text, "\r\n");
}

// The lines of the input as the parser sees them: no byte-order mark, nothing from the first NUL.
std::vector<std::string> InputLines(const std::uint8_t* data, std::size_t size)
{
    std::string all(reinterpret_cast<const char*>(data), size);
    if (StartsWith(all, "\xEF\xBB\xBF"))
        all.erase(0, 3);
    all.resize(std::min(all.size(), all.find('\0')));
    return Split(all, "\n");
}

// The topics in the help text's own form: title, contexts (runs of ids as
// ranges), text lines.
std::string WrittenOut(const std::vector<CHelpTopic>& topics)
{
    std::string out;
    for (const CHelpTopic& topic : topics)
    {
        out += "@topic " + topic.m_strTitle.ToUtf8() + "\r\n";
        const auto& c = topic.m_contexts;
        for (std::size_t i = 0; i < c.size();)
        {
            const std::uint32_t base = c[i] & 0xFFFF0000u;
            std::size_t j = i + 1;
            while (j < c.size() && c[j] == c[j - 1] + 1 && (c[j] & 0xFFFF0000u) == base)
                ++j;
            out += base == HID_BASE_COMMAND ? "@command " : "@window ";
            out += std::to_string(c[i] - base);
            if (j - i > 1)
                out += "-" + std::to_string(c[j - 1] - base);
            out += "\r\n";
            i = j;
        }
        out += topic.m_strText.ToUtf8() + "\r\n";
    }
    return out;
}

bool SameTopics(const std::vector<CHelpTopic>& a, const std::vector<CHelpTopic>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].m_strTitle != b[i].m_strTitle || a[i].m_strText != b[i].m_strText ||
            a[i].m_contexts != b[i].m_contexts)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CHelpBook book;
    const bool any = book.Parse(reinterpret_cast<const char*>(data), size);
    const std::vector<CHelpTopic>& topics = book.GetTopics();
    FUZZ_CHECK(any == !topics.empty());

    std::size_t topicLines = 0;
    for (const std::string& line : InputLines(data, size))
        topicLines += StartsWith(line, "@topic") ? 1 : 0;
    FUZZ_CHECK(topics.size() == topicLines);

    std::unordered_map<std::uint32_t, std::size_t> firstWithContext;
    for (std::size_t i = 0; i < topics.size(); ++i)
    {
        const CHelpTopic& topic = topics[i];
        const std::string title = topic.m_strTitle.ToUtf8();
        FUZZ_CHECK(SurrogatesPaired(topic.m_strTitle.Std()) && SurrogatesPaired(topic.m_strText.Std()));
        FUZZ_CHECK(title.find('\n') == std::string::npos);
        FUZZ_CHECK(title.empty() || (title.front() != ' ' && title.front() != '\t' && title.back() != ' ' &&
                                     title.back() != '\t'));
        const int found = book.FindTitle(topic.m_strTitle);
        FUZZ_CHECK(found >= 0 && static_cast<std::size_t>(found) <= i && topics[found].m_strTitle == topic.m_strTitle);

        const std::string text = topic.m_strText.ToUtf8();
        if (!text.empty())
        {
            const std::vector<std::string> lines = TextLines(text);
            FUZZ_CHECK(!IsBlankLine(lines.front()) && !IsBlankLine(lines.back()));
            for (const std::string& line : lines)
                FUZZ_CHECK(!StartsWith(line, "#") && !StartsWith(line, "@topic") && !StartsWith(line, "@command") &&
                           !StartsWith(line, "@window"));
        }

        for (std::uint32_t c : topic.m_contexts)
        {
            const std::uint32_t base = c & 0xFFFF0000u;
            FUZZ_CHECK(base == HID_BASE_COMMAND || base == HID_BASE_RESOURCE);
            firstWithContext.emplace(c, i);
        }
    }
    // Each context finds the first topic that names it (a sample of them: a
    // range can name thousands).
    std::size_t checked = 0;
    for (const auto& [context, topic] : firstWithContext)
    {
        if (++checked > 256)
            break;
        FUZZ_CHECK(book.FindContext(context) == static_cast<int>(topic));
    }
    FUZZ_CHECK(book.FindContext(0) == -1 && book.FindContext(HID_BASE_RESOURCE + 0x10000) == -1);

    const std::string again = WrittenOut(topics);
    CHelpBook reread;
    reread.Parse(again.data(), again.size());
    FUZZ_CHECK(SameTopics(reread.GetTopics(), topics));
    return 0;
}
