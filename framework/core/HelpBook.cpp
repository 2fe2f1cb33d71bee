/*
 * Turns help text into topics and finds them again by context or title. Parse goes line by line:
 * an "@topic" line closes the topic before it and appends a new one, and what follows belongs to
 * the last topic in m_topics. Text lines gather in a separate list and reach their topic only when
 * finish runs. Both searches return the first match in contents order, as an index that is good
 * until the next Parse.
 */
#include "framework/core/HelpBook.h"

#include <cstdlib>
#include <string>

namespace {

bool IsBlank(const std::string& s)
{
    return s.find_first_not_of(" \t") == std::string::npos;
}

bool StartsWith(const std::string& s, const char* prefix)
{
    // A string shorter than the prefix simply compares unequal, so no length test is needed.
    return s.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Adds the contexts that "@command" or "@window" names: numbers and ranges of numbers.
void AddContexts(const std::string& list, std::uint32_t base, std::vector<std::uint32_t>& contexts)
{
    // A malformed token is skipped and the rest of the list still counts. With HID_BASE_COMMAND,
    // "57616-57618" adds 123152, 123153 and 123154.
    size_t pos = 0;
    while (pos < list.size())
    {
        const size_t start = list.find_first_not_of(" \t", pos);
        if (start == std::string::npos)
            break;
        size_t end = list.find_first_of(" \t", start);
        if (end == std::string::npos)
            end = list.size();
        const std::string token = list.substr(start, end - start);
        pos = end;
        char* after = nullptr;
        const unsigned long first = std::strtoul(token.c_str(), &after, 10);
        // The 0xFFFF limit keeps command contexts at 0x1FFFF or below, clear of the window
        // contexts from 0x20000, and bounds the loop over a range.
        if (after == token.c_str() || first > 0xFFFF)
            continue;
        unsigned long last = first;
        if (*after == '-')
        {
            const char* from = after + 1;
            last = std::strtoul(from, &after, 10);
            if (after == from || last < first || last > 0xFFFF)
                continue;
        }
        if (*after != '\0')
            continue;
        for (unsigned long id = first; id <= last; ++id)
            contexts.push_back(base + static_cast<std::uint32_t>(id));
    }
}

// Joins a topic's lines, without blank lines at either end.
CString JoinText(const std::vector<std::string>& lines)
{
    size_t first = 0;
    size_t last = lines.size();
    while (first < last && IsBlank(lines[first]))
        ++first;
    while (last > first && IsBlank(lines[last - 1]))
        --last;
    std::string text;
    for (size_t i = first; i < last; ++i)
    {
        if (i > first)
            text += "\r\n";
        text += lines[i];
    }
    return CString::FromUtf8(text.c_str());
}

}  // namespace

bool CHelpBook::Parse(const char* pText, std::size_t nLength)
{
    m_topics.clear();
    std::string all(pText != nullptr ? pText : "", pText != nullptr ? nLength : 0);
    // A byte-order mark and NULs (a resource padded to its alignment) are not text.
    if (StartsWith(all, "\xEF\xBB\xBF"))
        all.erase(0, 3);
    // The text ends at the first NUL, whatever follows it.
    const size_t nul = all.find('\0');
    if (nul != std::string::npos)
        all.resize(nul);

    std::vector<std::string> lines;
    bool inTopic = false;
    // Does nothing to the topics before the first "@topic", when m_topics is still empty and
    // back() would be invalid.
    auto finish = [&]() {
        if (inTopic)
            m_topics.back().m_strText = JoinText(lines);
        lines.clear();
    };
    size_t pos = 0;
    // With <=, text that ends in a newline yields one more empty line, which JoinText trims off.
    while (pos <= all.size())
    {
        size_t end = all.find('\n', pos);
        if (end == std::string::npos)
            end = all.size();
        std::string line = all.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Holds inside a topic too: a text line cannot start with '#'.
        if (StartsWith(line, "#"))
            continue;
        if (StartsWith(line, "@topic"))
        {
            finish();
            CHelpTopic topic;
            // 6 is the length of "@topic", as 8 and 7 below are of "@command" and "@window".
            std::string title = line.substr(6);
            const size_t t = title.find_first_not_of(" \t");
            title = t == std::string::npos ? std::string() : title.substr(t);
            while (!title.empty() && (title.back() == ' ' || title.back() == '\t'))
                title.pop_back();
            topic.m_strTitle = CString::FromUtf8(title.c_str());
            m_topics.push_back(topic);
            inTopic = true;
        }
        else if (inTopic && StartsWith(line, "@command"))
            AddContexts(line.substr(8), HID_BASE_COMMAND, m_topics.back().m_contexts);
        else if (inTopic && StartsWith(line, "@window"))
            AddContexts(line.substr(7), HID_BASE_RESOURCE, m_topics.back().m_contexts);
        else if (inTopic)
            lines.push_back(line);
    }
    // No "@topic" line follows the last topic, so its text is stored here.
    finish();
    return !m_topics.empty();
}

int CHelpBook::FindContext(std::uint32_t dwContext) const
{
    for (size_t i = 0; i < m_topics.size(); ++i)
        for (std::uint32_t c : m_topics[i].m_contexts)
            if (c == dwContext)
                return static_cast<int>(i);
    return -1;
}

int CHelpBook::FindTitle(LPCTSTR pszTitle) const
{
    for (size_t i = 0; i < m_topics.size(); ++i)
        if (m_topics[i].m_strTitle == pszTitle)
            return static_cast<int>(i);
    return -1;
}
