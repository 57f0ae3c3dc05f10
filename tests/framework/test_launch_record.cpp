/*
 * Checks the launch command line, a quoted list of fields separated by '|', in both directions.
 * ParseLaunchRecord turns a line into a LaunchRecord and FormatLaunchRecord turns the record back
 * into a line. One table runs complete, short and odd lines through the parser; the other tests
 * cover cutting a double-byte title, the round trip and separators inside texts.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/app/common/launch_record.h"

namespace
{
// Expected wherever a line gives no port or gives 0.
const int32_t kDefaultPort = 31377;

// One line with the values it should produce. A null host or title means that the over-long text
// was sent and its cut form is expected. For refused lines the values are not compared.
struct LaunchCase
{
    const char* name;
    std::string line;
    bool ok;
    int32_t gameId, roomId, userId, tableNo, chairNo, lookOn, relaunched, port, options, config, value;
    const char* host;
    const char* title;
};

TEST(LaunchRecord, CommandLinesToRecords)
{
    const std::string longHost(40, 'h');
    const std::string longTitle(200, 't');
    // The first nine fields are required, the rest optional. Fields four and five have no column
    // here. Numbers may have leading blanks and a sign and end at the first other character, so
    // "7x" is 7 and "x7" is 0. An opening quote removes the last character too, whatever it is,
    // which turns "AB" into "A".
    const LaunchCase cases[] = {
        {"all 15 fields", "\"7|game.local|3|4660|9|1001|5|2|0|1|牌局|4000|65|64|88\"", true,
         7, 3, 1001, 5, 2, 0, 1, 4000, 65, 64, 88, "game.local", "牌局"},
        {"9 required only", "\"7|h|3|1|0|1001|5|2|1\"", true,
         7, 3, 1001, 5, 2, 1, 0, kDefaultPort, 0, 0, 0, "h", ""},
        {"8 fields", "\"7|h|3|1|0|1001|5|2\"", false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", ""},
        {"empty line", "", false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", ""},
        {"extra fields ignored", "\"1|h|2|3|4|5|6|7|0|0|T|99|10|11|12|x|y|z\"", true,
         1, 2, 5, 6, 7, 0, 0, 99, 10, 11, 12, "h", "T"},
        {"signs and blanks", "\" -5|h| +3|0|0|  42|-1|x7|7x\"", true,
         -5, 3, 42, -1, 0, 7, 0, kDefaultPort, 0, 0, 0, "h", ""},
        {"port 0 is the default", "\"1|h|2|3|4|5|6|7|0|0|T|0\"", true,
         1, 2, 5, 6, 7, 0, 0, kDefaultPort, 0, 0, 0, "h", "T"},
        {"no quotes", "1|h|2|3|4|5|6|7|0", true,
         1, 2, 5, 6, 7, 0, 0, kDefaultPort, 0, 0, 0, "h", ""},
        {"opening quote only: last character dropped", "\"1|h|2|3|4|5|6|7|0|0|AB", true,
         1, 2, 5, 6, 7, 0, 0, kDefaultPort, 0, 0, 0, "h", "A"},
        {"trailing separator: one more, empty field", "\"1|h|2|3|4|5|6|7|0|0|\"", true,
         1, 2, 5, 6, 7, 0, 0, kDefaultPort, 0, 0, 0, "h", ""},
        {"numbers beyond 32 bits held at the limit", "\"99999999999|h|-99999999999|3|4|5|6|7|0\"", true,
         2147483647, -2147483647 - 1, 5, 6, 7, 0, 0, kDefaultPort, 0, 0, 0, "h", ""},
        {"over-long texts cut", "\"1|" + longHost + "|2|3|4|5|6|7|0|0|" + longTitle + "\"", true,
         1, 2, 5, 6, 7, 0, 0, kDefaultPort, 0, 0, 0, nullptr, nullptr},
    };
    for (const LaunchCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        LaunchRecord r;
        // A marker value: a refused line must leave it in place, and chairNo must still hold its
        // starting value of -1.
        r.gameId = 555;
        const bool ok = ParseLaunchRecord(c.line.c_str(), kDefaultPort, &r);
        ASSERT_EQ(ok, c.ok);
        if (!ok)
        {
            EXPECT_EQ(r.gameId, 555);
            EXPECT_EQ(r.chairNo, -1);
            continue;
        }
        EXPECT_EQ(r.gameId, c.gameId);
        EXPECT_EQ(r.roomId, c.roomId);
        EXPECT_EQ(r.userId, c.userId);
        EXPECT_EQ(r.tableNo, c.tableNo);
        EXPECT_EQ(r.chairNo, c.chairNo);
        EXPECT_EQ(r.lookOn, c.lookOn);
        EXPECT_EQ(r.relaunched, c.relaunched);
        EXPECT_EQ(r.serverPort, c.port);
        EXPECT_EQ(r.roomOptions, c.options);
        EXPECT_EQ(r.roomConfig, c.config);
        EXPECT_EQ(r.roomValue, c.value);
        if (c.host)
            EXPECT_STREQ(r.serverHost, c.host);
        else
            EXPECT_EQ(std::string(r.serverHost), longHost.substr(0, 31));
        if (c.title)
            EXPECT_STREQ(r.title, c.title);
        else
            EXPECT_EQ(std::string(r.title), longTitle.substr(0, 127));
    }
}

// A double-byte character that does not fit whole is left out, not halved.
TEST(LaunchRecord, LongChineseTitleIsCutOnACharacter)
{
    std::string title;
    // 70 characters of two bytes make 140 bytes. A cut at 127 would split the 64th character, so
    // 63 whole ones remain, 126 bytes.
    for (int i = 0; i < 70; i++)
        title += "银";
    LaunchRecord r;
    ASSERT_TRUE(ParseLaunchRecord(("\"1|h|2|3|4|5|6|7|0|0|" + title + "\"").c_str(), kDefaultPort, &r));
    EXPECT_EQ(std::strlen(r.title), 126u);
    EXPECT_EQ(std::string(r.title), title.substr(0, 126));
}

// All fifteen fields are given, so no default enters the result. Comparing the formatted lines
// also covers fields that the table above does not check.
TEST(LaunchRecord, RebuiltRecordReadsBackTheSame)
{
    LaunchRecord r;
    ASSERT_TRUE(ParseLaunchRecord("\"7|game.local|3|-4660|9|1001|5|2|0|1|牌局|4000|65|64|88\"", kDefaultPort, &r));
    const std::string line = FormatLaunchRecord(r);
    EXPECT_EQ(line, "\"7|game.local|3|-4660|9|1001|5|2|0|1|牌局|4000|65|64|88\"");
    LaunchRecord back;
    ASSERT_TRUE(ParseLaunchRecord(line.c_str(), kDefaultPort, &back));
    EXPECT_EQ(FormatLaunchRecord(back), line);
}

TEST(LaunchRecord, SeparatorInATextCannotShiftTheFields)
{
    LaunchRecord r;
    ASSERT_TRUE(ParseLaunchRecord("\"1|h|2|3|4|5|6|7|0|0|T|4000|65|64|88\"", kDefaultPort, &r));
    // The bars are put straight into the record, since a parsed text cannot contain one. The
    // formatter must write them as blanks: two extra bars would move the port from the twelfth
    // field to the fourteenth.
    std::strcpy(r.title, "甲|乙");
    std::strcpy(r.serverHost, "a|b");
    const std::string line = FormatLaunchRecord(r);
    EXPECT_EQ(line, "\"1|a b|2|3|4|5|6|7|0|0|甲 乙|4000|65|64|88\"");
    LaunchRecord back;
    ASSERT_TRUE(ParseLaunchRecord(line.c_str(), kDefaultPort, &back));
    EXPECT_EQ(back.serverPort, 4000);
    EXPECT_EQ(back.roomValue, 88);
}
}
