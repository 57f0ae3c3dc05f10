/*
 * Checks and splits http and https addresses and turns the links of a page into absolute ones.
 * ResolveLink cleans the link, lets one with its own scheme through, and otherwise splits the base
 * with SplitWebUrl and builds the address from its parts. SplitWebUrl writes to its output only on
 * success. No state is kept between calls.
 */
#include "platform/html/common/web_url.h"

#include <cstdlib>
#include <vector>

#include "support/ascii_text.h"

namespace
{
bool IsHostChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

bool IsAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "scheme:" at the start, before any "/", "?" or "#".
bool HasScheme(const std::string& link)
{
    if (link.empty() || !IsAlpha(link[0]))
        return false;
    for (char c : link)
    {
        if (c == ':')
            return true;
        // A character that no scheme may hold ends the search, so "a/b:c" is relative while
        // "mailto:x" has a scheme.
        if (!(IsAlpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))
            return false;
    }
    return false;
}

// Tabs and line breaks go even from the middle of the link, blanks only from its two ends.
std::string CleanLink(const std::string& link)
{
    std::string out;
    for (char c : link)
        if (c != '\t' && c != '\r' && c != '\n')
            out += c;
    const size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// "a/./b/../c" segments folded; the path starts with "/".
std::string FoldDots(const std::string& path)
{
    std::vector<std::string> segments;
    size_t at = 1;
    while (at <= path.size())
    {
        size_t next = path.find('/', at);
        if (next == std::string::npos)
            next = path.size();
        const std::string segment = path.substr(at, next - at);
        const bool last = next == path.size();
        if (segment == "..")
        {
            // A ".." with nothing left to drop stays at the root: "/../a" gives "/a".
            if (!segments.empty())
                segments.pop_back();
            // A closing ".." or "." names a directory, and the empty segment keeps its final
            // slash: "/a/b/.." gives "/a/".
            if (last)
                segments.push_back("");
        }
        else if (segment == ".")
        {
            if (last)
                segments.push_back("");
        }
        else
            segments.push_back(segment);
        at = next + 1;
    }
    std::string out;
    for (const std::string& s : segments)
        out += "/" + s;
    return out.empty() ? "/" : out;
}
}

bool SplitWebUrl(const std::string& url, WebUrlParts* parts)
{
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
            return false;
    WebUrlParts p;
    size_t at;
    if (HasPrefixNoCase(url, "http://"))
        at = 7;
    else if (HasPrefixNoCase(url, "https://"))
    {
        at = 8;
        p.secure = true;
    }
    else
        return false;
    const size_t end = url.find_first_of("/?#\\", at);
    std::string authority = url.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (end != std::string::npos && url[end] == '\\')
        return false;
    // User information fails without a check of its own: "@" is no host character, and in "u:p@h"
    // what follows the colon is no number.
    const size_t colon = authority.find(':');
    std::string host = authority.substr(0, colon);
    for (char& c : host)
    {
        c = AsciiLower(c);
        if (!IsHostChar(c))
            return false;
    }
    if (host.empty())
        return false;
    p.port = p.secure ? 443 : 80;
    if (colon != std::string::npos)
    {
        const std::string port = authority.substr(colon + 1);
        // At most five digits reach atoi, so the number cannot overflow before its range is
        // checked.
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
            return false;
        p.port = std::atoi(port.c_str());
        if (p.port < 1 || p.port > 65535)
            return false;
    }
    p.host = host;
    std::string rest = end == std::string::npos ? std::string() : url.substr(end);
    rest = rest.substr(0, rest.find('#'));
    if (rest.empty() || rest[0] != '/')
        rest = "/" + rest;
    p.path = rest;
    *parts = p;
    return true;
}

std::string ResolveLink(const std::string& base, const std::string& link)
{
    const std::string clean = CleanLink(link);
    if (HasScheme(clean))
        return clean;
    WebUrlParts parts;
    if (!SplitWebUrl(base, &parts))
        return std::string();
    std::string origin = (parts.secure ? "https://" : "http://") + parts.host;
    if (parts.port != (parts.secure ? 443 : 80))
        origin += ":" + std::to_string(parts.port);
    // Such a link takes only the scheme from the page. An empty link passes this compare too, as
    // position 0 is then its end.
    if (clean.compare(0, 2, "//") == 0)
        return (parts.secure ? "https:" : "http:") + clean;
    // The query is cut off first, so that a slash inside it, as in "/a/b?x=/c", is not taken for
    // the end of the directory.
    const std::string basePath = parts.path.substr(0, parts.path.find('?'));
    if (clean.empty())
        return origin + parts.path;
    if (clean[0] == '#')
        return origin + parts.path + clean;
    if (clean[0] == '?')
        return origin + basePath + clean;
    // Dots are folded in the path alone: on "/a/b.html" the link "../c?d=.." gives "/c?d=..".
    const size_t tail = clean.find_first_of("?#");
    const std::string linkPath = clean.substr(0, tail);
    const std::string suffix = tail == std::string::npos ? std::string() : clean.substr(tail);
    const std::string joined =
        linkPath[0] == '/' ? linkPath : basePath.substr(0, basePath.rfind('/') + 1) + linkPath;
    return origin + FoldDots(joined) + suffix;
}

bool IsFragmentLink(const std::string& link)
{
    const std::string clean = CleanLink(link);
    return !clean.empty() && clean[0] == '#';
}
