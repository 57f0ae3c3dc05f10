// The room's notice: its address and the tag that a shown file begins with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/common/notice_download_head.h"
#include "framework/app/common/notice_text.h"

// The prefix is added only where it is missing, but the slash between host and path goes in
// regardless, hence the double slash in the second case. A null host counts as an empty one.
TEST(NoticeText, AddressGetsTheWebPrefixOnce)
{
    EXPECT_EQ("http://notice.example/notify/game/12.txt", NoticeUrl("notice.example", "notify/game/12.txt"));
    EXPECT_EQ("http://notice.example//notify/game/12.txt", NoticeUrl("http://notice.example", "/notify/game/12.txt"));
    EXPECT_EQ("http:///x", NoticeUrl(nullptr, "x"));
}

// The tag must stand complete at the very first byte; a leading blank is enough to refuse it.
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
    // Null is refused even with a size that could hold the tag.
    EXPECT_FALSE(IsNoticeStart(nullptr, 8));
    // Only the bytes fetched count.
    EXPECT_FALSE(IsNoticeStart("<notify>", 7));
}

TEST(NoticeHead, TheTagIsJudgedWhateverPiecesItComesIn)
{
    struct Case
    {
        std::vector<std::string> pieces;
        bool taken;   // every piece was taken
        bool notice;
    } cases[] = {
        {{"<notify>text"}, true, true},
        {{"<no", "ti", "fy>", "text"}, true, true},
        {{"<", "N", "O", "T", "I", "F", "Y", ">"}, true, true},
        {{"<no"}, true, false},   // the file ended before its tag did
        {{"<no", "pe!>", "more"}, false, false},
        {{"<html>not a notice</html>"}, false, false},
        {{}, true, false},
    };
    for (const Case& c : cases)
    {
        // The head remembers what it has matched between Add() calls, so each case needs a new
        // one.
        CNoticeHead head;
        bool taken = true;
        // After the first refusal && stops the feeding: once "pe!>" is refused, "more" is never
        // added.
        for (const std::string& piece : c.pieces)
            taken = taken && head.Add(piece.data(), piece.size());
        EXPECT_EQ(c.taken, taken) << c.pieces.size();
        EXPECT_EQ(c.notice, head.IsNotice()) << c.pieces.size();
    }
}
