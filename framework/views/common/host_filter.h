#pragma once
// The web panes' host filter: which navigations a filtering pane lets
// through, judged against the list of allowed hosts.
#include <string>
#include <vector>

enum HostVerdict
{
    HOST_REFUSED,     // refused without looking at the list
    HOST_ALLOWED,     // allowed without looking at the list ("javascript:")
    HOST_CHECK_LIST,  // allowed only when the list holds it (IsHostInList)
};

// The host part of a URL: the text after "http://" (any case; other schemes
// stay in it) up to the first "/", "?", "#" or "\", so that a path or query
// can never pose as a host label. Hosts that are empty, or that carry user
// information ("@"), blanks or control characters, are refused: a browser
// would not connect to the text we compare.
HostVerdict JudgeUrlHost(const std::string& url, std::string* host);

// The host of a web page (http:// or https://, any case) judged the same
// way; any other address, "javascript:" included, is refused.
HostVerdict JudgeWebPageHost(const std::string& url, std::string* host);

// host is lower-cased; list entries are lower-case. True for the host itself,
// the host without its first label, or its last two labels.
bool IsHostInList(const std::string& host, const std::vector<std::string>& list);
