// The chat pane's notices: bodies read within their bounds, and the lines
// they give in chat mark-up.
#include "framework/views/common/chat_notice_texts.h"
#include "framework/views/common/chat_plain_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "support/le_int32.h"

namespace
{
// Makes a zero-filled record and stores each pair as {byte offset, value} in little-endian order:
// Body(140, {{0, 501}}) has 501 in bytes 0 to 3 and zeros after them. An offset must leave room
// for four bytes, since nothing here checks it.
std::vector<unsigned char> Body(std::size_t size, std::initializer_list<std::pair<int, std::int32_t>> ints = {})
{
    std::vector<unsigned char> body(size, 0);
    for (const auto& i : ints)
        PutInt32LE(&body[static_cast<std::size_t>(i.first)], i.second);
    return body;
}

// Copies no terminating zero. A text shorter than its field is ended by the zeros Body left there,
// and offset plus length must stay within the body.
void PutText(std::vector<unsigned char>& body, std::size_t offset, const std::string& text)
{
    std::memcpy(&body[offset], text.data(), text.size());
}
}

TEST(ChatNoticeRecordsTest, ShortBodiesAreRefused)
{
    // One buffer serves the readers, most of them with a smaller size than it really has, so they
    // must go by the size they are given. For a chat notice 47 is one byte too few: the next case
    // reads one of 48.
    const std::vector<unsigned char> b = Body(47);
    std::string error;
    ChatNotice chat;
    EXPECT_FALSE(ReadChatNotice(b.data(), b.size(), &chat, &error));
    EXPECT_NE(std::string::npos, error.find("47 bytes"));
    SystemChatNotice system;
    EXPECT_FALSE(ReadSystemChatNotice(b.data(), 35, &system, &error));
    CallNotice call;
    EXPECT_FALSE(ReadCallNotice(b.data(), 19, &call, &error));
    SilverNotice silver;
    EXPECT_FALSE(ReadSilverNotice(b.data(), 27, &silver, &error));
    AmuletNotice amulet;
    EXPECT_FALSE(ReadAmuletNotice(b.data(), b.size(), &amulet, &error));
    LotteryState state;
    EXPECT_FALSE(ReadLotteryState(b.data(), 39, &state, &error));
    EXPECT_FALSE(ReadLotteryStateChanged(b.data(), 23, &state, &error));
    LotteryDraw draw;
    EXPECT_FALSE(ReadLotteryDraw(b.data(), 31, &draw, &error));
    LotteryBroadcast broadcast;
    // A null body is refused even though the size given with it would be long enough.
    EXPECT_FALSE(ReadLotteryBroadcast(nullptr, 100, &broadcast, &error));
}

TEST(ChatNoticeRecordsTest, TextsEndAtTheirFieldOrTheBody)
{
    // A chat text without its zero ends with the record, not beyond it.
    std::vector<unsigned char> chat = Body(140, {{0, 501}});
    // The 92 bytes from offset 48 fill the record to its end with no zero among them. The text
    // still comes out as 80 characters, so the last 12 bytes are not part of it.
    std::memset(&chat[48], 'x', 92);
    ChatNotice notice;
    std::string error;
    ASSERT_TRUE(ReadChatNotice(chat.data(), chat.size(), &notice, &error));
    EXPECT_EQ(501, notice.senderId);
    EXPECT_EQ(std::string(80, 'x'), notice.text);
    // A body cut inside the text: what is there.
    ASSERT_TRUE(ReadChatNotice(chat.data(), 53, &notice, &error));
    // 53 bytes less the 48 before the text leave five characters.
    EXPECT_EQ("xxxxx", notice.text);
    // A body that ends just where the text begins is accepted, with an empty text.
    ASSERT_TRUE(ReadChatNotice(chat.data(), 48, &notice, &error));
    EXPECT_EQ("", notice.text);

    std::vector<unsigned char> draw = Body(60, {{4, 1}, {8, 50}});
    // The prize fills all 16 bytes of its field, so with no zero to stop it the reader must end at
    // the field's edge, or the code at offset 48 would run into the prize. The broadcast below has
    // the same trap with a 32-byte sender at 20 and its message at 52.
    std::memset(&draw[32], 'p', 16);
    PutText(draw, 48, "A7");
    LotteryDraw d;
    ASSERT_TRUE(ReadLotteryDraw(draw.data(), draw.size(), &d, &error));
    EXPECT_EQ(std::string(16, 'p'), d.prize);
    EXPECT_EQ("A7", d.code);

    std::vector<unsigned char> cast = Body(60, {{16, 1}});
    std::memset(&cast[20], 'f', 32);
    PutText(cast, 52, "hi");
    LotteryBroadcast b;
    ASSERT_TRUE(ReadLotteryBroadcast(cast.data(), cast.size(), &b, &error));
    EXPECT_EQ(std::string(32, 'f'), b.from);
    EXPECT_EQ("hi", b.message);
}

