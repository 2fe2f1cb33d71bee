#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/core/String.h"

// Help contexts: a command's topic is asked for with HID_BASE_COMMAND plus the
// command's id, a window's with HID_BASE_RESOURCE plus the window's id.
#ifndef HID_BASE_COMMAND
#define HID_BASE_COMMAND 0x00010000UL
#endif
#ifndef HID_BASE_RESOURCE
#define HID_BASE_RESOURCE 0x00020000UL
#endif

// One page of the application's help.
struct CHelpTopic
{
    CString m_strTitle;
    CString m_strText;                   // lines separated by "\r\n", ready for an edit control
    std::vector<std::uint32_t> m_contexts;  // the help contexts that show this topic
};

// The application's help: topics in contents order, read from UTF-8 text.
//
//   # comment
//   @topic <title>          starts a topic; the lines up to the next one are its text
//   @command <id>...        commands whose help is this topic; "<first>-<last>" for a range
//   @window <id>...         windows whose help is this topic
//
// Text lines are kept as they are; blank lines at either end of a topic go.
class CHelpBook
{
public:
    // Replaces the topics by those of the text; false (and no topics) when it has none.
    bool Parse(const char* pText, std::size_t nLength);

    const std::vector<CHelpTopic>& GetTopics() const { return m_topics; }
    // The index of the topic that answers a help context, -1 when none does.
    int FindContext(std::uint32_t dwContext) const;
    // The index of the topic with this title, -1 when there is none.
    int FindTitle(LPCTSTR pszTitle) const;

private:
    std::vector<CHelpTopic> m_topics;
};
