// The application's service tables: room bits, paths and addresses, display
// names, web addresses for the shell, the hall report and the prompt texts.
#include <gtest/gtest.h>

#include <cstring>

#include "framework/app/common/app_paths.h"
#include "framework/app/common/app_prompt_texts.h"
#include "framework/app/common/hall_report.h"
#include "framework/app/common/room_bits.h"
#include "framework/app/common/web_address.h"

namespace
{

// Each question looks at one bit only. The false cases set neighbouring bits: 0x3 | 0x4000 has
// bits 0, 1 and 14 but not 0x4, and 0x7 has the three bits just below 0x8.
TEST(RoomBitsTest, EachBitAnswersItsQuestion)
{
    EXPECT_TRUE(IsSilverRoomOption(0x4));
    EXPECT_FALSE(IsSilverRoomOption(0x3 | 0x4000));
    EXPECT_TRUE(IsNoQuitRoomOption(0x4000));
    EXPECT_TRUE(HasConfigBit1(0x2));
    EXPECT_TRUE(IsTableNumberHiddenConfig(0x8));
    EXPECT_FALSE(IsTableNumberHiddenConfig(0x7));
    EXPECT_TRUE(IsRandomSeatConfig(0x40));
    EXPECT_TRUE(HasConfigBit7(0x80));
    EXPECT_FALSE(HasConfigBit7(0x40));
}

// All three conditions must hold together, so each false case breaks exactly one of them.
// 0x0FFFFFF sets the 24 bits below 0x1000000, which shows that a large config value is no
// substitute for that one bit.
TEST(RoomBitsTest, SafeBoxNeedsPlayerSilverRoomAndConfig)
{
    EXPECT_TRUE(SafeBoxAllowed(false, 0x4, 0x1000000));
    EXPECT_FALSE(SafeBoxAllowed(true, 0x4, 0x1000000));
    EXPECT_FALSE(SafeBoxAllowed(false, 0x0, 0x1000000));
    EXPECT_FALSE(SafeBoxAllowed(false, 0x4, 0x0FFFFFF));
}

// Folder arguments must already end in their separator, because the names are appended directly:
// "P\\" and 17 give "P\\17_0.bmp". Folder results end in a separator too, so they can serve as the
// base of a further path.
TEST(AppPathsTest, FoldersAndFiles)
{
    EXPECT_EQ("C:\\game\\Vorn.ini", SettingsIniPathIn("C:\\game\\", "Vorn"));
    EXPECT_EQ("C:\\game\\temp\\", TempFolderIn("C:\\game\\"));
    EXPECT_EQ("D:\\hall\\users\\501.dat", UserSettingsPathIn("D:\\hall\\", 501));
    EXPECT_EQ("D:\\hall\\GameHall.ini", HallIniPathIn("D:\\hall\\"));
    EXPECT_EQ("D:\\hall\\Share\\Image\\portrait\\", PortraitFolderIn("D:\\hall\\"));
    EXPECT_EQ("P\\17_0.bmp", PortraitFileIn("P\\", 17));
    EXPECT_EQ("http://portal/skin/Vorn/", SkinWebUrlFor("http://portal/", "Vorn"));
}

// A configured address wins once the blanks around it are trimmed. If nothing is left after
// trimming, the address is built from host, kind and number. The host is passed here without a
// trailing slash, unlike the base address of SkinWebUrlFor.
TEST(AppPathsTest, AdvertAddressFromSettingsOrBuilt)
{
    struct Case
    {
        const char* configured;
        const char* expected;
    } cases[] = {
        {"", "http://ads/advert/banner/12/wq.htm"},
        {"   ", "http://ads/advert/banner/12/wq.htm"},
        {"  http://mine/a.htm ", "http://mine/a.htm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, AdvertUrlFor(c.configured, "http://ads", "banner", 12)) << "[" << c.configured << "]";
    EXPECT_EQ("http://ads/advert/window/3/wq.htm", AdvertUrlFor("", "http://ads", "window", 3));
}

TEST(WebAddressTest, OnlyHttpAndHttpsReachTheShell)
{
    struct Case
    {
        const char* url;
        bool allowed;
    } cases[] = {
        {"http://example.org/a?b=1", true},
        {"HTTPS://example.org", true},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"file:///C:/windows/system32/calc.exe", false},
        {"C:\\windows\\system32\\cmd.exe", false},
        {"calc", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"httpx://example.org", false},
        {"http://example.org/\" -new cmd", false},
        {"http://example.org/a b", false},
        {"http://example.org/\r\n", false},
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.allowed, IsWebAddress(c.url)) << (c.url ? c.url : "(null)");
}

TEST(HallReportTest, FieldsAtTheirOffsetsAndTailZero)
{
    HallReport report;
    report.senderWindow = 0x1234;
    report.userId = 501;
    report.tableNo = 7;
    report.chairNo = 2;
    report.serverVersionMajor = 5;
    report.lookOn = 1;
    report.droppedWhilePlaying = 1000;
    report.gameId = 12;
    report.serverVersionMinor = 3;
    unsigned char bytes[HALL_REPORT_SIZE];
    // The buffer starts as 0xEE so that a byte the writer leaves alone is told apart from one it
    // sets to zero. The tail loop below depends on this.
    std::memset(bytes, 0xEE, sizeof bytes);
    WriteHallReport(report, bytes);
    // Integers are stored low byte first: 0x1234 begins with 0x34, 501 (0x1F5) with 0xF5 and 1000
    // (0x3E8) with 0xE8. Only the lowest byte of each is checked here.
    EXPECT_EQ(0x34, bytes[0]);
    EXPECT_EQ(501 & 0xFF, bytes[4]);
    EXPECT_EQ(5, bytes[16]);
    EXPECT_EQ(1000 & 0xFF, bytes[24]);
    EXPECT_EQ(12, bytes[28]);
    EXPECT_EQ(3, bytes[32]);
    // The last field starts at 32 and takes four bytes, so the zero tail starts at 36.
    for (size_t i = 36; i < HALL_REPORT_SIZE; ++i)
        ASSERT_EQ(0, bytes[i]) << i;
    HallReport back;
    ASSERT_TRUE(ReadHallReport(bytes, sizeof bytes, &back));
    EXPECT_EQ(501, back.userId);
    EXPECT_EQ(3, back.serverVersionMinor);
    // One byte less than the full size is refused, even though the missing byte belongs to the
    // zero tail.
    EXPECT_FALSE(ReadHallReport(bytes, HALL_REPORT_SIZE - 1, &back));
}

// Each question names the limit, the amount carried and the distance between them: 1000 - 200 =
// 800 and 9000 - 5000 = 4000. In the extreme case 2147483647 - (-2147483648) is 4294967295, which
// needs more than 32 signed bits.
TEST(PromptTextsTest, SilverQuestionsCarryTheDifference)
{
    EXPECT_EQ("本房间最少需携带银子1000两\r\n您只携带了200两\r\n仍少了800两,是否从保险箱划银？",
              TakeSilverQuestion(1000, 200));
    EXPECT_EQ("本房间最多可携带银子5000两\r\n您携带了9000两\r\n仍超了4000两,是否将银子存入保险箱？",
              StoreSilverQuestion(5000, 9000));
    // Extreme server values do not overflow the difference.
    EXPECT_NE(std::string::npos, TakeSilverQuestion(2147483647, -2147483647 - 1).find("4294967295"));
}

// The second argument is used only when the first text is empty.
TEST(PromptTextsTest, LowIncomeChatLineFallsBackAndStaysBounded)
{
    EXPECT_EQ(" <z=bv系统通知> <c=255>领取银子失败!\r\n", LowIncomeChatLine("", "领取银子失败!"));
    EXPECT_EQ(" <z=bv系统通知> <c=255>x\r\n", LowIncomeChatLine("x", "领取银子失败!"));
    const std::string longText(600, 'a');
    // The bound covers the complete line, prefix and line break included, and the line must still
    // end in its line break. A long text therefore has to give way, not the ending.
    const std::string line = LowIncomeChatLine(longText.c_str(), "");
    EXPECT_LE(line.size(), CHAT_LINE_MAX);
    EXPECT_EQ("\r\n", line.substr(line.size() - 2));
    std::string wide;
    for (int i = 0; i < 200; ++i)
        wide += "银";
    const std::string cut = LowIncomeChatLine(wide.c_str(), "");
    EXPECT_LE(cut.size(), CHAT_LINE_MAX);
    EXPECT_EQ("已赠送银子300两到游戏中!", LowIncomeGiftText(300));
}

}  // namespace