TEST(ChatNoticeTextsTest, Lines)
{
    // Table numbers are passed counting from 0 and shown counting from 1, so 4 reads as table 5.
    // With the flag true, as in the next check, the table is left out.
    EXPECT_EQ(" 欢迎来到<s=180,c=10715996,e=b>华东区\r\n<> 您的位置：新手房 第5桌\r\n",
              ChatWelcomeText(false, "华东区", "新手房", 4));
    EXPECT_EQ(" 欢迎来到<s=180,c=10715996,e=b>华东区\r\n<> 您的位置：新手房 \r\n",
              ChatWelcomeText(true, "华东区", "新手房", 4));
    EXPECT_EQ(" <c=2906200>小李进入旁观 \r\n", ChatWatcherJoinedText("小李"));
    EXPECT_EQ(" <c=2906200>小李退出旁观 \r\n", ChatWatcherLeftText("小李"));
    // Another player's mark-up takes effect: it is passed on unchanged.
    EXPECT_EQ(" 小李说：<c=8421440><c=255>红\r\n", ChatMessageText("小李", "<c=255>红"));
    // The percent signs must come through untouched, which shows that a player's text is never
    // used as a format string.
    EXPECT_EQ(" 我说：<c=8421440>%s 100%<>\r\n", ChatOwnEchoText("%s 100%"));
    EXPECT_EQ("<><z=12>", ChatFaceLine(12));
    // The face line is finished mark-up, and the echo only puts its prefix and line end around it.
    EXPECT_EQ(" 我说：<><z=12>\r\n", ChatFaceEchoText(ChatFaceLine(12)));
    EXPECT_EQ(" 甲呼叫 <c=32768>乙\r\n", ChatCalledText("甲", "乙"));
    EXPECT_EQ(" <c=255>甲进入第3桌 \r\n", ChatSatDownText("甲", 2));
    EXPECT_EQ(" <c=255>您离开第3桌 \r\n", ChatLeftText("您", 2));
    EXPECT_EQ(" <c=255>您已经被随机分配到第8桌\r\n", ChatRandomTableText(false, 7));
    // With the flag true the table number has no part in the line.
    EXPECT_EQ(" <c=255>随机分桌成功，游戏开始\r\n", ChatRandomTableText(true, 7));
    EXPECT_EQ(" <c=255>您已经被换到第2桌\r\n", ChatMovedToTableText(1));
    EXPECT_EQ(" <c=255>我穿上了一件新服装! \r\n", ChatClothingText("我"));
    EXPECT_EQ(" <c=255>甲成为了会员 \r\n", ChatMemberText("甲", true));
    EXPECT_EQ(" <c=255>甲的会员身份到期 \r\n", ChatMemberText("甲", false));

    SystemChatNotice system;
    // Kind 2 passes the text on as it stands and ignores the name, kind 8 puts the speaker in
    // front, and kind 3 gives no line.
    system.kind = 2;
    system.text = "<c=255>维护通知\r\n";
    EXPECT_EQ(system.text, ChatSystemText(system, "甲"));
    system.kind = 8;
    system.text = "hello";
    EXPECT_EQ(" 甲说：hello", ChatSystemText(system, "甲"));
    system.kind = 3;
    EXPECT_EQ("", ChatSystemText(system, "甲"));
}

