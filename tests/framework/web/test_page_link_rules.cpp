/*
 * Covers the text rules for links on a page: which route an address takes, how a private address
 * becomes an http one, and how a query and a sign are put onto it. The functions work on strings
 * alone, so no web control is needed.
 */
#include "framework/views/common/page_link_rules.h"

#include <gtest/gtest.h>

namespace
{
struct RouteCase
{
    const char* url;
    PageLinkRoute route;
};

TEST(PageLinkRules, EveryAddressHasOneRoute)
{
    const RouteCase cases[] = {
        {"brvold://shop.example.com/pay.aspx", PAGE_LINK_SAME_PANE},
        {"BRVOLD://shop.example.com/pay.aspx", PAGE_LINK_SAME_PANE},
        {"brvnew://shop.example.com/", PAGE_LINK_BROWSER},
        {"BrvNew:shop.example.com", PAGE_LINK_BROWSER},
        {"brvapp://changeclothing/", PAGE_LINK_CHANGE_CLOTHING},
        {"BRVAPP://BecomeMember/", PAGE_LINK_BECOME_MEMBER},
        {"brvapp://memberclose/", PAGE_LINK_MEMBER_CLOSE},
        // Only the whole command URL is the command.
        {"brvapp://memberclose", PAGE_LINK_NAVIGATE},
        {"brvapp://memberclose/?x=1", PAGE_LINK_NAVIGATE},
        {"brvapp://memberclose//", PAGE_LINK_NAVIGATE},
        {"brvapp:memberclose/", PAGE_LINK_NAVIGATE},
        {" brvapp://memberclose/", PAGE_LINK_NAVIGATE},
        {"brvapp://other/", PAGE_LINK_NAVIGATE},
        {"brvapp:", PAGE_LINK_NAVIGATE},
        {"http://brvold:x/", PAGE_LINK_NAVIGATE},
        {"brvol:", PAGE_LINK_NAVIGATE},
        {"about:blank", PAGE_LINK_NAVIGATE},
        {"", PAGE_LINK_NAVIGATE},
    };
    for (const RouteCase& c : cases)
        EXPECT_EQ(RoutePageLink(c.url), c.route) << c.url;
}

TEST(PageLinkRules, PrivateAddressesBecomeHttpFromTheirFirstColon)
{
    EXPECT_EQ(WebUrlOf("brvold://shop.example.com/a?b=1"), "http://shop.example.com/a?b=1");
    EXPECT_EQ(WebUrlOf("BRVNEW:shop.example.com/a"), "http:shop.example.com/a");
    EXPECT_EQ(WebUrlOf("brvnew:s://evil.example/"), "http:s://evil.example/");
    EXPECT_EQ(WebUrlOf("brvold"), "http");
    EXPECT_EQ(WebUrlOf(""), "http");
}

TEST(PageLinkRules, QueryJoinsWithQuestionMarkOrAmpersand)
{
    EXPECT_EQ(AppendUrlQuery("http://a/p", "uid=1&sign="), "http://a/p?uid=1&sign=");
    EXPECT_EQ(AppendUrlQuery("http://a/p?x=1", "uid=1"), "http://a/p?x=1&uid=1");
    // Only the presence of a ? decides the joiner, so one at the very end is still followed by &.
    // An empty query adds no joiner at all.
    EXPECT_EQ(AppendUrlQuery("http://a/p?", "uid=1"), "http://a/p?&uid=1");
    EXPECT_EQ(AppendUrlQuery("http://a/p", ""), "http://a/p");
}

TEST(PageLinkRules, SchemeTests)
{
    EXPECT_TRUE(IsWebSchemeUrl("HTTP://a/"));
    // Letter case is ignored here but https does not count, while the blank test below wants the
    // exact text.
    EXPECT_FALSE(IsWebSchemeUrl("https://a/"));
    EXPECT_TRUE(IsBlankUrl("about:blank"));
    EXPECT_FALSE(IsBlankUrl("ABOUT:BLANK"));
    EXPECT_FALSE(IsBlankUrl("about:blank#x"));
}
}

TEST(PageLinkRules, TheSignIsPercentEncodedSoItCannotAddAField)
{
    const struct
    {
        const char* sign;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"A1b2-._~", "A1b2-._~"},
        {"x&uid=1", "x%26uid%3D1"},
        {"a b#c?d/e+f%", "a%20b%23c%3Fd%2Fe%2Bf%25"},
        {"\xC7\xA9", "%C7%A9"},
    };
    // Letters, digits and - . _ ~ stay; other bytes become % and two upper-case hex digits. In
    // x&uid=1 the & (0x26) turns into %26 and the = (0x3D) into %3D, so it remains one value. The
    // work is done by byte, so a two-byte character gives two escapes.
    for (const auto& c : cases)
        EXPECT_EQ(PercentEncode(c.sign), c.encoded) << c.sign;
}
