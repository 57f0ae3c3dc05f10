/*
 * Exercises the hall client's decision code on plain values, with no window or socket involved.
 * The cases cover who may be removed on a quit notice, how signature requests are matched to
 * replies, how the wait bar's colours and spans are worked out, and where a joining watcher is
 * stored. The signature tests share one request list between a waiting thread and an answering
 * one, and the band tests pin exact integer results, so a change in rounding shows up here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "framework/app/common/player_quit_rule.h"
#include "framework/app/common/sign_requests.h"
#include "framework/app/common/wait_bar_bands.h"

namespace
{
// Packs red into the lowest byte, then green, then blue, the layout of a Windows COLORREF: Rgb(46,
// 70, 26) is 0x1A462E. The channels are not masked, so each must lie in 0..255 or it spills into
// its neighbour.
uint32_t Rgb(int r, int g, int b)
{
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
}
}

TEST(PlayerQuitRule, OnlyTheOwnTableFromTheHallWhileAutoClosing)
{
    // The baseline: a running game at table 5, hall window 0x3000, not watching. Each later row
    // changes one value against the first, so a wrong result points at a single condition.
    const PlayerQuitContext playing{1, 5, 0x3000, 0};
    struct Case
    {
        PlayerQuitNotice notice;
        PlayerQuitContext context;
        bool act;
        bool leave;
    } cases[] = {
        {{0x3000, 77, 5, 1}, playing, true, true},
        {{0x3004, 77, 5, 1}, playing, false, false},   // another window
        {{0x3000, 77, 6, 1}, playing, false, false},   // another table
        {{0x3000, 77, 5, 8}, playing, false, false},   // no such chair
        {{0x3000, 77, 5, -1}, playing, false, false},
        {{0x3000, 77, 5, 1}, {0, 5, 0x3000, 0}, false, false},   // the server aborted the game
        {{0x3000, 77, 5, 1}, {1, 5, 0x3000, 1}, true, false},    // watching
    };
    for (const Case& c : cases)
    {
        const PlayerQuitAction action = DecidePlayerQuit(c.notice, c.context);
        EXPECT_EQ(action.act, c.act);
        EXPECT_EQ(action.sendLeave, c.leave);
        if (action.sendLeave)
        {
            // On the departed user's behalf: his id and his chair.
            EXPECT_EQ(action.leaveUserId, 77);
            EXPECT_EQ(action.leaveChair, 1);
        }
    }
}

TEST(SignRequests, AnsweredInTimeGivesTheSignAndForgetsTheRequest)
{
    CSignRequestList list;
    // Zero is not a valid reference, so a caller can tell it from a real request.
    const uint32_t reference = list.Register(42);
    EXPECT_NE(reference, 0u);
    // The reply may come before or after Wait begins. The list has to hold a stored sign until
    // Wait collects it, and Wait is what removes the entry.
    std::thread hall([&] { EXPECT_EQ(list.Complete(reference, 42, "s1gn"), SIGN_STORED); });
    EXPECT_EQ(list.Wait(reference, 5000), "s1gn");
    hall.join();
    EXPECT_EQ(list.PendingCount(), 0u);
    // A second reply to the same reference does nothing.
    EXPECT_EQ(list.Complete(reference, 42, "again"), SIGN_UNKNOWN_REFERENCE);
}

TEST(SignRequests, WrongUserReleasesWithAnEmptySign)
{
    CSignRequestList list;
    const uint32_t reference = list.Register(42);
    // The reply for user 43 does not leave the request open for a better one: it ends the request
    // for user 42 with an empty sign, which Wait then returns and clears.
    EXPECT_EQ(list.Complete(reference, 43, "theirs"), SIGN_WRONG_USER);
    EXPECT_EQ(list.Wait(reference, 5000), "");
    EXPECT_EQ(list.PendingCount(), 0u);
}

TEST(SignRequests, LateOrUnknownReplyDoesNothing)
{
    CSignRequestList list;
    const uint32_t reference = list.Register(42);
    // Nobody answers, so Wait gives up after 20 ms and removes the entry itself. That removal is
    // why the reply below meets an unknown reference instead of being stored for no one.
    EXPECT_EQ(list.Wait(reference, 20), "");
    EXPECT_EQ(list.PendingCount(), 0u);
    EXPECT_EQ(list.Complete(reference, 42, "late"), SIGN_UNKNOWN_REFERENCE);
    EXPECT_EQ(list.Complete(reference + 100, 42, "never asked"), SIGN_UNKNOWN_REFERENCE);

    // A fresh reference for the same user keeps a late reply to the first request from being taken
    // for the second. After Cancel the entry is gone, and waiting on it yields an empty sign.
    const uint32_t second = list.Register(42);
    EXPECT_NE(second, reference);
    list.Cancel(second);
    EXPECT_EQ(list.PendingCount(), 0u);
    EXPECT_EQ(list.Wait(second, 5000), "");
}

TEST(SignRequests, OverlappingRequestsEachGetTheirOwnReply)
{
    CSignRequestList list;
    // Both requests are for user 42, so only the reference can tell them apart. The replies come
    // in reverse order, and the one for b has to stay stored while this thread is still waiting on
    // a.
    const uint32_t a = list.Register(42);
    const uint32_t b = list.Register(42);
    std::thread hall([&] {
        list.Complete(b, 42, "bee");
        list.Complete(a, 42, "ay");
    });
    EXPECT_EQ(list.Wait(a, 5000), "ay");
    EXPECT_EQ(list.Wait(b, 5000), "bee");
    hall.join();
}

TEST(WaitBarBands, DefaultColoursFadeFromTheThirdBand)
{
    uint32_t bands[WAIT_BAR_BANDS];
    ComputeWaitBarBands(Rgb(46, 70, 26), Rgb(115, 148, 66), bands);
    // Band 3 is exactly the first colour, and the bands on either side move towards the second by
    // a third of the difference, in whole numbers. Red steps by 69 / 3 = 23, green by 78 / 3 = 26,
    // blue by 40 / 3 = 13. Three steps of blue give 26 + 39 = 65, so band 0 misses the second
    // colour's 66 by one.
    const uint32_t expected[WAIT_BAR_BANDS] = {Rgb(115, 148, 65), Rgb(92, 122, 52), Rgb(69, 96, 39),
                                               Rgb(46, 70, 26),   Rgb(69, 96, 39),  Rgb(92, 122, 52)};
    for (int i = 0; i < WAIT_BAR_BANDS; ++i)
        EXPECT_EQ(bands[i], expected[i]) << i;

    // One turn moves each colour up by one band, and the last band's colour wraps round to band 0.
    RotateWaitBarBands(bands);
    EXPECT_EQ(bands[0], expected[5]);
    for (int i = 1; i < WAIT_BAR_BANDS; ++i)
        EXPECT_EQ(bands[i], expected[i - 1]) << i;
}

TEST(WaitBarBands, StepsStopAtTheSecondColour)
{
    uint32_t bands[WAIT_BAR_BANDS];
    // Equal colours give steps of zero, so the bar is one flat colour.
    ComputeWaitBarBands(Rgb(9, 9, 9), Rgb(9, 9, 9), bands);
    for (uint32_t band : bands)
        EXPECT_EQ(band, Rgb(9, 9, 9));
    // Steps of 1 in red, 0 in green, -1 in blue.
    ComputeWaitBarBands(Rgb(5, 7, 0), Rgb(0, 7, 5), bands);
    // 5 / 3 truncates to 1, so three steps take red from 5 to 2 and blue from 0 to 3. Band 5 is
    // only two steps away from the first colour: 3 and 2.
    EXPECT_EQ(bands[0], Rgb(2, 7, 3));
    EXPECT_EQ(bands[5], Rgb(3, 7, 2));
    ComputeWaitBarBands(Rgb(200, 0, 0), Rgb(0, 0, 0), bands);
    // 200 / 3 is 66, and three steps take off 198. The remainder of 2 stays, and the channel never
    // drops below zero.
    EXPECT_EQ(bands[0], Rgb(2, 0, 0));
}

TEST(WaitBarBands, LastBandTakesTheRemainder)
{
    int left = 0;
    int right = 0;
    // 200 / 6 gives bands 33 wide. Neighbours share an edge, band 4 ending at 165 where band 5
    // starts, and band 5 runs to the full 200, 35 wide, so no strip at the right is left
    // unpainted.
    WaitBarBandSpan(0, 0, 200, &left, &right);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 33);
    WaitBarBandSpan(4, 0, 200, &left, &right);
    EXPECT_EQ(left, 132);
    EXPECT_EQ(right, 165);
    WaitBarBandSpan(5, 0, 200, &left, &right);
    EXPECT_EQ(left, 165);
    EXPECT_EQ(right, 200);
}

#include <memory>

#include "framework/app/common/hall_watchers.h"

TEST(HallWatchers, JoinedWatcherTakesTheFirstFreeSlotUntilTheTableIsFull)
{
    std::unique_ptr<EnterTables> tables(new EnterTables());
    // Slots 0 and 2 are taken, so the gap at 1 has to be found; appending after the last watcher
    // would give 3.
    tables->watchers[0].SetUserId(5);
    tables->watchers[2].SetUserId(6);
    PlayerEntry entry;
    entry.SetUserId(77);
    // The name field starts at byte 20 and is filled to its end. The stored copy must give up its
    // last character for a terminator, hence the length of PLAYER_NAME_SIZE - 1 below.
    std::memset(entry.m_bytes + 20, 'n', PLAYER_NAME_SIZE);   // a name without its terminator
    EXPECT_EQ(AddJoinedWatcher(tables.get(), entry.m_bytes, PLAYER_ENTRY_SIZE), 1);
    EXPECT_EQ(tables->watchers[1].GetUserId(), 77);
    EXPECT_EQ(std::strlen(tables->watchers[1].GetName()), size_t(PLAYER_NAME_SIZE - 1));
    // An entry one byte short is refused, and so is a full-sized one whose user id was never set.
    EXPECT_EQ(AddJoinedWatcher(tables.get(), entry.m_bytes, PLAYER_ENTRY_SIZE - 1), -1);
    PlayerEntry nobody;
    EXPECT_EQ(AddJoinedWatcher(tables.get(), nobody.m_bytes, PLAYER_ENTRY_SIZE), -1);

    // Fills the whole table, overwriting the 77 stored above, so the refusal below can only come
    // from the lack of a free slot. The last slot must keep its watcher.
    for (int i = 0; i < MAX_WATCHERS; ++i)
        tables->watchers[i].SetUserId(100 + i);
    EXPECT_EQ(AddJoinedWatcher(tables.get(), entry.m_bytes, PLAYER_ENTRY_SIZE), -1);
    EXPECT_EQ(tables->watchers[MAX_WATCHERS - 1].GetUserId(), 100 + MAX_WATCHERS - 1);
}