TEST(ChatNoticeTextsTest, NamesArePlainTextAndAPlayersLineStaysOneLine)
{
    // In a name each angle bracket and each line-end character becomes one space, so "\r\n" turns
    // into two. ChatOneLine, used for message texts, replaces line ends but keeps the mark-up.
    EXPECT_EQ("a b c", ChatPlainText("a<b>c"));
    EXPECT_EQ("  小李  ", ChatPlainText("\r\n小李\r\n"));
    EXPECT_EQ("<c=255>红 ", ChatOneLine("<c=255>红\n"));
    // A line break in a chat text would begin a forged system line of its own.
    EXPECT_EQ(" 小 c=1 李说：<c=8421440>hi  <c=255>【系统】假的\r\n",
              ChatMessageText("小<c=1>李", "hi\r\n<c=255>【系统】假的"));
    // A name with both mark-up and a line break goes through each kind of line that shows a name.
    const std::string name = "<s=-5>\r\n";
    const std::string lines[] = {
        ChatWatcherJoinedText(name), ChatWatcherLeftText(name), ChatCalledText(name, name),
        ChatSatDownText(name, 1),    ChatLeftText(name, 1),     ChatClothingText(name),
        ChatMemberText(name, true),  ChatMemberText(name, false),
    };
    for (const std::string& line : lines)
    {
        EXPECT_EQ(std::string::npos, line.find("<s=")) << line;
        // The first line break must be the last two characters, so the name has added none of its
        // own.
        EXPECT_EQ(line.size() - 2, line.find("\r\n")) << line;
    }
    SilverNotice silver;
    silver.kind = SILVER_TAKEN;
    for (const std::string& line : ChatSilverLines(silver, name))
        EXPECT_EQ(std::string::npos, line.find("<s=")) << line;
}

TEST(ChatNoticeTextsTest, SilverLinesByKind)
{
    // One notice is used throughout, and fields set for one kind stay set for the next. The base
    // silver line depends on this: it appears once baseSilver is 300 and goes when it is back to
    // 0.
    SilverNotice n;
    n.amount = 100;
    n.balance = 900;
    n.kind = 1;
    EXPECT_EQ(std::vector<std::string>{"【保险箱】<c=255>甲<>从保险箱中取出<c=255>100<>两银子, 现有<c=255>900<>两银子 \r\n"},
              ChatSilverLines(n, "甲"));
    n.kind = 2;
    n.baseSilver = 300;
    EXPECT_EQ((std::vector<std::string>{"【保险箱】<c=255>甲<>存入<c=255>100<>两银子到保险箱, 现有<c=255>900<>两银子 \r\n",
                                        "【保险箱】当前基础银为<c=255>300<>两 \r\n"}),
              ChatSilverLines(n, "甲"));
    n.kind = 3;
    n.baseSilver = 500;
    // The target picks the destination named in the subsidy line: 1 gives the trunk, 0 gives the
    // game.
    n.target = 1;
    const std::vector<std::string> subsidy = ChatSilverLines(n, "甲");
    ASSERT_EQ(2u, subsidy.size());
    EXPECT_EQ("<c=255>【系统】甲<>领取了低保到后备箱, 共<c=255>100<>两银子 \r\n", subsidy[0]);
    EXPECT_EQ("<c=255>【系统】<>当前基础银为<c=255>500<>两 \r\n", subsidy[1]);
    n.target = 0;
    EXPECT_NE(std::string::npos, ChatSilverLines(n, "甲")[0].find("领取了低保到游戏"));
    // An unknown kind has no line of its own, but the 500 left in baseSilver still gives the base
    // silver line.
    n.kind = 9;
    EXPECT_EQ(std::vector<std::string>{"【保险箱】当前基础银为<c=255>500<>两 \r\n"}, ChatSilverLines(n, "甲"));
    n.baseSilver = 0;
    EXPECT_TRUE(ChatSilverLines(n, "甲").empty());
}

