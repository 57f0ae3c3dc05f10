/*
 * Checks two text parsers without opening a socket: the script that decides how the test server
 * answers each request id, and the settings that hold its port and packet key. The script tests
 * parse a text, then pass an id and whether a reply is awaited to ActionsFor and compare the
 * ordered actions. Refused input must give false and an error text, which names the line for
 * scripts and keeps the key's digits out for settings.
 */
#include "tools/server/deploy_settings.h"
#include "tools/server/server_script.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerScript, RulesAndTheDefault)
{
    CServerScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("# comment\n"
                             "on 100 reply 10 echo\n"
                             "on 0x65 delay 20 ; reply 60031 text server says no ; close\n"
                             "on 7 notify 5001 bytes 3 # trailing comment\n",
                             &error))
        << error;
    // 0x65 is 101, so ids may be written in hex. The semicolons split the rule into three actions
    // in written order, and the text body keeps its inner spaces but not the one before the
    // semicolon.
    auto a = script.ActionsFor(101, true);
    ASSERT_EQ(3u, a.size());
    EXPECT_EQ(ACTION_DELAY, a[0].kind);
    EXPECT_EQ(20, a[0].value);
    EXPECT_EQ(ACTION_REPLY, a[1].kind);
    EXPECT_EQ(60031, a[1].value);
    EXPECT_EQ(BODY_TEXT, a[1].body);
    EXPECT_EQ("server says no", a[1].text);
    EXPECT_EQ(ACTION_CLOSE, a[2].kind);
    a = script.ActionsFor(7, false);
    ASSERT_EQ(1u, a.size());
    EXPECT_EQ(BODY_BYTES, a[0].body);
    EXPECT_EQ(3, a[0].bytes);

    // Without a rule: an empty reply with 10 when one is awaited, else nothing.
    a = script.ActionsFor(555, true);
    ASSERT_EQ(1u, a.size());
    EXPECT_EQ(ACTION_REPLY, a[0].kind);
    EXPECT_EQ(10, a[0].value);
    EXPECT_TRUE(script.ActionsFor(555, false).empty());

    // The star covers an id without a rule of its own: 555 got the default just above and now gets
    // the drop.
    ASSERT_TRUE(script.Parse("on * drop\n", &error));
    EXPECT_EQ(ACTION_DROP, script.ActionsFor(555, true).at(0).kind);
}

TEST(ServerScript, BadScriptsNameTheLine)
{
    const char* const bad[] = {
        "on x reply 10", "reply 10", "on 1", "on 1 reply", "on 1 reply ten",
        "on 1 frobnicate", "on 1 reply 10 echo extra", "on 1 chunk 0", "on 1 chunk 4001",
        "on 1 garbage -1", "on 1 reply 10 bytes 99999999", "on 1 delay 5 ;",
    };
    for (const char* text : bad)
    {
        CServerScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(std::string("\n") + text, &error)) << text;
        EXPECT_EQ(0u, error.rfind("line 2:", 0)) << text << ": " << error;
    }
}

TEST(DeploySettings, ReadsPortAndKey)
{
    DeploySettings s;
    std::string error;
    // The unusable key under [Other] must be passed over, and carriage returns, spaces around the
    // equals sign and mixed-case hex digits accepted.
    ASSERT_TRUE(ParseDeploySettings("; made by make-settings\n[Other]\nPacketKey=zz\n"
                                    "[GameServer]\r\nHost=127.0.0.1\r\nPort = 4000\r\n"
                                    "PacketKey = 000102030405060708090A0B0C0D0E0f\r\n",
                                    &s, &error))
        << error;
    EXPECT_EQ(4000, s.port);
    for (int i = 0; i < PACKET_KEY_SIZE; ++i)
        EXPECT_EQ(i, s.packetKey[i]);
}

TEST(DeploySettings, RefusesWithoutShowingTheKey)
{
    // In turn: no key, a key too short, a digit that isn't hex, and a port above 65535.
    const char* const bad[] = {
        "[GameServer]\nPort=1\n",
        "[GameServer]\nPacketKey=0011\n",
        "[GameServer]\nPacketKey=g00102030405060708090a0b0c0d0e0\n",
        "[GameServer]\nPort=70000\nPacketKey=000102030405060708090a0b0c0d0e0f\n",
    };
    for (const char* text : bad)
    {
        DeploySettings s;
        std::string error;
        EXPECT_FALSE(ParseDeploySettings(text, &s, &error)) << text;
        // This bites in the last case, where the key itself is well formed and an error that
        // quoted it would contain these digits.
        EXPECT_EQ(std::string::npos, error.find("0001020304")) << error;
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
