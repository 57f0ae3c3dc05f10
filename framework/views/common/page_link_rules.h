#pragma once
// The private link schemes of the platform's pages and where each address
// goes. Pure text rules, shared by the web panes and their tests.
#include <string>

// Prefix tests without regard to case.
bool IsOldSchemeUrl(const std::string& url);  // "brvold:"
bool IsNewSchemeUrl(const std::string& url);  // "brvnew:"
bool IsAppSchemeUrl(const std::string& url);  // "brvapp:"
bool IsWebSchemeUrl(const std::string& url);  // "http:"
bool IsBlankUrl(const std::string& url);      // exactly "about:blank"

// True when the whole URL is "brvapp://<command>/" (any case).
bool IsAppCommandUrl(const std::string& url, const char* command);
extern const char APP_COMMAND_CHANGE_CLOTHING[];
extern const char APP_COMMAND_BECOME_MEMBER[];
extern const char APP_COMMAND_MEMBER_CLOSE[];

// "http" followed by the URL from its first ":" on ("http" alone without ":").
std::string WebUrlOf(const std::string& url);

// The URL, then "?" (or "&" when it has a "?" already) and the query; the URL
// alone for an empty query.
std::string AppendUrlQuery(const std::string& url, const std::string& query);

// Every byte but letters, digits and "-._~" as "%XX", so that a value cannot
// end its query field or add one.
std::string PercentEncode(const std::string& value);

enum PageLinkRoute
{
    PAGE_LINK_NAVIGATE,         // an ordinary navigation (host filter where on)
    PAGE_LINK_SAME_PANE,        // old scheme: the signed web address, in the pane
    PAGE_LINK_BROWSER,          // new scheme: the signed web address, outside
    PAGE_LINK_CHANGE_CLOTHING,  // the hall's clothing function
    PAGE_LINK_BECOME_MEMBER,    // the hall's membership function
    PAGE_LINK_MEMBER_CLOSE,     // close the popup that shows the page
};

PageLinkRoute RoutePageLink(const std::string& url);
