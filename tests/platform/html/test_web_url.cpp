/*
 * Checks the splitting of an address into scheme, host, port and path, and the resolving of a
 * page's links against its own address. Both are plain string functions, so the cases are tables
 * of input and expected result.
 */
#include "platform/html/common/web_url.h"

#include <gtest/gtest.h>

namespace
{
TEST(WebUrl, SplitsOnlyPlainWebAddresses)
{
    // The same parts are filled again by each call, so the later checks also show that no port or
    // path is left over from an earlier address.
    WebUrlParts p;
    ASSERT_TRUE(SplitWebUrl("HTTP://Shop.Example:8080/a/b?c=1#frag", &p));
    EXPECT_FALSE(p.secure);
    EXPECT_EQ(p.host, "shop.example");
    EXPECT_EQ(p.port, 8080);
    EXPECT_EQ(p.path, "/a/b?c=1");
    ASSERT_TRUE(SplitWebUrl("https://shop.example?x", &p));
    EXPECT_TRUE(p.secure);
    EXPECT_EQ(p.port, 443);
    EXPECT_EQ(p.path, "/?x");
    ASSERT_TRUE(SplitWebUrl("http://127.0.0.1", &p));
    EXPECT_EQ(p.path, "/");

    // The port cases sit at the edges: 0 and 65536 are just outside the range, and an empty or
    // partly numeric port is refused rather than read as far as it goes.
    const char* refused[] = {
        "", "http://", "http:///x", "ftp://a/", "file:///c:/x", "brvold://a/", "javascript:x",
        "http://user@host/", "http://a.example\\.b.example/", "http://a b/", "http://a/\r\nHost: b",
        "http://a:0/", "http://a:65536/", "http://a:/", "http://a:8x/", "http://a:123456/",
        "http://\xD6\xD0\xCE\xC4.example/", "http://a%2eb/", " http://a/",
    };
    for (const char* url : refused)
        EXPECT_FALSE(SplitWebUrl(url, &p)) << url;
}

struct LinkCase
{
    const char* base;
    const char* link;
    const char* resolved;
};

TEST(WebUrl, LinksResolveAgainstThePage)
{
    // Climbing above the root stops there, so three "../" from /x/ still give /z.html. A tab
    // inside a scheme is dropped, which lets "java\tscript:" be recognised as javascript. A
    // relative link on about:blank has nothing to resolve against and gives an empty string.
    const LinkCase cases[] = {
        {"http://a.example/x/y.html?q", "z.html", "http://a.example/x/z.html"},
        {"http://a.example/x/y.html", "../z.html", "http://a.example/z.html"},
        {"http://a.example/x/y.html", "../../../z.html", "http://a.example/z.html"},
        {"http://a.example/x/y.html", "./", "http://a.example/x/"},
        {"http://a.example/x/y.html", "/r?s=1#t", "http://a.example/r?s=1#t"},
        {"http://a.example:81/x/y.html", "?p=2", "http://a.example:81/x/y.html?p=2"},
        {"https://a.example/x", "//b.example/c", "https://b.example/c"},
        {"http://a.example/x", "#top", "http://a.example/x#top"},
        {"http://a.example/x", "  brvold://b.example/c  ", "brvold://b.example/c"},
        {"http://a.example/x", "java\tscript:alert(1)", "javascript:alert(1)"},
        {"http://a.example/x", "BRVAPP://memberclose/", "BRVAPP://memberclose/"},
        {"about:blank", "z.html", ""},
        {"about:blank", "http://b.example/", "http://b.example/"},
    };
    for (const LinkCase& c : cases)
        EXPECT_EQ(ResolveLink(c.base, c.link), c.resolved) << c.base << " + " << c.link;
    EXPECT_TRUE(IsFragmentLink(" #x"));
    EXPECT_FALSE(IsFragmentLink("a#x"));
}
}
