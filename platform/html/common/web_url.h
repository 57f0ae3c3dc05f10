#pragma once
// The addresses the HTML view fetches itself: http and https with a plain
// host name, and links resolved against the page they are on.
#include <string>

struct WebUrlParts
{
    bool secure = false;  // https
    std::string host;     // lower-cased
    int port = 0;         // 80 or 443 unless given
    std::string path;     // from the first "/" (or "?"), "/" when empty; no fragment
};

// False for other schemes, user information, an empty or non-ASCII host
// (letters, digits, "-", "." and "_" only), a bad port, blanks or control
// characters anywhere.
bool SplitWebUrl(const std::string& url, WebUrlParts* parts);

// The link as an absolute address: a link with a scheme stays as it is, others
// are resolved against base (an http or https page); tabs and line breaks are
// dropped and blanks around it trimmed, as browsers do. Empty when a relative
// link has no web page to resolve against.
std::string ResolveLink(const std::string& base, const std::string& link);

// True for "#..." links, which only move within the page.
bool IsFragmentLink(const std::string& link);
