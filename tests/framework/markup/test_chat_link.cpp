/*
 * Checks with a table which address, if any, ChatLinkToOpen picks from a link's visible text and
 * its stored target.
 */
#include <gtest/gtest.h>

#include "framework/controls/common/chat_link.h"

TEST(ChatLink, OnlyWebAddressesAreOpened)
{
    struct Case
    {
        const char* text;
        const char* stored;
        const char* opened;
    };
    // The text serves when the stored target is empty or null. Blanks around an address are cut,
    // and the scheme matches in either letter case but keeps its spelling.
    const Case cases[] = {
        {"x", "http://a.example/p", "http://a.example/p"},
        {"x", "  HTTPS://a.example/  ", "HTTPS://a.example/"},
        {" http://b.example/ ", "", "http://b.example/"},
        {"http://b.example/", nullptr, "http://b.example/"},
        {"x", "file:///c:/windows/system32/calc.exe", ""},
        {"x", "c:\\windows\\notepad.exe", ""},
        {"x", "javascript:alert(1)", ""},
        {"x", "brvapp:run", ""},
        {"x", "http:/a", ""},
        {"x", "http://", ""},
        {"x", "httpx://a", ""},
        {"plain words", "", ""},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChatLinkToOpen(c.text, c.stored), c.opened) << (c.stored ? c.stored : "(null)");
}
