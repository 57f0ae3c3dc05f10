#pragma once
// Outside text (names, other players' lines) shown inside a chat line. The
// mark-up has no escapes, so an angle bracket would open a tag and a line
// break would start a line of its own (a forged system line); both become
// blanks. GB2312 trail bytes are never these bytes, so no character is cut.
#include <string>

std::string ChatPlainText(const std::string& text);

// A line's text kept as one line: its mark-up stays, its line breaks become blanks.
std::string ChatOneLine(const std::string& text);
