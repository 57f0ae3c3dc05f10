/*
 * Compares the first seven characters in lower case and edits the string in place; an empty string
 * becomes the bare prefix.
 */
#include "framework/app/common/web_prefix.h"

#include <cctype>

void EnsureWebPrefix(std::string& address)
{
    static const char kPrefix[] = "http://";
    bool has = address.size() >= 7;
    for (size_t i = 0; has && i < 7; i++)
        has = std::tolower(static_cast<unsigned char>(address[i])) == kPrefix[i];
    if (!has)
        address.insert(0, kPrefix);
}
