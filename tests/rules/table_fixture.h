// A four-chair table on a manual clock and a fixed seed, with helpers to
// seat players and read records.
#pragma once

#include "rules/base_table.h"
#include "records/record_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

inline TableUserPtr MakeUser(int id, int score = 500, int deposit = 5000)
{
    auto user = std::make_shared<CTableUser>();
    user->userId = id;
    user->score = score;
    user->deposit = deposit;
    user->seedA = id % 7;
    user->seedB = id % 5;
    return user;
}

inline StartValues OpenStart()
{
    StartValues v;
    v.minScore = -1000000;
    v.maxScore = 1000000;
    v.userGameLimit = 1000000;
    v.tableGameLimit = 1000000;
    return v;
}

inline int32_t At(const std::vector<uint8_t>& record, size_t offset)
{
    return Get32(record.data() + offset);
}

// What a refused start must leave as a fresh table has it.
inline void ExpectNothingStarted(CBaseTable& t)
{
    EXPECT_EQ(t.GetGamesStarted(), 0);
    EXPECT_EQ(t.GetBaseScoreValue(), 0);
    EXPECT_EQ(t.GetBaseDepositValue(), 0);
    EXPECT_EQ(t.GetStartParam(SP_MIN_SCORE), 0);
    EXPECT_EQ(t.GetStartParam(SP_MAX_SCORE), 0);
    EXPECT_FALSE(t.IsWithinSecondsOfStart(60)) << "no start time taken";
    EXPECT_FALSE(t.GetStatus() & TS_PLAYING);
}

template <class Table>
struct TableHarness
{
    explicit TableHarness(uint64_t seed = 7) : random(seed)
    {
        table.SetTickSource(&clock);
        table.SetRandomSource(&random);
    }

    void SeatFour()
    {
        for (int chair = 0; chair < 4; ++chair)
            ASSERT_TRUE(table.SeatUser(chair, MakeUser(100 + chair)));
    }

    CManualTickSource clock{1000};
    CRandomSource random;
    Table table;
};
