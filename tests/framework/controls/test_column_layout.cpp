/*
 * Checks how a list's columns are described and sized. A text of caption, width and format fields
 * split by bars is parsed into entries, which are then searched by caption or fitted into a number
 * of pixels. The search and fitting tests get their columns from the parser, so a parser failure
 * shows up in them too.
 */
#include <gtest/gtest.h>

#include "framework/controls/common/column_layout.h"

namespace
{
TEST(ColumnSpec, TriplesBecomeColumns)
{
    const std::vector<ColumnSpecEntry> c =
        ParseColumnSpec("用户名|140|0|银子|80|1|级别|60|2|积分|60|0|旁观对象|100|0|");
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].caption, "用户名");
    EXPECT_EQ(c[0].width, 140);
    EXPECT_EQ(c[1].format, 1);
    EXPECT_EQ(c[2].format, 2);
    EXPECT_EQ(c[4].caption, "旁观对象");
    EXPECT_EQ(c[4].width, 100);
}

TEST(ColumnSpec, IncompleteAndEmptySpecifications)
{
    EXPECT_TRUE(ParseColumnSpec("").empty());
    // The second caption has no width or format behind it, so it yields no column.
    const std::vector<ColumnSpecEntry> one = ParseColumnSpec("a|10|0|b|");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].caption, "a");
    EXPECT_EQ(one[0].width, 10);
    // Captions stay as written; numbers read like atoi.
    const std::vector<ColumnSpecEntry> odd = ParseColumnSpec(" x | 12px|  -1|y||+2|");
    // An empty field still counts as a field: y gets width 0 and "+2" stays its format instead of
    // sliding into the width.
    ASSERT_EQ(odd.size(), 2u);
    EXPECT_EQ(odd[0].caption, " x ");
    EXPECT_EQ(odd[0].width, 12);
    EXPECT_EQ(odd[0].format, -1);
    EXPECT_EQ(odd[1].width, 0);
    EXPECT_EQ(odd[1].format, 2);
}

TEST(ColumnSpec, AtMost1024FieldsGiveAtMost341Columns)
{
    std::string columns;
    // This writes 1200 fields. Of the first 1024, 341 triples are whole and one field is left
    // over, so the last column is c340.
    for (int i = 0; i < 400; i++)
        columns += "c" + std::to_string(i) + "|5|0|";
    const std::vector<ColumnSpecEntry> c = ParseColumnSpec(columns);
    ASSERT_EQ(c.size(), 341u);
    EXPECT_EQ(c.back().caption, "c340");
}

TEST(ColumnSpec, LeadingIntegers)
{
    // Values beyond an int stop at its limits, and a sign must touch its digits. The smallest int
    // is written as a subtraction because 2147483648 does not fit an int literal.
    struct Case
    {
        const char* text;
        int value;
    } cases[] = {{"140", 140}, {"  -7x", -7}, {"+3", 3}, {"", 0}, {"abc", 0},
                 {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}, {"- 5", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseLeadingInt(c.text), c.value) << c.text;
}

TEST(ColumnSpec, FindsCaptionsWithoutRegardToLatinCase)
{
    const std::vector<ColumnSpecEntry> c = ParseColumnSpec("Name|1|0|级别|1|0|name|1|0|");
    // Both "Name" and "name" match, and the first one wins.
    EXPECT_EQ(FindColumnCaption(c, "NAME"), 0);
    EXPECT_EQ(FindColumnCaption(c, "级别"), 1);
    EXPECT_EQ(FindColumnCaption(c, "Nam"), -1);
    EXPECT_EQ(FindColumnCaption(c, "Names"), -1);
    EXPECT_EQ(FindColumnCaption(c, nullptr), -1);
    EXPECT_EQ(FindColumnCaption({}, "x"), -1);
}

// For 289 pixels the needs take 225 and leave 64, shared by the 215 given up: the first column
// gets 64 * 50 / 215, cut to 14. The cut widths add up to 285, and the 4 pixels over go one each
// to the first four columns. For 300 the needs do not fit, so the widths scale by 300 / 440 and
// the 3 pixels over go to the first three.
TEST(ColumnSpec, WidthsFitTheAvailablePixels)
{
    const std::vector<ColumnSpecEntry> players =
        ParseColumnSpec("用户名|140|0|级别|60|0|积分|80|0|银子|60|0|旁观对象|100|0|");
    struct Case
    {
        std::vector<int> needs;
        int available;
        std::vector<int> widths;
    } cases[] = {
        {{}, 440, {140, 60, 80, 60, 100}},
        {{500, 500, 500, 500, 500}, 1000, {140, 60, 80, 60, 100}},
        // Nothing known of the texts: all shrink alike.
        {{}, 308, {98, 42, 56, 42, 70}},
        // The side pane of a 1280-pixel screen: each column keeps what its
        // texts need, the rest is shared by what each gave up.
        {{90, 30, 40, 45, 20}, 289, {105, 39, 52, 50, 43}},
        // Needs beyond the described widths count as those widths.
        {{200, 100, 100, 100, 100}, 300, {96, 41, 55, 40, 68}},
        {{90, 30}, 0, {0, 0, 0, 0, 0}},
        {{}, -5, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        const std::vector<int> widths = FitColumnWidths(players, c.needs, c.available);
        EXPECT_EQ(widths, c.widths) << c.available;
        int sum = 0;
        for (size_t i = 0; i < widths.size(); i++)
        {
            sum += widths[i];
            EXPECT_LE(widths[i], players[i].width);
        }
        EXPECT_LE(sum, c.available < 0 ? 0 : c.available);
    }
    EXPECT_TRUE(FitColumnWidths({}, {}, 100).empty());
    // A negative width or need counts as 0, so b takes its 5 and the remaining 15.
    EXPECT_EQ(FitColumnWidths(ParseColumnSpec("a|-10|0|b|30|0|"), {-3, 5}, 20), (std::vector<int>{0, 20}));
}
}
