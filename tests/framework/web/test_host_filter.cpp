/*
 * Pins down how an address is cut to a host text and held against a list of allowed hosts.
 * JudgeUrlHost either settles the answer itself or hands back a host for IsHostInList, and a small
 * helper joins the two into one yes or no. JudgeWebPageHost is the stricter judge: it gives a host
 * for http and https pages and refuses script and blank addresses, which the first judge lets
 * through or leaves to the list.
 */
#include "framework/views/common/host_filter.h"

#include <gtest/gtest.h>

namespace
{
// The host text counts only for HOST_CHECK_LIST; the other verdicts settle the answer without the
// list. A value outside the three falls through to the last return and is refused.
bool Allowed(const std::string& url, const std::vector<std::string>& list)
{
    std::string host;
    switch (JudgeUrlHost(url, &host))
    {
    case HOST_ALLOWED:
        return true;
    case HOST_REFUSED:
        return false;
    case HOST_CHECK_LIST:
        return IsHostInList(host, list);
    }
    return false;
}

struct FilterCase
{
    const char* url;
    std::vector<std::string> list;
    bool allowed;
};

TEST(HostFilter, HostsAgainstTheList)
{
    // An entry must equal one of the texts made from the host, not just be some tail of it:
    // a.b.c.shop.example gives itself, b.c.shop.example and shop.example, so c.shop.example finds
    // no match.
    const FilterCase cases[] = {
        // Three labels: whole host, without the first label, last two labels.
        {"http://www.shop.example/a", {"www.shop.example"}, true},
        {"http://www.shop.example/a", {"shop.example"}, true},
        {"http://WWW.Shop.Example/a", {"shop.example"}, true},
        {"http://www.shop.example/a", {"www.shop"}, false},
        // Five labels: the last three are not enough.
        {"http://a.b.c.shop.example/", {"a.b.c.shop.example"}, true},
        {"http://a.b.c.shop.example/", {"b.c.shop.example"}, true},
        {"http://a.b.c.shop.example/", {"shop.example"}, true},
        {"http://a.b.c.shop.example/", {"c.shop.example"}, false},
        // The port stays part of the host.
        {"http://shop.example:8080/", {"shop.example"}, false},
        {"http://shop.example:8080/", {"shop.example:8080"}, true},
        {"http://www.shop.example:8080/", {"example:8080"}, false},
        // Other schemes keep theirs in the host part.
        {"https://shop.example/", {"shop.example"}, false},
        {"https://shop.example/", {"https:"}, true},
        {"about:blank", {"shop.example"}, false},
        {"about:blank", {"about:blank"}, true},
        {"file:///c:/windows/win.ini", {"shop.example"}, false},
        {"brvapp://memberclose", {"shop.example"}, false},
        // Nothing to judge, or nothing to judge against.
        {"", {"shop.example"}, false},
        {"http://", {"shop.example"}, false},
        {"http:///shop.example/", {"shop.example"}, false},
        {"http://shop.example/", {}, false},
        {"javascript:void(0)", {}, true},
        {"http://JavaScript:x", {}, true},
        {"evil.example", {"evil.example"}, true},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(Allowed(c.url, c.list), c.allowed) << c.url;
}

TEST(HostFilter, PathQueryOrUserInfoCannotPoseAsTheHost)
{
    // The first address would pass if the host ran on to the next slash, since
    // evil.example?.shop.example ends in the listed name. The sixth does lead to x.shop.example
    // and is refused all the same, because user info before an @ is not accepted.
    const std::vector<std::string> list = {"shop.example"};
    const char* hostile[] = {
        "http://evil.example?.shop.example/",
        "http://evil.example#.shop.example/",
        "http://evil.example\\.shop.example/",
        "http://shop.example@evil.example/",
        "http://x.shop.example@evil.example/",
        "http://evil.example@x.shop.example/",
        "http://evil.example\t.shop.example/",
        "http://evil.example .shop.example/",
        "http://evil.example\n.shop.example/",
    };
    for (const char* url : hostile)
        EXPECT_FALSE(Allowed(url, list)) << url;
    // A ? or # ends the host, so x.shop.example is judged alone and an address inside the query
    // has no say.
    EXPECT_TRUE(Allowed("http://x.shop.example?next=http://evil.example/", list));
    EXPECT_TRUE(Allowed("http://x.shop.example#frag", list));
}

TEST(HostFilter, HostTextIsLowerCasedAndCut)
{
    std::string host;
    ASSERT_EQ(JudgeUrlHost("HTTP://Shop.Example:81/Path?q", &host), HOST_CHECK_LIST);
    EXPECT_EQ(host, "shop.example:81");
    ASSERT_EQ(JudgeUrlHost("https://Shop.Example/", &host), HOST_CHECK_LIST);
    EXPECT_EQ(host, "https:");
}
}

TEST(HostFilter, OnlyWebPagesHaveAHostThatCanBeListed)
{
    const struct
    {
        const char* url;
        HostVerdict verdict;
        const char* host;
    } cases[] = {
        {"http://Games.Example.com/p?x", HOST_CHECK_LIST, "games.example.com"},
        {"HTTPS://games.example.com:8443/", HOST_CHECK_LIST, "games.example.com:8443"},
        {"https://a@games.example.com/", HOST_REFUSED, ""},
        {"javascript:void(0)", HOST_REFUSED, ""},
        {"http://javascript:1", HOST_REFUSED, ""},
        {"brvnew://games.example.com/", HOST_REFUSED, ""},
        {"about:blank", HOST_REFUSED, ""},
        {"games.example.com", HOST_REFUSED, ""},
        {"", HOST_REFUSED, ""},
    };
    for (const auto& c : cases)
    {
        // Made anew for each case, so a refused address is seen to leave it empty; a shared string
        // would still hold the host of the case before.
        std::string host;
        EXPECT_EQ(JudgeWebPageHost(c.url, &host), c.verdict) << c.url;
        EXPECT_EQ(host, c.host) << c.url;
    }
}
