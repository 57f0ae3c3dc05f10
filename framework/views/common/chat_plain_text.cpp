/*
 * Replaces unwanted bytes by blanks one for one, so the text keeps its length: "<b>A" becomes " b
 * A" in ChatPlainText and stays unchanged in ChatOneLine.
 */
#include "framework/views/common/chat_plain_text.h"

namespace
{
bool IsLineBreak(char c)
{
    return c == '\r' || c == '\n';
}
}

std::string ChatPlainText(const std::string& text)
{
    std::string out(text);
    for (char& c : out)
    {
        if (c == '<' || c == '>' || IsLineBreak(c))
            c = ' ';
    }
    return out;
}

std::string ChatOneLine(const std::string& text)
{
    std::string out(text);
    for (char& c : out)
    {
        if (IsLineBreak(c))
            c = ' ';
    }
    return out;
}
