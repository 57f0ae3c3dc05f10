/*
 * Checks that a posted-message record is matched on all three of its values and handed out a
 * single time, first on one thread and then with four threads competing.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/posted_records.h"

TEST(PostedRecords, OnlyWhatWasIssuedIsTakenAndOnlyOnce)
{
    CPostedRecords records;
    int block = 0;
    const auto address = reinterpret_cast<std::uintptr_t>(&block);
    records.Issue(2025, address, 8);
    struct Case
    {
        unsigned message;
        std::uintptr_t first;
        std::uintptr_t second;
    };
    // Another message, another pointer or another second word is not ours.
    for (const Case& c : {Case{2026, address, 8}, Case{2025, address + 1, 8}, Case{2025, address, 9},
                          Case{2025, 1, 0}, Case{2025, 0, 0}})
        EXPECT_FALSE(records.Take(c.message, c.first, c.second));
    // The five refused calls must leave the record in place, and IsIssued looks without taking, so
    // the Take that follows still succeeds.
    EXPECT_TRUE(records.IsIssued(2025, address, 8));
    EXPECT_TRUE(records.Take(2025, address, 8));
    EXPECT_FALSE(records.IsIssued(2025, address, 8));
    EXPECT_FALSE(records.Take(2025, address, 8));
}

TEST(PostedRecords, EachRecordGoesToOneTakerAmongManyThreads)
{
    CPostedRecords& records = CPostedRecords::Instance();
    const int count = 2000;
    for (int i = 1; i <= count; ++i)
        records.Issue(7, std::uintptr_t(i), 0);
    // Each thread counts in its own element, so the counters need no lock; they are added up after
    // the joins.
    std::vector<int> taken(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 1; i <= count; ++i)
                taken[size_t(t)] += records.Take(7, std::uintptr_t(i), 0) ? 1 : 0;
        });
    for (std::thread& thread : threads)
        thread.join();
    // Four threads make 8000 attempts on 2000 records. A record given out twice pushes the sum
    // above 2000, a lost one below.
    EXPECT_EQ(taken[0] + taken[1] + taken[2] + taken[3], count);
}
