// The room's notice: its address and the tag that a shown file begins with.
#include <gtest/gtest.h>

#include <string>

#include "framework/app/common/notice_text.h"

TEST(NoticeText, AddressGetsTheWebPrefixOnce)
{
    EXPECT_EQ("http://notice.example/notify/game/12.txt", NoticeUrl("notice.example", "notify/game/12.txt"));
    EXPECT_EQ("http://notice.example//notify/game/12.txt", NoticeUrl("http://notice.example", "/notify/game/12.txt"));
    EXPECT_EQ("http:///x", NoticeUrl(nullptr, "x"));
}

TEST(NoticeText, OnlyTheTagInAnyCaseStartsANotice)
{
    struct Case
    {
        const char* data;
        bool shown;
    };
    for (const Case& c : {Case{"<notify>hello", true}, Case{"<NOTIFY>", true}, Case{"<Notify>x", true},
                          Case{"<notify", false}, Case{" <notify>", false}, Case{"<html><notify>", false},
                          Case{"", false}})
        EXPECT_EQ(c.shown, IsNoticeStart(c.data, std::string(c.data).size())) << c.data;
    EXPECT_FALSE(IsNoticeStart(nullptr, 8));
    // Only the bytes fetched count.
    EXPECT_FALSE(IsNoticeStart("<notify>", 7));
}