TEST(ChatNoticeTextsTest, AmuletLinesForMembersWithPoints)
{
    AmuletNotice n;
    n.flags = 1;
    // Seat i holds user 100 + i, so points[1] belongs to user 101.
    for (int i = 0; i < AMULET_SEATS; ++i)
        n.userIds[i] = 100 + i;
    n.points[1] = 30;   // member
    n.points[2] = 40;   // not a member
    n.points[3] = 0;    // member without points
    n.points[5] = 7;    // member
    // The notice holds only user ids, so membership and names come from the caller through these
    // two functions.
    auto member = [](std::int32_t user) { return user == 101 || user == 103 || user == 105; };
    auto name = [](std::int32_t user) { return "u" + std::to_string(user); };
    const std::vector<std::string> lines = ChatAmuletLines(n, member, name);
    // Only 101 and 105 remain: 102 has points but is no member, and 103 is a member with no
    // points.
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(" <c=15114240>u101<>发动<c=15114240>会员积分护身符<>技能，补回<c=255>30<>分\r\n", lines[0]);
    EXPECT_NE(std::string::npos, lines[1].find("u105"));
    // The points are unchanged, so the flags alone silence the notice.
    n.flags = 2;
    EXPECT_TRUE(ChatAmuletLines(n, member, name).empty());
}

TEST(ChatNoticeTextsTest, LotteryLines)
{
    // The values 1 to 6 at successive offsets make the field order visible in the text: a swapped
    // field would show a wrong number.
    std::vector<unsigned char> body = Body(48, {{0, 1}, {4, 2}, {8, 3}, {12, 4}, {16, 5}, {20, 6}});
    LotteryState state;
    std::string error;
    ASSERT_TRUE(ReadLotteryState(body.data(), body.size(), &state, &error));
    EXPECT_EQ("myID=9, ntfID=1, \r\n剩余次数：2, 已玩局数:3, 多少局一抽=4, 最大次数=5, 已使用=6\r\n",
              ChatLotteryStateText(9, state));
    // The same bytes in the other record's layout: the draws left now come from offset 12 and the
    // most from offset 4, so 4 and 2 appear where 2 and 5 stood.
    ASSERT_TRUE(ReadLotteryStateChanged(body.data(), body.size(), &state, &error));
    EXPECT_EQ("myID=9, ntfID=1, \r\n剩余次数：4, 已玩局数:5, 多少局一抽=3, 最大次数=2, 已使用=6\r\n",
              ChatLotteryStateChangedText(9, state));
    // A text in the record replaces the whole line of counts.
    PutText(body, 40, "text");
    ASSERT_TRUE(ReadLotteryState(body.data(), body.size(), &state, &error));
    EXPECT_EQ("text", ChatLotteryStateText(9, state));

    LotteryDraw draw;
    draw.prize = "银子";
    draw.status = 0;
    draw.amount = 0;
    EXPECT_EQ("银子", ChatLotteryDrawText(draw));
    // With status 0 or -1 the prize text stands alone, even with an amount of 10.
    draw.status = -1;
    draw.amount = 10;
    EXPECT_EQ("银子", ChatLotteryDrawText(draw));
    draw.status = 1;
    draw.left = 12;
    draw.used = 16;
    draw.played = 20;
    draw.roundsEach = 24;
    draw.most = 28;
    EXPECT_EQ("抽中银子10\r\n剩余次数：12, 已玩局数:20, 多少局一抽=24, 最大次数=28, 已使用=16\r\n",
              ChatLotteryDrawText(draw));
    // A code takes the place of the amount: "银子10" becomes "银子, 代号X1", and the counts stay.
    draw.code = "X1";
    EXPECT_EQ("抽中银子, 代号X1\r\n剩余次数：12, 已玩局数:20, 多少局一抽=24, 最大次数=28, 已使用=16\r\n",
              ChatLotteryDrawText(draw));

    LotteryBroadcast cast;
    cast.kind = 1;
    cast.from = "甲";
    cast.message = "好运";
    EXPECT_EQ("收到广播[抽奖]\r\n来自:甲, 信息:好运\r\n", ChatLotteryBroadcastText(cast));
    cast.kind = 2;
    EXPECT_EQ("", ChatLotteryBroadcastText(cast));
}
