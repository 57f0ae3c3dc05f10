/*
 * Checks the fixed answers that the network code gives for result codes, request ids and key text.
 * The text lookups differ in what an unlisted code yields, which their callers have to know: some
 * return null, one falls back to a general failure text. Timeouts are looked up per request and
 * then combined with a wait in milliseconds, and key parsing must leave its output alone on
 * failure.
 */
#include <gtest/gtest.h>

#include "framework/net/common/packet_key.h"
#include "framework/net/common/request_ids.h"
#include "framework/net/common/request_timeout.h"
#include "framework/net/common/result_codes.h"
#include "framework/net/common/result_texts.h"

// The three enter failures share one text. Null is a regular answer, so a caller must test the
// pointer before showing it.
TEST(NetTexts, ReplyTextsOfTheCommonRefusals)
{
    struct Case
    {
        std::int32_t code;
        const char* text;   // null: the caller's text stays
    };
    const Case cases[] = {
        {REQ_RESULT_NO_OBJECT, "对象不存在。"},
        {REQ_RESULT_OBJECT_EXISTS, "对象已存在。"},
        {REQ_RESULT_FAILED, "请求处理失败。"},
        {REQ_RESULT_UNSUPPORTED, "不支持的请求。"},
        {REQ_RESULT_AUTH_FAILED, "用户认证失败。"},
        {REQ_RESULT_GAME_NOT_READY, "游戏还没有准备好,请稍候再旁观。"},
        {REQ_RESULT_NO_WATCH_SEAT, "没有空余的旁观位置。"},
        {REQ_RESULT_ENTER_FAILED, "进入游戏失败，请重新开始。"},
        {REQ_RESULT_ENTER_FAILED2, "进入游戏失败，请重新开始。"},
        {REQ_RESULT_ENTER_FAILED3, "进入游戏失败，请重新开始。"},
        {REQ_RESULT_OK, nullptr},
        {REQ_RESULT_GAME_IN_PROGRESS, nullptr},
        {REQ_RESULT_SERVER_BUSY, nullptr},
        {0, nullptr},
    };
    for (const Case& c : cases)
    {
        if (c.text)
        {
            EXPECT_STREQ(ReplyTextFor(c.code), c.text) << c.code;
        }
        else
        {
            EXPECT_EQ(ReplyTextFor(c.code), nullptr) << c.code;
        }
    }
}

// SafeBoxReplyTextFor() has a fallback instead of null: even REQ_RESULT_OK gives the failure text,
// so success must be sorted out before the call. AccountErrorTextFor() returns null for codes it
// has no text for, including one that ReplyTextFor() does cover.
TEST(NetTexts, SafeBoxAndAccountTexts)
{
    EXPECT_STREQ(SafeBoxReplyTextFor(REQ_RESULT_SERVER_BUSY), "服务器繁忙！");
    EXPECT_STREQ(SafeBoxReplyTextFor(REQ_RESULT_ACCOUNT_DISABLED), "帐户已被禁用，请与管理员联系。");
    EXPECT_STREQ(SafeBoxReplyTextFor(REQ_RESULT_NO_OBJECT), "操作失败！");
    EXPECT_STREQ(SafeBoxReplyTextFor(REQ_RESULT_OK), "操作失败！");

    EXPECT_STREQ(AccountErrorTextFor(REQ_RESULT_BAD_PARAMETER), "无效的参数。");
    EXPECT_STREQ(AccountErrorTextFor(REQ_RESULT_PASSWORD_TOO_SIMPLE), "密码太简单，容易被盗号，请换一个密码。");
    EXPECT_STREQ(AccountErrorTextFor(REQ_RESULT_NO_PERMISSION), "没有许可！");
    EXPECT_EQ(AccountErrorTextFor(REQ_RESULT_SAFE_BOX_LOCKED), nullptr);
    EXPECT_EQ(AccountErrorTextFor(REQ_RESULT_ENTER_FAILED), nullptr);

    EXPECT_STREQ(ResultCodeText(REQ_RESULT_TIMEOUT), "请求处理超时。");
    EXPECT_STREQ(ResultCodeText(REQ_RESULT_NOT_CONNECTED), "与服务器连接断开。");
}

// Ids without a rule of their own, such as 0, get 10 seconds.
TEST(NetTexts, TimeoutsByRequestId)
{
    struct Case
    {
        std::int32_t id;
        int seconds;
    };
    const Case cases[] = {
        {REQ_ENTER_GAME, 30},     {REQ_TAKE_LOW_INCOME, 30},   {REQ_TAKE_LOW_INCOME_EX, 30},
        {REQ_LOW_INCOME_CONFIG, 30}, {REQ_CHECK_VERSION, 15},  {REQ_LEAVE_RANDOM_SEAT, 5},
        {REQ_QUERY_PLAYING, 5},   {REQ_TABLE_DATA, 10},        {REQ_CHAT, 10},
        {221080, 10},             {0, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultRequestTimeout(c.id), c.seconds) << c.id;

    // A second argument of 0 means no limit from the caller; otherwise the smaller wait wins. So
    // 30 s with 500 ms gives 500, and 5 s with 9000 ms gives 5000.
    EXPECT_EQ(RequestWaitMs(30, 0), 30000u);
    EXPECT_EQ(RequestWaitMs(30, 500), 500u);
    EXPECT_EQ(RequestWaitMs(5, 9000), 5000u);
    EXPECT_EQ(RequestWaitMs(0, 0), 0u);
}

TEST(NetTexts, PacketKeyIsThirtyTwoHexDigits)
{
    unsigned char key[PACKET_KEY_BYTES] = {};
    // Surrounding blanks and line ends are skipped, and both letter cases count as digits.
    EXPECT_TRUE(ParsePacketKey(" 00112233445566778899aAbBcCdDeEfF\r\n", key));
    EXPECT_EQ(key[0], 0x00);
    EXPECT_EQ(key[1], 0x11);
    EXPECT_EQ(key[15], 0xFF);
    // In turn: too short twice, 34 digits, and 32 characters whose last is no hex digit.
    const char* bad[] = {"", "0011", "00112233445566778899aabbccddeeff00", "00112233445566778899aabbccddeefg"};
    for (const char* text : bad)
    {
        // The 7 shows early writing: the last text begins with valid digits, so a parser that
        // stored bytes as it went would have overwritten it before reaching the bad one.
        unsigned char untouched[PACKET_KEY_BYTES] = {7};
        EXPECT_FALSE(ParsePacketKey(text, untouched)) << text;
        EXPECT_EQ(untouched[0], 7);
    }
}
