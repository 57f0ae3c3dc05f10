/*
 * Classifies page addresses by their prefix and rebuilds them as text. RoutePageLink chooses where
 * a link goes, using the scheme tests and the three app commands; WebUrlOf, AppendUrlQuery and
 * PercentEncode are separate steps for building a web address.
 */
#include "framework/views/common/page_link_rules.h"

#include <cstring>

#include "support/ascii_text.h"

const char APP_COMMAND_CHANGE_CLOTHING[] = "changeclothing";
const char APP_COMMAND_BECOME_MEMBER[] = "becomemember";
const char APP_COMMAND_MEMBER_CLOSE[] = "memberclose";

namespace
{
const char kAppScheme[] = "brvapp:";

// Reads n bytes from both sides without looking for an end, so the caller must make sure that both
// are that long.
bool EqualNoCase(const char* a, const char* b, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}
}

bool IsOldSchemeUrl(const std::string& url)
{
    return HasPrefixNoCase(url, "brvold:");
}

bool IsNewSchemeUrl(const std::string& url)
{
    return HasPrefixNoCase(url, "brvnew:");
}

bool IsAppSchemeUrl(const std::string& url)
{
    return HasPrefixNoCase(url, kAppScheme);
}

bool IsWebSchemeUrl(const std::string& url)
{
    return HasPrefixNoCase(url, "http:");
}

bool IsBlankUrl(const std::string& url)
{
    return url == "about:blank";
}

bool IsAppCommandUrl(const std::string& url, const char* command)
{
    const std::string whole = std::string(kAppScheme) + "//" + command + "/";
    // Sizes are compared first, which keeps EqualNoCase within both strings and rules out anything
    // after the closing slash.
    return url.size() == whole.size() && EqualNoCase(url.data(), whole.data(), whole.size());
}

std::string WebUrlOf(const std::string& url)
{
    const size_t colon = url.find(':');
    return colon == std::string::npos ? std::string("http") : "http" + url.substr(colon);
}

std::string AppendUrlQuery(const std::string& url, const std::string& query)
{
    if (query.empty())
        return url;
    // "page?a=1" with query "b=2" gives "page?a=1&b=2". The query is added as it is, so its values
    // must already be encoded.
    return url + (url.find('?') == std::string::npos ? "?" : "&") + query;
}

PageLinkRoute RoutePageLink(const std::string& url)
{
    if (IsOldSchemeUrl(url))
        return PAGE_LINK_SAME_PANE;
    if (IsNewSchemeUrl(url))
        return PAGE_LINK_BROWSER;
    // The command tests below are reached only for app links.
    if (!IsAppSchemeUrl(url))
        return PAGE_LINK_NAVIGATE;
    if (IsAppCommandUrl(url, APP_COMMAND_CHANGE_CLOTHING))
        return PAGE_LINK_CHANGE_CLOTHING;
    if (IsAppCommandUrl(url, APP_COMMAND_BECOME_MEMBER))
        return PAGE_LINK_BECOME_MEMBER;
    if (IsAppCommandUrl(url, APP_COMMAND_MEMBER_CLOSE))
        return PAGE_LINK_MEMBER_CLOSE;
    // An app link with an unknown command is treated as an ordinary navigation.
    return PAGE_LINK_NAVIGATE;
}

std::string PercentEncode(const std::string& value)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : value)
    {
        // Unsigned, so that bytes from 0x80 up give table indexes 0 to 15: 0xC4 becomes "%C4". A
        // percent sign is encoded too, so encoding a value twice changes it again.
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~')
            out += c;
        else
        {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}
