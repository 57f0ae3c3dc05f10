/*
 * Cuts the host out of an address and looks it up in the allowed list. The caller goes on to
 * IsHostInList only after HOST_CHECK_LIST, the one verdict for which host is filled in; the
 * judging functions lower-case it because the lookup compares exactly.
 */
#include "framework/views/common/host_filter.h"

#include <algorithm>

#include "support/ascii_text.h"

namespace
{
const char kHttp[] = "http://";
const char kJavascript[] = "javascript:";

bool Contains(const std::vector<std::string>& list, const std::string& entry)
{
    return std::find(list.begin(), list.end(), entry) != list.end();
}
}

HostVerdict JudgeUrlHost(const std::string& url, std::string* host)
{
    std::string text = HasPrefixNoCase(url, kHttp) ? url.substr(sizeof kHttp - 1) : url;
    if (HasPrefixNoCase(text, kJavascript))
        return HOST_ALLOWED;
    text = text.substr(0, text.find_first_of("/?#\\"));
    if (text.empty())
        return HOST_REFUSED;
    for (char c : text)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == '@')
            return HOST_REFUSED;
    }
    for (char& c : text)
        c = AsciiLower(c);
    *host = text;
    return HOST_CHECK_LIST;
}

HostVerdict JudgeWebPageHost(const std::string& url, std::string* host)
{
    const char https[] = "https://";
    if (HasPrefixNoCase(url, https))
        return JudgeWebPageHost(kHttp + url.substr(sizeof https - 1), host);
    if (!HasPrefixNoCase(url, kHttp) || HasPrefixNoCase(url.substr(sizeof kHttp - 1), kJavascript))
        return HOST_REFUSED;
    return JudgeUrlHost(url, host);
}

bool IsHostInList(const std::string& host, const std::vector<std::string>& list)
{
    if (Contains(list, host))
        return true;
    // For "a.b.example.com" the lookups are the full host, then "b.example.com", then
    // "example.com".
    const size_t first = host.find('.');
    if (first == std::string::npos)
        return false;
    if (Contains(list, host.substr(first + 1)))
        return true;
    const size_t last = host.rfind('.');
    if (last == first)
        return false;
    // Two different dots exist here, so the search finds one and last is at least 1.
    const size_t secondLast = host.rfind('.', last - 1);
    return Contains(list, host.substr(secondLast + 1));
}
