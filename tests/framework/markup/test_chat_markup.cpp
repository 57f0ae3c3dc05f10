/*
 * Tests the two stages of chat markup. SplitChatMarkup cuts a message into pieces, each a tag with
 * the text that follows it, and ParseChatTag turns one tag into a character format, a link target
 * and a face number. The helpers reduce both results to values that tables can compare: Joined
 * prints a piece list as one string, and Parsed runs a tag on top of the base format.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/controls/common/chat_markup.h"

namespace
{
// Prints each piece as "[tag|text]", so a missing tag stays visible as "[|text]" and an empty list
// differs from a list with one empty piece.
std::string Joined(const std::vector<ChatPiece>& pieces)
{
    std::string out;
    for (const ChatPiece& p : pieces)
        out += "[" + p.tag + "|" + p.text + "]";
    return out;
}

// The base format has to come before the tag, because ParseChatTag works on the format it is given
// and a key missing from the tag leaves the base value. The result is copied out when the caller
// passes a pointer.
LinkFormat Parsed(const std::string& tag, int maxHeight = 300, bool links = true, ChatTagResult* result = nullptr)
{
    LinkFormat link;
    ApplyChatBaseFormat(link.format);
    const ChatTagResult r = ParseChatTag(tag, maxHeight, links, link);
    if (result)
        *result = r;
    return link;
}
}

TEST(ChatMarkup, SplitsIntoPieces)
{
    struct Case
    {
        const char* message;
        const char* pieces;
    };
    // Text before the first tag forms a piece with an empty tag. In "<<>x" the first "<" finds
    // another "<" before any ">", so it becomes text and the tag starts at the second one.
    const Case cases[] = {
        {"", ""},
        {"hello", "[|hello]"},
        {"<>", "[<>|]"},
        {"<>text", "[<>|text]"},
        {"a<c=255>red<>plain", "[|a][<c=255>|red][<>|plain]"},
        // a "<" without ">" is text, the "<" included
        {"a<b", "[|a][|<b]"},
        {"<", "[|<]"},
        {"<c=255", "[|<c=255]"},
        {"<<>x", "[|<][<>|x]"},
        {"x<c=1>>y", "[|x][<c=1>|>y]"},
        {"<s=300><e=b>", "[<s=300>|][<e=b>|]"},
        // a lead byte before "<" or ">" does not swallow it
        {"\xD6<c=255>\xD6>", "[|\xD6][<c=255>|\xD6>]"},
        {"\xC4\xE3\xBA\xC3<>\xCA\xC0", "[|\xC4\xE3\xBA\xC3][<>|\xCA\xC0]"},
        {"end\xD6", "[|end\xD6]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Joined(SplitChatMarkup(c.message)), c.pieces) << c.message;
    EXPECT_TRUE(SplitChatMarkup(nullptr).empty());
}

TEST(ChatMarkup, BaseFormatSetsMaskClearsEffects)
{
    ChatCharFormat f;
    // The odd start values show which bits are touched. Mask bit 0x1000 survives, so the base mask
    // is added and not assigned. In the effects 0x40000000 (automatic colour) and 0x27 (bold,
    // italic, underline, link) are cleared, which turns 0xFFFFFFFF into 0xBFFFFFD8.
    f.dwMask = 0x1000;
    f.dwEffects = 0xFFFFFFFF;
    f.bCharSet = 0;
    ApplyChatBaseFormat(f);
    EXPECT_EQ(f.dwMask, 0xE8001027u);
    EXPECT_EQ(f.dwEffects, 0xBFFFFFD8u);
    EXPECT_EQ(f.bCharSet, 134);
}

TEST(ChatMarkup, TagValuesAndDefaults)
{
    struct Case
    {
        const char* tag;
        int height;
        uint32_t colour;
        const char* face;
        const char* target;
        uint32_t effects;
        int sign;
    };
    const uint32_t B = CHAT_CFE_BOLD, I = CHAT_CFE_ITALIC, U = CHAT_CFE_UNDERLINE, L = CHAT_CFE_LINK;
    // Without a size key the height is 180; with one it is held between 0 and the limit of 300,
    // and a value that is no number counts as 0. Numbers too large for an int stop at its limits
    // instead of wrapping. A blank may start a key but does not end a value, so "l=a s=200" yields
    // both the target "a s=200" and the height 200.
    const Case cases[] = {
        {"<>", 180, 0, "宋体", "", 0, 0},
        {"<c=255>", 180, 255, "宋体", "", 0, 0},
        {"<c=8421440>", 180, 0x808040, "宋体", "", 0, 0},
        {"<c=255,e=b,s=300>", 300, 255, "宋体", "", B, 0},
        {"<s=5000>", 300, 0, "宋体", "", 0, 0},
        {"<s=-40>", 0, 0, "宋体", "", 0, 0},   // no negative size reaches the control
        {"<s= +120x>", 120, 0, "宋体", "", 0, 0},
        {"<s=abc>", 0, 0, "宋体", "", 0, 0},
        {"<s=99999999999999999999>", 300, 0, "宋体", "", 0, 0},
        {"<s=-99999999999999999999>", 0, 0, "宋体", "", 0, 0},
        {"<s=-2147483648>", 0, 0, "宋体", "", 0, 0},
        {"<c=99999999999999999999>", 180, 0x7FFFFFFF, "宋体", "", 0, 0},
        // only the first occurrence of a key counts, and only after "<", "," or a blank
        {"<xs=200,s=240>", 180, 0, "宋体", "", 0, 0},
        {"<l=a?s=200,s=240>", 180, 0, "宋体", "a?s=200", 0, 0},
        {"<l=a s=200>", 200, 0, "宋体", "a s=200", 0, 0},
        {"< s=200>", 200, 0, "宋体", "", 0, 0},
        {"<f=Arial,s=200>", 200, 0, "Arial", "", 0, 0},
        {"<f=黑体>", 180, 0, "黑体", "", 0, 0},
        {"<e=bu>", 180, 0, "宋体", "", B | U, 0},
        {"<e=ub>", 180, 0, "宋体", "", B | U, 0},
        {"<e=xiyz>", 180, 0, "宋体", "", I, 0},
        {"<e=lp,l=http://a.example/>", 180, 0, "宋体", "http://a.example/", L, 1},
        {"<l=http://a.example/x,e=l>", 180, 0, "宋体", "http://a.example/x", L, 0},
        {"<q=1,w=2>", 180, 0, "宋体", "", 0, 0},
        {"<e=>", 180, 0, "宋体", "", 0, 0},
    };
    for (const Case& c : cases)
    {
        const LinkFormat link = Parsed(c.tag);
        EXPECT_EQ(link.format.yHeight, c.height) << c.tag;
        EXPECT_EQ(link.format.crTextColor, c.colour) << c.tag;
        EXPECT_STREQ(link.format.szFaceName, c.face) << c.tag;
        EXPECT_STREQ(link.target, c.target) << c.tag;
        // The other effect bits are masked out, since this table speaks about four of them.
        EXPECT_EQ(link.format.dwEffects & (B | I | U | L), c.effects) << c.tag;
        EXPECT_EQ(link.sign, c.sign) << c.tag;
        EXPECT_EQ(link.format.dwMask, CHAT_BASE_MASK) << c.tag;
    }
}

TEST(ChatMarkup, LinkLetterNeedsLinksEnabled)
{
    // With links off the letter l is skipped, while the b after it still counts.
    EXPECT_EQ(Parsed("<e=lb>", 300, false).format.dwEffects & (CHAT_CFE_LINK | CHAT_CFE_BOLD), CHAT_CFE_BOLD);
    EXPECT_EQ(Parsed("<e=lb>", 300, true).format.dwEffects & CHAT_CFE_LINK, CHAT_CFE_LINK);
}

TEST(ChatMarkup, LongValuesAreCutOnCharacterBoundaries)
{
    // The face name holds 31 bytes and a terminating zero, the target 255 and a zero. Sixteen
    // two-byte characters need 32 bytes, so a cut at 31 would split the last one and the name ends
    // at 30. With an "a" in front, 1 + 30 fills the 31 bytes exactly.
    const std::string longFace(100, 'F');
    EXPECT_EQ(std::string(Parsed("<f=" + longFace + ">").format.szFaceName), std::string(31, 'F'));
    // 15 characters of two bytes and one more: the 16th would need bytes 31 and 32
    std::string chinese;
    for (int i = 0; i < 16; i++)
        chinese += "\xCE\xC4";
    EXPECT_EQ(std::string(Parsed("<f=" + chinese + ">").format.szFaceName), chinese.substr(0, 30));
    EXPECT_EQ(std::string(Parsed("<f=a" + chinese + ">").format.szFaceName), "a" + chinese.substr(0, 30));

    const std::string longTarget = "http://" + std::string(1000, 'x');
    EXPECT_EQ(std::string(Parsed("<l=" + longTarget + ">").target), longTarget.substr(0, 255));
    // a lone lead byte at the end of a value is kept as it stands
    EXPECT_STREQ(Parsed("<f=ab\xD6>").format.szFaceName, "ab\xD6");
}

TEST(ChatMarkup, FaceNumberReadsAtMostThreeBytes)
{
    struct Case
    {
        const char* tag;
        bool hasFace;
        int number;
    };
    // A face key counts as present even when its value is empty or no number; the number is then
    // 0. "1234" gives 123 because reading stops after three bytes.
    const Case cases[] = {
        {"<z=7>", true, 7},     {"<z=1234>", true, 123}, {"<z=x12>", true, 0}, {"<z=>", true, 0},
        {"<z=-5>", true, -5},   {"<>", false, 0},        {"<az=5>", false, 0}, {"<s=1,z=42>", true, 42},
    };
    for (const Case& c : cases)
    {
        ChatTagResult r;
        Parsed(c.tag, 300, true, &r);
        EXPECT_EQ(r.hasFace, c.hasFace) << c.tag;
        EXPECT_EQ(r.faceNumber, c.number) << c.tag;
    }
}
