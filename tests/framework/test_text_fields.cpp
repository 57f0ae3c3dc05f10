/*
 * Checks splitting a text at '|' into at most max fields, and trimming spaces from both ends. Both
 * functions take a writable char*, so each case is copied from its literal into a std::string
 * first.
 */
#include "records/text_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitCase
{
    const char* text;
    int max;
    std::vector<std::string> fields;
    const char* rest;   // null: no rest
};

TEST(TextFields, SplitFields)
{
    // An empty rest differs from none: "a|b|" with max 2 has a separator after its second field,
    // so the rest is "" and not null.
    const SplitCase cases[] = {
        {"", 5, {""}, nullptr},
        {"a", 5, {"a"}, nullptr},
        {"a|b|c", 5, {"a", "b", "c"}, nullptr},
        {"a|b|", 5, {"a", "b", ""}, nullptr},
        {"a|b|c", 2, {"a", "b"}, "c"},
        {"a|b|c|d", 2, {"a", "b"}, "c|d"},
        {"a|b|", 2, {"a", "b"}, ""},
        {" x | y ", 5, {" x ", " y "}, nullptr},
        {"||", 5, {"", "", ""}, nullptr},
    };
    for (const SplitCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        char* fields[8] = {};
        // Starts as a non-null marker, so a null afterwards proves that SplitFields set it.
        char* rest = reinterpret_cast<char*>(1);
        int n = SplitFields(&text[0], fields, c.max, &rest);
        ASSERT_EQ(n, int(c.fields.size()));
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(std::string(fields[i]), c.fields[i]);
        if (c.rest)
        {
            ASSERT_NE(rest, nullptr);
            EXPECT_EQ(std::string(rest), c.rest);
        }
        else
        {
            EXPECT_EQ(rest, nullptr);
        }
    }
    char* fields[2];
    // A null text has no fields, whereas "" has one empty field.
    EXPECT_EQ(SplitFields(nullptr, fields, 2, nullptr), 0);
}

TEST(TextFields, TrimSpaces)
{
    // Tabs are not trimmed.
    const char* const cases[][2] = {
        {"", ""}, {"   ", ""}, {"  ab c ", "ab c"}, {"\tx ", "\tx"}, {"abc", "abc"}, {" 游戏 ", "游戏"}};
    for (const auto& c : cases)
    {
        std::string text = c[0];
        EXPECT_EQ(std::string(TrimSpaces(&text[0])), c[1]) << '[' << c[0] << ']';
    }
}

} // namespace
