/*
 * Checks the decisions the network layer takes from a reply, without opening a connection. Each
 * function receives the plain facts, such as whether a reply came, its code and its body bytes,
 * and returns a verdict, a set of flags or a text to show. Bodies are built as little-endian
 * integers with PutInt32LE, and many cases shorten them to show what happens when a value is
 * missing. The remaining tests cover cutting double-byte text and the latency figures, whose
 * collector is the one object here that keeps state between calls.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "framework/net/common/latency_stats.h"
#include "framework/net/common/reply_decisions.h"
#include "framework/net/common/request_ids.h"
#include "framework/net/common/request_outcome.h"
#include "framework/net/common/result_codes.h"
#include "framework/net/common/version_reply.h"
#include "framework/net/common/wire_text.h"
#include "support/le_int32.h"

// The client is version 4.1 throughout. The major number decides first: 5.0 makes the client too
// old, while 3.9 means the server is behind in spite of its higher minor number. Only with equal
// majors does the minor count: 4.2 asks for a client update and 4.0 again means the server is
// behind.
TEST(NetDecisions, VersionVerdicts)
{
    struct Case
    {
        bool replied;
        std::int32_t code;
        std::int32_t major, minor;
        std::size_t length;
        VersionVerdict verdict;
    };
    const Case cases[] = {
        {true, REQ_RESULT_OK, 4, 1, 28, VERSION_OK},
        {true, REQ_RESULT_OK, 5, 0, 28, VERSION_CLIENT_TOO_OLD},
        {true, REQ_RESULT_OK, 3, 9, 28, VERSION_SERVER_UPDATING},
        {true, REQ_RESULT_OK, 4, 2, 28, VERSION_CLIENT_UPDATE},
        {true, REQ_RESULT_OK, 4, 0, 28, VERSION_SERVER_UPDATING},
        {true, REQ_RESULT_OK, 4, 1, 0, VERSION_NO_REPLY},
        {false, REQ_RESULT_TIMEOUT, 4, 1, 28, VERSION_NO_REPLY},
        {true, REQ_RESULT_FAILED, 4, 1, 28, VERSION_OK},   // the result code is not looked at
        {true, REQ_RESULT_FAILED, 5, 0, 28, VERSION_CLIENT_TOO_OLD},
        {true, REQ_RESULT_OK, -1, 1, 28, VERSION_SERVER_UPDATING},
        {true, REQ_RESULT_OK, 4, 1, 8, VERSION_OK},
    };
    for (const Case& c : cases)
    {
        // Major is at offset 0 and minor at offset 4, so the first eight bytes are enough for a
        // verdict. A length of 0 is passed together with a null body.
        unsigned char body[28] = {};
        PutInt32LE(body, c.major);
        PutInt32LE(body + 4, c.minor);
        // The code is not an argument of JudgeVersion; it only labels a failure message.
        EXPECT_EQ(JudgeVersion(c.replied, c.length ? body : nullptr, c.length, 4, 1), c.verdict)
            << c.major << "." << c.minor << " code " << c.code;
    }
    // A null text means there is nothing to tell the user.
    EXPECT_EQ(VersionVerdictText(VERSION_OK), nullptr);
    EXPECT_STREQ(VersionVerdictText(VERSION_NO_REPLY), "服务器繁忙，请稍候再试。");
    EXPECT_STREQ(VersionVerdictText(VERSION_CLIENT_TOO_OLD), "您的游戏程序太旧了,必须下载新的程序才能玩游戏。");
    EXPECT_STREQ(VersionVerdictText(VERSION_CLIENT_UPDATE), "您的游戏程序需要更新。");
    EXPECT_STREQ(VersionVerdictText(VERSION_SERVER_UPDATING), "服务正在更新中，请稍候再试。");
}

// The checks have an order: connection first, then timeout, then sending, and only then the reply
// code. Each case starts from a request that was sent and wants a reply, and changes just what it
// needs.
TEST(NetDecisions, RequestOutcomes)
{
    // The zero in the middle separates the message from a tail that must not be shown, although
    // sizeof counts it in the body length.
    const unsigned char text[] = "server says no\0tail";
    struct Case
    {
        const char* name;
        ChannelResult in;
        bool ok;
        bool setCode;
        std::int32_t code;
        OutcomeText textAction;
        std::string text;
        bool keepBody;
        bool countLatency;
    };
    ChannelResult base;
    base.connected = true;
    base.sent = true;
    base.replyWanted = true;
    // Left as constructed, so this case relies on a new ChannelResult being not connected.
    ChannelResult notConnected;
    ChannelResult timedOut = base;
    // A timed-out request also has sent set to false. The timeout must be looked at first, or the
    // case would be reported as a failed send.
    timedOut.sent = false;
    timedOut.timedOut = true;
    ChannelResult sendFailed = base;
    sendFailed.sent = false;
    ChannelResult serverText = base;
    serverText.replyCode = REQ_RESULT_SERVER_TEXT;
    serverText.body = text;
    serverText.length = sizeof text;
    ChannelResult serverTextUnterminated = serverText;
    // Six bytes cover just "server" with no zero among them, so the length has to end the text.
    serverTextUnterminated.length = 6;
    ChannelResult reply = base;
    reply.replyCode = REQ_RESULT_GAME_IN_PROGRESS;
    reply.body = text;
    reply.length = 4;
    ChannelResult oneWay = base;
    oneWay.replyWanted = false;
    oneWay.replyCode = 99;   // nothing is filled in for a one-way request

    const Case cases[] = {
        {"not connected", notConnected, false, true, REQ_RESULT_NOT_CONNECTED, OUTCOME_TEXT_SET,
         "与服务器连接断开。", false, false},
        {"timed out", timedOut, false, true, REQ_RESULT_TIMEOUT, OUTCOME_TEXT_SET, "请求处理超时。", false, false},
        {"send failed", sendFailed, false, false, 0, OUTCOME_TEXT_SET, "请求发送失败。", false, false},
        {"server text", serverText, false, true, REQ_RESULT_SERVER_TEXT, OUTCOME_TEXT_SET, "server says no",
         false, true},
        {"server text without zero", serverTextUnterminated, false, true, REQ_RESULT_SERVER_TEXT,
         OUTCOME_TEXT_SET, "server", false, true},
        {"reply", reply, true, true, REQ_RESULT_GAME_IN_PROGRESS, OUTCOME_TEXT_REPLY, "", true, true},
        {"one-way", oneWay, true, true, 0, OUTCOME_TEXT_REPLY, "", false, false},
    };
    for (const Case& c : cases)
    {
        const RequestOutcome out = DecideRequestOutcome(c.in);
        EXPECT_EQ(out.ok, c.ok) << c.name;
        EXPECT_EQ(out.setCode, c.setCode) << c.name;
        // A failed send sets no code, so out.code has no expected value in that case.
        if (c.setCode)
        {
            EXPECT_EQ(out.code, c.code) << c.name;
        }
        EXPECT_EQ(out.textAction, c.textAction) << c.name;
        if (c.textAction == OUTCOME_TEXT_SET)
        {
            EXPECT_EQ(out.text, c.text) << c.name;
        }
        EXPECT_EQ(out.keepBody, c.keepBody) << c.name;
        // Latency counts whenever the server answered, including when it answered with an error
        // text. The body is kept only for an ordinary reply.
        EXPECT_EQ(out.countLatency, c.countLatency) << c.name;
    }
}

// ENTERED arms the countdown and sets the running-game flag. The flag becomes true only if table
// data came along and the user is not watching; the data itself is stored in both cases.
// ENTERED_WITH_SEATS only applies the table entry and leaves countdown and flag alone.
TEST(NetDecisions, EnterOutcomes)
{
    struct Case
    {
        std::int32_t code;
        std::size_t length;
        bool watching;
        // setJoined says whether the flag is written at all, joined gives the value to write.
        bool ok, arm, setJoined, joined, store, apply;
    };
    const Case cases[] = {
        {REQ_RESULT_ENTERED, 0, false, true, true, true, false, false, false},
        {REQ_RESULT_ENTERED, 756, false, true, true, true, true, true, false},
        {REQ_RESULT_ENTERED, 756, true, true, true, true, false, true, false},
        {REQ_RESULT_ENTERED_WITH_SEATS, 900, false, true, false, false, false, false, true},
        {REQ_RESULT_ENTER_FAILED, 0, false, false, false, false, false, false, false},
        {REQ_RESULT_OK, 0, false, false, false, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        const EnterDecision d = DecideEnter(true, c.code, c.length, c.watching);
        EXPECT_EQ(d.ok, c.ok) << c.code;
        EXPECT_EQ(d.armNoStartCountdown, c.arm) << c.code;
        EXPECT_EQ(d.setJoinedRunningGame, c.setJoined) << c.code;
        EXPECT_EQ(d.joinedRunningGame, c.joined) << c.code;
        EXPECT_EQ(d.storeTableData, c.store) << c.code;
        EXPECT_EQ(d.applyTableEnter, c.apply) << c.code;
    }
    // Without a reply the code has no weight, even if it reads ENTERED.
    EXPECT_FALSE(DecideEnter(false, REQ_RESULT_ENTERED, 0, false).ok);
}

TEST(NetDecisions, PlayingQuery)
{
    EXPECT_TRUE(DecidePlaying(true, REQ_RESULT_GAME_IN_PROGRESS));
    EXPECT_FALSE(DecidePlaying(true, REQ_RESULT_OK));
    // No answer in time, not connected, or not sent: the player may leave.
    EXPECT_FALSE(DecidePlaying(false, REQ_RESULT_TIMEOUT));
    EXPECT_FALSE(DecidePlaying(false, REQ_RESULT_NOT_CONNECTED));
    EXPECT_FALSE(DecidePlaying(false, 0));

    // Three bytes cannot hold an integer, so the read fails and the earlier value 5 stays. Callers
    // can therefore preset a default.
    std::int32_t options = 5;
    const unsigned char three[3] = {1, 2, 3};
    EXPECT_FALSE(ReadFirstInt(three, 3, options));
    EXPECT_EQ(options, 5);
    unsigned char four[4];
    PutInt32LE(four, 0x40);
    EXPECT_TRUE(ReadFirstInt(four, 4, options));
    EXPECT_EQ(options, 0x40);
}

// Only a reply that says to wait or to keep playing holds the window open. Any other code lets the
// user go, and so does a missing reply, even when the code passed along is MUST_WAIT.
TEST(NetDecisions, LeaveRandomSeat)
{
    unsigned char seven[4];
    PutInt32LE(seven, 7);
    const LeaveSeatDecision wait = DecideLeaveRandomSeat(true, REQ_RESULT_MUST_WAIT, seven, 4);
    EXPECT_TRUE(wait.keepOpen);
    EXPECT_EQ(wait.text, "系统已经为您分配了随机桌位，\r\n\r\n必须再等 7 秒钟才能离开。");

    // Two bytes are too few for the seconds. The user must still wait, and the text shows 0
    // instead of a number read past the body.
    const LeaveSeatDecision shortBody = DecideLeaveRandomSeat(true, REQ_RESULT_MUST_WAIT, seven, 2);
    EXPECT_TRUE(shortBody.keepOpen);
    EXPECT_EQ(shortBody.text, "系统已经为您分配了随机桌位，\r\n\r\n必须再等 0 秒钟才能离开。");

    const LeaveSeatDecision keep = DecideLeaveRandomSeat(true, REQ_RESULT_KEEP_PLAYING, nullptr, 0);
    EXPECT_TRUE(keep.keepOpen);
    EXPECT_EQ(keep.text, "生命不息，战斗不止，请继续游戏。\r\n(如果有玩家长时间不活动，请您等待2分钟后再退出)");

    EXPECT_FALSE(DecideLeaveRandomSeat(true, REQ_RESULT_OK, nullptr, 0).keepOpen);
    EXPECT_FALSE(DecideLeaveRandomSeat(false, REQ_RESULT_MUST_WAIT, seven, 4).keepOpen);
}

// The cut falls after the last character that fits whole. With "a" and two double-byte characters
// and a limit of 4, the first ends at byte 3 and the second would end at 5, so the cut is 3.
TEST(NetDecisions, GbkTextIsNeverCutInsideACharacter)
{
    struct Case
    {
        std::string text;
        std::size_t max;
        std::size_t cut;
    };
    const std::string han = "\xC4\xE3";   // one double-byte character
    const Case cases[] = {
        {std::string(100, 'a'), 61, 61},
        {std::string(60, 'a') + han, 61, 60},     // the character would cross the limit
        {std::string(59, 'a') + han + "b", 61, 61},
        {han + han + han, 5, 4},
        {"a" + han + han, 4, 3},
        {"ab", 61, 2},
        {"\xC4", 61, 1},                          // a lone lead byte at the end stays one byte
        {"\x80\x80\x80", 2, 2},                   // 0x80 is no lead byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(GbkCutLength(c.text.c_str(), c.max), c.cut) << c.text.size() << " bytes, max " << c.max;

    unsigned char field[8];
    // Filled with 0xFF so that the closing zero must come from PutWireText. The two characters
    // need four bytes plus the zero, one more than the field has, so only the first is written and
    // the zero follows at index 2.
    std::memset(field, 0xFF, sizeof field);
    PutWireText(field, 4, (han + han).c_str());
    EXPECT_EQ(GetWireText(field, 4), han);
    EXPECT_EQ(field[2], 0);
}

TEST(NetDecisions, PulseFigures)
{
    CLatencyStats stats;
    // Both start at 1 so that the zeros for a pulse without samples are seen to be written.
    std::uint32_t average = 1;
    std::uint32_t maximum = 1;
    stats.TakePulse(average, maximum);
    EXPECT_EQ(average, 0u);
    EXPECT_EQ(maximum, 0u);

    stats.Add(10);
    stats.Add(31);
    stats.Add(20);
    stats.TakePulse(average, maximum);
    // (10 + 31 + 20) / 3 is 20.33, and the fraction is dropped.
    EXPECT_EQ(average, 20u);
    EXPECT_EQ(maximum, 31u);
    // Taking a pulse also empties the collector, so a second one at once reports zeros again.
    stats.TakePulse(average, maximum);
    EXPECT_EQ(average, 0u);
    EXPECT_EQ(maximum, 0u);

    // The true average would be 80000 and the maximum 90000; both are held at the cap.
    stats.Add(90000);
    stats.Add(70000);
    stats.TakePulse(average, maximum);
    EXPECT_EQ(average, PULSE_LATENCY_CAP);
    EXPECT_EQ(maximum, PULSE_LATENCY_CAP);
}

// The body carries 300 and then 1000. The daily limit shows what is left, 1000 - 300 = 700. The
// gift rule subtracts the other way, 300 - 1000 = -700, and also hands that figure out through the
// last pointer, which may be null.
TEST(NetDecisions, SafeBoxTransferTexts)
{
    unsigned char body[16] = {};
    PutInt32LE(body, 300);
    PutInt32LE(body + 4, 1000);
    std::int32_t allowed = -1;
    EXPECT_EQ(SafeBoxTransferText(REQ_RESULT_DAILY_LIMIT, body, 8, false, "游戏", nullptr),
              "系统限定每日划入【游戏】不能超过1000两，\r\n今天您最多还可以划入700两。");
    EXPECT_EQ(SafeBoxTransferText(REQ_RESULT_GIFT_KEEP, body, 8, false, "", &allowed),
              "很抱歉，由于您在初次进入游戏房间时获赠了银两,系统只允许你转出-700两。(至少保留1000两)");
    EXPECT_EQ(allowed, -700);
    // The same code has two meanings, and the flag before the name picks the text.
    EXPECT_EQ(SafeBoxTransferText(REQ_RESULT_BAD_PARAMETER, nullptr, 0, true, "", nullptr), "保护密码计算结果错误。");
    EXPECT_EQ(SafeBoxTransferText(REQ_RESULT_BAD_PARAMETER, nullptr, 0, false, "", nullptr), "无效的参数。");
    // This text needs only the first integer, so four bytes are enough.
    EXPECT_EQ(SafeBoxTransferText(REQ_RESULT_BELOW_ROOM_MIN, body, 4, true, "", nullptr),
              "低于房间最低银子限制【300两】。");
    // Bodies too short for what the text needs, and an overflowing limit.
    EXPECT_EQ(SafeBoxTransferText(REQ_RESULT_BELOW_ROOM_MIN, body, 3, true, "", nullptr), "操作失败！");
    EXPECT_EQ(SafeBoxTransferText(REQ_RESULT_MONTHLY_LIMIT, body, 15, true, "", nullptr), "操作失败！");
    // 0 - INT32_MIN and INT32_MAX - (-1) are both 2147483648, one more than 32 signed bits hold. A
    // limit that does not fit gives the general failure text instead of a wrapped number.
    unsigned char extreme[16];
    PutInt32LE(extreme, 0);
    PutInt32LE(extreme + 4, INT32_MIN);
    PutInt32LE(extreme + 8, -1);
    PutInt32LE(extreme + 12, INT32_MAX);
    EXPECT_EQ(SafeBoxTransferText(REQ_RESULT_MONTHLY_LIMIT, extreme, 16, true, "", nullptr), "操作失败！");
    // A code without a text of its own also ends in the general failure text, and the body may
    // then be null.
    EXPECT_EQ(SafeBoxTransferText(123456, nullptr, 0, true, "", nullptr), "操作失败！");
}
