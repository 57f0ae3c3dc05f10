// The records that rewrite rows: results, player updates, silver changes.
#include "framework/views/common/player_list_updates.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/le_int32.h"

namespace
{

// Builds a result record with the chair count at offset 8. All eight chairs are filled whatever
// the count says, so the count alone must limit what is read. Each array differs from chair to
// chair, so a value taken from the wrong place shows.
std::vector<unsigned char> Result(int32_t chairs)
{
    std::vector<unsigned char> r(1132, 0);
    PutInt32LE(&r[8], chairs);
    for (int c = 0; c < 8; ++c)
    {
        PutInt32LE(&r[160 + 4 * c], 100 * (c + 1));  // scores before
        PutInt32LE(&r[192 + 4 * c], 1000 * (c + 1)); // deposits before
        PutInt32LE(&r[288 + 4 * c], -7 - c);         // score deltas
        PutInt32LE(&r[320 + 4 * c], 50 + c);         // deposit deltas
        PutInt32LE(&r[384 + 4 * c], 3 + c);          // levels after
        std::string title = "等级" + std::to_string(c);
        std::memcpy(&r[416 + 16 * c], title.data(), title.size());
    }
    return r;
}

// For chair 2 the score is 300 before and -7 - 2 = -9 as the change, giving 291; silver is 3000 +
// 52 = 3052, and the level 3 + 2 = 5. Reading and applying are separate steps: ReadSeatScores only
// fills the list, and ApplySeatScore writes one seat.
TEST(PlayerListUpdates, SeatScoresAreBeforeSettlementPlusTheDeltas)
{
    std::vector<SeatScore> scores;
    std::string error;
    const std::vector<unsigned char> r = Result(4);
    ASSERT_TRUE(ReadSeatScores(r.data(), r.size(), {10, false}, 1, &scores, &error));
    ASSERT_EQ(scores.size(), 4u);
    EXPECT_EQ(scores[2].chair, 2);
    EXPECT_EQ(scores[2].score, 300 - 9);
    EXPECT_EQ(scores[2].silver, 3000 + 52);
    EXPECT_EQ(scores[2].levelIndex, 5);
    EXPECT_EQ(scores[2].levelName, "等级2");

    EnterTables t;
    t.seats[2].SetUserId(12);
    ApplySeatScore(&t, scores[2]);
    EXPECT_EQ(t.seats[2].GetScore(), 291);
    EXPECT_EQ(t.seats[2].GetSilver(), 3052);
    EXPECT_STREQ(t.seats[2].GetLevelName(), "等级2");
}

TEST(PlayerListUpdates, AHiddenTablePlayerGetsOnlyTheOwnChair)
{
    std::vector<SeatScore> scores;
    std::string error;
    const std::vector<unsigned char> r = Result(4);
    ASSERT_TRUE(ReadSeatScores(r.data(), r.size(), {10, true}, 3, &scores, &error));
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].chair, 3);
    // A count of 4 covers chairs 0 to 3, so chair 4 has no result. That is no error, but the list
    // must lose the entry left by the call before.
    ASSERT_TRUE(ReadSeatScores(r.data(), r.size(), {10, true}, 4, &scores, &error));
    EXPECT_TRUE(scores.empty());
}

// Counts of 9 and -1 do not fit arrays of eight chairs. The shortest record accepted is 560 bytes,
// so 559 fails and 560 passes below.
TEST(PlayerListUpdates, BadResultsAreRefused)
{
    std::vector<SeatScore> scores;
    std::string error;
    std::vector<unsigned char> r = Result(9);
    EXPECT_FALSE(ReadSeatScores(r.data(), r.size(), {10, false}, 0, &scores, &error));
    r = Result(-1);
    EXPECT_FALSE(ReadSeatScores(r.data(), r.size(), {10, false}, 0, &scores, &error));
    r = Result(8);
    EXPECT_FALSE(ReadSeatScores(r.data(), 559, {10, false}, 0, &scores, &error));
    EXPECT_FALSE(error.empty());
    // An unterminated title is cut at its field; huge numbers wrap, never trap.
    std::memset(&r[416], 'x', 16 * 8);
    // INT32_MAX + 1 wraps round to INT32_MIN.
    PutInt32LE(&r[160], INT32_MAX);
    PutInt32LE(&r[288], 1);
    ASSERT_TRUE(ReadSeatScores(r.data(), 560, {10, false}, 0, &scores, &error));
    EXPECT_EQ(scores[0].levelName, std::string(16, 'x'));
    EXPECT_EQ(scores[0].score, INT32_MIN);
}

// Builds a notice with the count at 0 and, after a 20-byte head, one 52-byte entry per user that
// starts with the user id.
std::vector<unsigned char> Updates(std::initializer_list<int32_t> users)
{
    std::vector<unsigned char> b(20 + 52 * users.size(), 0);
    PutInt32LE(&b[0], static_cast<int32_t>(users.size()));
    size_t i = 0;
    for (int32_t u : users)
        PutInt32LE(&b[20 + 52 * i++], u);
    return b;
}

// At an open table all users come back in the notice's order. At a hidden one the own chair serves
// as the index: entry 1 is user 10 and is taken, entry 0 is user 11 and is not, and entry 3 is
// past the count. The last two succeed with an empty list, while a body of 175 bytes for 20 + 3 *
// 52 = 176 is refused.
TEST(PlayerListUpdates, UsersOfAPlayersUpdatedNotice)
{
    std::vector<int32_t> users;
    std::string error;
    const std::vector<unsigned char> b = Updates({11, 10, 12});
    ASSERT_TRUE(PlayersUpdatedUsers(b.data(), b.size(), {10, false}, 1, &users, &error));
    EXPECT_EQ(users, (std::vector<int32_t>{11, 10, 12}));
    // Hidden table: the entry at the own chair, when it is the own one.
    ASSERT_TRUE(PlayersUpdatedUsers(b.data(), b.size(), {10, true}, 1, &users, &error));
    EXPECT_EQ(users, (std::vector<int32_t>{10}));
    ASSERT_TRUE(PlayersUpdatedUsers(b.data(), b.size(), {10, true}, 0, &users, &error));
    EXPECT_TRUE(users.empty());
    ASSERT_TRUE(PlayersUpdatedUsers(b.data(), b.size(), {10, true}, 3, &users, &error));
    EXPECT_TRUE(users.empty());
    // A count beyond the body.
    EXPECT_FALSE(PlayersUpdatedUsers(b.data(), b.size() - 1, {10, false}, 1, &users, &error));
}

// The user is at 0, the chair at 4 and the balance at 16, so a 19-byte body cuts the balance short
// and is refused. Chair 8 is refused as well, since seats end at 7.
TEST(PlayerListUpdates, SilverBalance)
{
    std::vector<unsigned char> b(20, 0);
    PutInt32LE(&b[0], 12);
    PutInt32LE(&b[4], 2);
    PutInt32LE(&b[16], 4500);
    SilverBalance s;
    std::string error;
    ASSERT_TRUE(ReadSilverBalance(b.data(), b.size(), &s, &error));
    EXPECT_EQ(s.userId, 12);
    EXPECT_EQ(s.chair, 2);
    EXPECT_EQ(s.balance, 4500);
    EXPECT_FALSE(ReadSilverBalance(b.data(), 19, &s, &error));
    PutInt32LE(&b[4], 8);
    EXPECT_FALSE(ReadSilverBalance(b.data(), b.size(), &s, &error));
}

}  // namespace
