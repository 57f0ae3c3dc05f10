#pragma once
// Which chat link targets may be opened: chat text comes from other players,
// so only web addresses (http and https) leave the program.
#include <string>

// The target to open for a clicked link: the stored target, or the link
// text when none is stored, trimmed of blanks. Empty, with a log line, when
// it is not an http or https address.
std::string ChatLinkToOpen(const char* linkText, const char* storedTarget);
