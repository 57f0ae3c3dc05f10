/*
 * Checks the two limits on outgoing chat: the pause between sends and the length of a line. The
 * guard is asked with CanSend and told of a send with Sent, with ticks supplied by the caller, so
 * the cases need no waiting.
 */
#include "framework/views/common/chat_send_guard.h"

#include <gtest/gtest.h>

#include "framework/views/common/chat_input.h"

TEST(ChatSendGuardTest, OneSendEveryTwoSecondsAcrossTheTickWrap)
{
    struct Case
    {
        std::uint32_t sent;
        std::uint32_t now;
        bool allowed;
    };
    // The last case is 256 ms up to the wrap plus 2000 after it, 2256 in all.
    const Case cases[] = {
        {1000, 1000, false},
        {1000, 2999, false},
        {1000, 3000, true},
        {0, 1999, false},           // a send at tick 0 still counts
        {0xFFFFFF00u, 100, false},  // 356 ms across the wrap
        {0xFFFFFF00u, 2000, true},
    };
    for (const Case& c : cases)
    {
        CChatSendGuard guard;
        EXPECT_TRUE(guard.CanSend(c.now)) << "nothing sent yet";
        guard.Sent(c.sent);
        EXPECT_EQ(c.allowed, guard.CanSend(c.now)) << c.sent << " -> " << c.now;
    }
}

TEST(ChatInputTest, CutToSixtyOneBytesOnACharacterBoundary)
{
    EXPECT_EQ(std::string(61, 'a'), CutChatInput(std::string(80, 'a')));
    EXPECT_EQ("hello", CutChatInput("hello"));
    // 60 single bytes and a double-byte character: the character stays out whole.
    const std::string crossing = std::string(60, 'a') + "你好";
    EXPECT_EQ(std::string(60, 'a'), CutChatInput(crossing));
    // 59 bytes and one double-byte character make exactly 61.
    const std::string fits = std::string(59, 'a') + "你";
    EXPECT_EQ(fits, CutChatInput(fits + "好"));
}
