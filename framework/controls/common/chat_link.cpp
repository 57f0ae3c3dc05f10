/*
 * Picks the address a clicked chat link opens and returns it only when it begins with a web
 * scheme.
 */
#include "framework/controls/common/chat_link.h"

#include <cctype>
#include <cstring>

#include "support/log.h"

namespace
{
std::string Trimmed(const char* text)
{
    std::string s = text ? text : "";
    const char* blanks = " \t\r\n";
    const size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

bool StartsWithNoCase(const std::string& s, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    if (s.size() <= n)
        return false;
    for (size_t i = 0; i < n; i++)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    return true;
}
}

std::string ChatLinkToOpen(const char* linkText, const char* storedTarget)
{
    // Only a null or empty stored target falls back to the link text; one made of blanks is
    // trimmed to nothing and refused.
    const std::string target = Trimmed(storedTarget && *storedTarget ? storedTarget : linkText);
    if (StartsWithNoCase(target, "http://") || StartsWithNoCase(target, "https://"))
        return target;
    LogWrite("chat link refused, not a web address: %.200s", target.c_str());
    return std::string();
}
