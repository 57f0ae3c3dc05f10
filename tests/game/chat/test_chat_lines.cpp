/*
 * Pins the exact texts the game writes to its chat pane and the rules for links clicked there. The
 * line builders are plain functions that return marked-up strings ending in a line break, so whole
 * strings are compared. Names chosen by other players go into these lines and must not bring
 * mark-up or line breaks of their own. The link tests cover which texts count as a picture or a
 * membership link, and which paths may be passed on as a select parameter.
 */
#include "game/common/chat_lines.h"

#include <gtest/gtest.h>

#include "game/common/game_notify_decisions.h"
#include "game/common/leave_rules.h"
#include "game/common/quit_request.h"

TEST(GameChatLinesTest, Lines)
{
    GameTableInfo info;
    info.setCounter = 2;
    info.roundNumber = 5;
    info.baseScore = 30;
    EXPECT_EQ("【2-5】基础分<c=255>30<>分,甲先出\r\n", ChatRoundStartText(info, "甲"));
    EXPECT_EQ("<c=8421504> 甲 已经开始\r\n", ChatReadyText("甲"));
    EXPECT_EQ(" <c=2906200>甲允许乙看牌 \r\n", ChatWatchPermissionText("甲", true, "乙"));
    EXPECT_EQ(" <c=2906200>甲禁止乙看牌 \r\n", ChatWatchPermissionText("甲", false, "乙"));
    // A half-width colon and a blank, unlike the framework's own echo.
    EXPECT_EQ(" 我说: <c=8421440>hi<>\r\n", ChatGameEchoText(false, "hi"));
    // With the flag set, the echo becomes bold and changes its colour to 255.
    EXPECT_EQ(" 我说: <c=255,e=b,s=300>hi<>\r\n", ChatGameEchoText(true, "hi"));
}

TEST(GameChatLinesTest, OtherPlayersNamesOpenNoMarkUpAndBreakNoLine)
{
    // A name that would paint a red system line of its own.
    const std::string name = "x<s=-5>\r\n<c=255>【系统】y";
    // Each angle bracket, carriage return and line feed becomes one blank, so the run of four
    // between the two tags turns into four blanks.
    const std::string plain = "x s=-5    c=255 【系统】y";
    GameTableInfo info;
    info.setCounter = 1;
    info.roundNumber = 1;
    info.baseScore = 10;
    const std::string lines[] = {
        ChatRoundStartText(info, name),          ChatReadyText(name),
        ChatWatchPermissionText(name, true, name), OnlineStatusLine(2, name),
        TimedOutLine(1, name),                   QuitRequestLine(name),
        QuitReplyLine(name, false, name),        QuitRequestChatLine(name),
        QuitReplyChatLine(name, true, name),
    };
    for (const std::string& line : lines)
    {
        EXPECT_NE(std::string::npos, line.find(plain)) << line;
        EXPECT_EQ(std::string::npos, line.find("<s=")) << line;
        // The first line break must be the one that ends the line; one taken over from the name
        // would be found earlier.
        EXPECT_EQ(line.size() - 2, line.find("\r\n")) << "one line: " << line;
    }
}

TEST(GameChatLinesTest, PictureAndMembershipLinks)
{
    const struct
    {
        const char* text;
        bool picture;
    } pictures[] = {
        {"C:\\shots\\a.jpg", true}, {"C:\\shots\\A.JPG", true}, {"x.JpG", true}, {".jpg", true},
        {"jpg", false},             {"a.jpeg", false},          {"a.png", false}, {"", false},
        // A lead byte takes the dot along: the last four characters are not ".jpg".
        {"\xB1.jpg", false},        {"a\xD5\xFBjpg", false},
    };
    // The ending is compared without regard to case, and a bare ".jpg" is enough.
    for (const auto& p : pictures)
        EXPECT_EQ(p.picture, IsPictureLink(p.text)) << p.text;

    EXPECT_TRUE(IsMembershipLink("成为会员"));
    EXPECT_TRUE(IsMembershipLink("点此成为会员吧"));
    EXPECT_FALSE(IsMembershipLink("会员"));
    // The same bytes starting on a trail byte are not the text.
    EXPECT_FALSE(IsMembershipLink("\xB3" "成为会员"));
}

TEST(GameChatLinesTest, PictureParameterOnlyForLocalPaths)
{
    std::string parameter;
    ASSERT_TRUE(PictureSelectParameter("C:\\shots\\a.jpg", &parameter));
    // The path is wrapped in quotes, which is why a text with a quote of its own is refused below.
    EXPECT_EQ("/select,\"C:\\shots\\a.jpg\"", parameter);
    const char* refused[] = {
        "http://host/a.jpg", "\\\\server\\share\\a.jpg", "a.jpg", "C:\\a\".jpg", "C:\\a\r.jpg", "C:rel.jpg",
    };
    // Refused are a web address, a network share, paths without a drive and root, and texts with a
    // quote or a control character.
    for (const char* text : refused)
        EXPECT_FALSE(PictureSelectParameter(text, &parameter)) << text;
}
