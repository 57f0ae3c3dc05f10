/*
 * These tests cover the data side of the score board: packing occupied chairs into rows,
 * shortening names without splitting a double-byte character, and recognising the result that ends
 * a game.
 */
#include "game/common/score_board.h"

#include <gtest/gtest.h>

namespace
{
TEST(ScoreBoard, SeatedChairsPackIntoRows)
{
    // The empty name marks a free chair, which is skipped despite its scores. Rows start at 48 and
    // step by 32, so chair 2 lands at 80.
    const std::string names[4] = {"east", "", "west", "north"};
    const int32_t deltas[4] = {-12, 5, 7, 0};
    const int32_t totals[4] = {100, 50, -3, 9};
    const std::vector<ScoreBoardRow> rows = PackScoreBoardRows(names, deltas, totals);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].chair, 0);
    EXPECT_EQ(rows[0].y, 48);
    EXPECT_EQ(rows[0].lastDelta, -12);
    EXPECT_EQ(rows[1].chair, 2);
    EXPECT_EQ(rows[1].y, 80);
    EXPECT_EQ(rows[1].total, -3);
    EXPECT_EQ(rows[2].chair, 3);
    EXPECT_EQ(rows[2].y, 112);
    const std::string none[4];
    EXPECT_TRUE(PackScoreBoardRows(none, deltas, totals).empty());
}

struct CutCase
{
    const char* text;
    size_t n;
    const char* cut;
};

TEST(ScoreBoard, NamesAreCutBetweenCharacters)
{
    // The limit counts bytes and excludes the two-byte ellipsis A1 AD. One letter and four
    // double-byte characters take 9 bytes; a fifth would reach 11, so the cut falls at 9.
    const CutCase cases[] = {
        {"abcdefghij", 10, "abcdefghij"},
        {"abcdefghijk", 10, "abcdefghij\xA1\xAD"},
        // The eleventh byte ends a character: the cut falls before it.
        {"abcdefghi\xD6\xD0", 10, "abcdefghi\xA1\xAD"},
        {"\xD6\xD0\xCE\xC4\xD6\xD0\xCE\xC4\xD6\xD0x", 10, "\xD6\xD0\xCE\xC4\xD6\xD0\xCE\xC4\xD6\xD0\xA1\xAD"},
        {"ab\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0", 10, "ab\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0\xA1\xAD"},
        // A trail byte below 0x80 still belongs to its character.
        {"a\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40", 10, "a\x81\x40\x81\x40\x81\x40\x81\x40\xA1\xAD"},
        {"", 10, ""},
        {"abc", 0, "\xA1\xAD"},
    };
    for (const CutCase& c : cases)
        EXPECT_EQ(EllipsizeText(c.text, c.n), c.cut) << c.text;
    // A lead byte at the end of the text, with no trail byte, counts as one byte.
    EXPECT_EQ(GbkPrefixLength("a\xD6", 5), 2u);
}

TEST(ScoreBoard, OnlyAGameOverResultRepaints)
{
    const unsigned char over[8] = {0x00, 0x00, 0x08, 0x00};
    const unsigned char round[8] = {0x01, 0x00, 0x07, 0x00};
    EXPECT_TRUE(IsGameOverResult(over, 8));
    EXPECT_FALSE(IsGameOverResult(round, 8));
    // Three bytes are refused even though byte 2 lies within them.
    EXPECT_FALSE(IsGameOverResult(over, 3));
    EXPECT_FALSE(IsGameOverResult(nullptr, 8));
}
}
