/*
 * Checks the plain table through its public calls: seating and watchers, teams and turn order, the
 * rules and effects of a start, turn timing, and the byte records the table fills. A fresh harness
 * per test or case supplies a manual clock that starts at tick 1000 and a seeded random source, so
 * ages can be stated exactly. A start needs all four chairs taken, so tests that play seat their
 * users first. Records are read back with At at named offsets, often from buffers holding filler
 * bytes, so that a field left unwritten or a write past the end shows up.
 */
#include "table_fixture.h"

#include "support/hex_id.h"

#include <cstring>
#include <string>

namespace {

using Harness = TableHarness<CBaseTable>;

// The next chair is one lower and the previous one higher, both wrapping at four: 0 is followed by
// 3, and 3 is preceded by 0. Anything that walks the table in turn order depends on this
// direction.
TEST(BaseTable, TurnOrderMovesToTheLowerChair)
{
    Harness h;
    CBaseTable& t = h.table;
    int chair = 0;
    const int expected[] = {3, 2, 1, 0};
    for (int next : expected)
    {
        chair = t.GetNextChair(chair);
        EXPECT_EQ(chair, next);
    }
    EXPECT_EQ(t.GetPrevChair(3), 0);
    EXPECT_EQ(t.GetPrevChair(0), 1);
    EXPECT_EQ(t.IsValidChair(4), 0);
    EXPECT_EQ(t.IsValidChair(-1), 0);
}

TEST(BaseTable, SeatsWatchersAndRemoval)
{
    Harness h;
    CBaseTable& t = h.table;
    h.SeatFour();
    EXPECT_FALSE(t.SeatUser(1, MakeUser(999)));        // seat taken
    EXPECT_FALSE(t.SeatUser(2, MakeUser(101)));        // user already here
    // User 998 is new and nobody sits on chair 8, so only the chair number can cause this refusal.
    EXPECT_FALSE(t.SeatUser(8, MakeUser(998)));
    ASSERT_TRUE(t.AddWatcher(2, MakeUser(200)));
    ASSERT_TRUE(t.AddWatcher(2, MakeUser(201)));
    EXPECT_EQ(t.IsPlayer(101), 1);
    EXPECT_EQ(t.IsWatcher(200), 1);
    // Players and watchers are looked up apart: 101 is at the table, yet both watcher lookups find
    // nothing for it.
    EXPECT_EQ(t.IsWatcher(101), 0);
    EXPECT_EQ(t.GetWatcher(101), nullptr);
    EXPECT_EQ(t.CountSeatedPlayers(), 4);

    // Removing a watcher named with the wrong chair still cleans every map.
    t.RemoveWatcher(200, 0);
    EXPECT_EQ(t.IsWatcher(200), 0);
    // Chair 2 had watchers 200 and 201. The call named chair 0, yet the count of chair 2 drops
    // from two to one.
    EXPECT_EQ(t.GetWatcherCount(2), 1);

    // A player is never deleted through the watcher path.
    t.RemoveWatcher(101, 1);
    EXPECT_EQ(t.IsPlayer(101), 1);
    EXPECT_NE(t.GetSeatUser(1), nullptr);

    // Without the delete flag a user stays, it only leaves the watcher maps.
    t.RemoveUser(201, 0);
    // The two views differ here on purpose: IsWatcher still answers 1 for the user that stayed,
    // while the count for chair 2 has already gone to 0. The second call, with the flag set,
    // removes the user as well.
    EXPECT_EQ(t.IsWatcher(201), 1);
    EXPECT_EQ(t.GetWatcherCount(2), 0);
    t.RemoveUser(201, 1);
    // The four players are still here, so removing the last watcher does not empty the table.
    EXPECT_EQ(t.HasUsers(), 1);
    EXPECT_EQ(t.IsWatcher(201), 0);

    // A caller keeping its reference keeps the user alive after removal.
    TableUserPtr kept = MakeUser(300);
    // User 100 still holds chair 0, so the first attempt fails. RemovePlayer answers the chair it
    // freed, here 0, after which the same call succeeds.
    ASSERT_FALSE(t.SeatUser(0, kept));
    EXPECT_EQ(t.RemovePlayer(100, 0), 0);
    ASSERT_TRUE(t.SeatUser(0, kept));
    EXPECT_EQ(t.RemovePlayer(300, 0), 0);
    EXPECT_EQ(kept->userId, 300);
    EXPECT_EQ(t.GetSeatUser(0), nullptr);
    EXPECT_EQ(t.GetChairStatus(0), 0);
    // User 300 no longer has a seat. The answer has to be NO_CHAIR, because 0 would name a real
    // chair.
    EXPECT_EQ(t.RemovePlayer(300, 1), NO_CHAIR);
    EXPECT_EQ(t.CountSeatedPlayers(), 3);

    t.ResetAll();
    EXPECT_EQ(t.HasUsers(), 0);
    EXPECT_EQ(t.CountSeatedPlayers(), 0);
}

TEST(BaseTable, TeamsAfterAssignment)
{
    Harness h;
    CBaseTable& t = h.table;
    // No user is seated in this test: teams belong to chairs, and there are none until AssignTeams
    // gives each of the four chairs its own, numbered like the chair.
    EXPECT_EQ(t.CountTeams(), 0);
    EXPECT_EQ(t.AssignTeams(), 4);
    EXPECT_EQ(t.CountTeams(), 4);
    EXPECT_EQ(t.CountChairsInTeam(2), 1);
    EXPECT_EQ(t.CountChairsNotInTeam(2), 3);
    // The search never answers the chair it starts from. Chair 0 is alone in team 0, so there is
    // no next one.
    EXPECT_EQ(t.NextChairInTeam(0, 0), NO_CHAIR);
    EXPECT_EQ(t.NextChairInTeam(0, 2), 2);
    // The walk follows turn order, so the first chair after 0 outside team 0 is 3, not 1.
    EXPECT_EQ(t.NextChairNotInTeam(0, 0), 3);
    EXPECT_EQ(t.GetPairScore(1, 1, 7), -7);
    EXPECT_EQ(t.GetPairScore(1, 2, 7), 1);
}

// One refused start: which rule is broken and where, then the code and chair StartGame must
// report. The table's own game limit belongs to no chair, so that case expects NO_CHAIR.
struct StartCase
{
    const char* name;
    int emptyChair;          // -1: all seated
    int lowChair;            // chair given a low score / deposit / many games
    int what;                // 0 deposit, 1 low score, 2 high score, 3 user games, 4 table games
    int code;
    int chair;
};

// Starts from values that pass every rule and breaks one per case. Apart from the code and the
// chair, the table must look unstarted, so a start that stored values before its last check would
// fail here.
TEST(BaseTable, StartChecksInTheirOrderChangeNothingWhenRefused)
{
    const StartCase cases[] = {
        {"empty chair", 2, -1, -1, ERR_START_EMPTY_CHAIR, 2},
        {"deposit low", -1, 3, 0, ERR_START_DEPOSIT_LOW, 3},
        {"score low", -1, 1, 1, ERR_START_SCORE_LOW, 1},
        {"score high", -1, 2, 2, ERR_START_SCORE_HIGH, 2},
        {"user games", -1, 0, 3, ERR_START_USER_GAMES, 0},
        {"table games", -1, -1, 4, ERR_START_TABLE_GAMES, NO_CHAIR},
    };
    for (const StartCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Harness h;
        CBaseTable& t = h.table;
        for (int chair = 0; chair < 4; ++chair)
        {
            if (chair == c.emptyChair)
                continue;
            TableUserPtr user = MakeUser(100 + chair, 500, 5000);
            // A known count lets the last loop see whether a refused start raised it to 6.
            user->games = 5;
            ASSERT_TRUE(t.SeatUser(chair, user));
            t.SetChairFlags(chair, CF_DEPOSIT_PLAY);
        }
        StartValues v = OpenStart();
        // These limits accept the default user: deposit 5000 against 1000, score 500 within 0 to
        // 10000, and 5 games against 10. The cases below step over one of them, by a single point
        // for the scores: -1 and 10001.
        v.minDeposit = 1000;
        v.minScore = 0;
        v.maxScore = 10000;
        v.userGameLimit = 10;
        v.tableGameLimit = 10;
        v.baseScoreArg = 3;
        v.feeMode = 6;
        if (c.what == 0)
            t.GetSeatUser(c.lowChair)->deposit = 10;
        if (c.what == 1)
            t.GetSeatUser(c.lowChair)->score = -1;
        if (c.what == 2)
            t.GetSeatUser(c.lowChair)->score = 10001;
        // Reaching the limit is enough to be refused: 10 games played against a limit of 10.
        if (c.what == 3)
            t.GetSeatUser(c.lowChair)->games = 10;
        // A limit of 0 refuses even a table that has not started a game, by the same
        // reached-is-refused rule.
        if (c.what == 4)
            v.tableGameLimit = 0;
        // The low-score chair also fails the high-score rule later: the first rule decides.
        if (c.what == 1)
            t.GetSeatUser(3)->score = 20000;

        // 77 is no chair of this table, so the check below shows that StartGame wrote the chair
        // itself.
        int chair = 77;
        EXPECT_EQ(t.StartGame(&chair, v), c.code);
        EXPECT_EQ(chair, c.chair);
        ExpectNothingStarted(t);
        for (int s = 0; s < 4; ++s)
        {
            // In the empty chair case seat 2 has no user, and GetSeatUser answers null for it.
            if (CTableUser* user = t.GetSeatUser(s))
            {
                // The chair of the user games case was set to 10 above and must still have 10; the
                // other users keep their 5.
                EXPECT_EQ(user->games, c.what == 3 && s == c.lowChair ? 10 : 5);
            }
        }
    }
}

TEST(BaseTable, StartRunsTheGameSteps)
{
    Harness h;
    CBaseTable& t = h.table;
    h.SeatFour();
    int chair = 0;
    StartValues v = OpenStart();
    v.baseScoreArg = 0;   // the level value of the lowest score (500 -> level 6 -> 12)
    ASSERT_EQ(t.StartGame(&chair, v), START_OK);
    // An accepted start names no chair and overwrites the 0 passed in.
    EXPECT_EQ(chair, NO_CHAIR);
    EXPECT_EQ(t.GetGamesStarted(), 1);
    EXPECT_EQ(t.GetSetNumber(), 1);
    EXPECT_EQ(t.GetBaseScoreValue(), 12);
    EXPECT_EQ(t.IsPlaying(), 1);
    // The banker has the first turn.
    EXPECT_EQ(t.GetCurrentChair(), t.GetBanker());
    EXPECT_EQ(t.CountTeams(), 4);
    EXPECT_EQ(t.GetSeatUser(2)->games, 1);
    // A game id of 30 lower-case hexadecimal digits.
    const std::string id = t.GetGameId();
    EXPECT_EQ(id.size(), size_t(HEX_ID_LENGTH));
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    // The lock is the callers' to take: no operation holds it.
    ASSERT_TRUE(t.GetLock().try_lock());
    t.GetLock().unlock();
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_GE(t.GetDie(i), 1);
        EXPECT_LE(t.GetDie(i), 6);
    }
    EXPECT_EQ(t.IsChairRecentlyOffline(1, 60), 0);

    // Marked ready during the game so that EndRound has a mark to clear. The seated bit of the
    // same status must survive.
    t.SetChairReady(0);
    // Bytes 4 to 7 hold a little-endian integer: 34 12 00 00 reads as 0x1234. EndRound keeps it,
    // and the snapshot below shows it as the extra flags.
    uint8_t result[8] = {0, 0, 0, 0, 0x34, 0x12, 0, 0};
    EXPECT_EQ(t.EndRound(result, sizeof result), 1);
    EXPECT_EQ(t.GetStatus(), 0);
    EXPECT_EQ(t.GetCurrentChair(), NO_CHAIR);
    EXPECT_EQ(t.GetChairStatus(0), CHAIR_SEATED);   // no longer ready, still seated
    // Ending a round clears the status and the turn but not the count of games started.
    EXPECT_EQ(t.GetGamesStarted(), 1);
    std::vector<uint8_t> snap(SNAPSHOT_BASE_SIZE);
    ASSERT_EQ(t.FillTableSnapshot(snap.data(), int(snap.size()), 0, 0), SNAPSHOT_BASE_SIZE);
    EXPECT_EQ(At(snap, SNAP_EXTRA_FLAGS), 0x1234);
}

// The base is baseDepositArg times the largest power of two not above the lowest deposit divided
// by 100. For 5000 that is 50, so 32, and 50 * 32 = 1600; 199 gives 1 and 200 gives 2, hence 50
// and 100. With feeMode 0 the cap of 1000 cuts 1600 down. In the last case the cap raises it: with
// feeMode 8 and a lowest deposit of 5000, above the cap of 4000, the base becomes 4000 itself.
TEST(BaseTable, BaseDepositFollowsTheLowestDeposit)
{
    struct Case
    {
        int lowest, feeMode, cap, base;
    };
    const Case cases[] = {
        {5000, 6, 0, 50 * 32},     // 50 -> 2^5
        {0, 6, 0, 50},             // below 100 counts as 100
        {199, 6, 0, 50},
        {200, 6, 0, 100},
        {5000, 0, 1000, 1000},     // capped
        {500, 8, 1000, 200},       // lowest deposit below the cap: no cap
        {5000, 8, 4000, 4000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.lowest);
        Harness h;
        CBaseTable& t = h.table;
        for (int chair = 0; chair < 4; ++chair)
        {
            // Only chair 2 has the lowest deposit. Taking another chair's 9000 would give 90, so
            // 64, and a base of 3200, which no case expects.
            ASSERT_TRUE(t.SeatUser(chair, MakeUser(100 + chair, 500, chair == 2 ? c.lowest : 9000)));
            t.SetChairFlags(chair, CF_DEPOSIT_PLAY);
        }
        StartValues v = OpenStart();
        v.baseDepositArg = 50;
        v.feeMode = c.feeMode;
        v.depositCap = c.cap;
        int chair;
        ASSERT_EQ(t.StartGame(&chair, v), START_OK);
        EXPECT_EQ(t.GetBaseDepositValue(), c.base);
        EXPECT_EQ(t.IsScoreOnlyRound(), 0);
    }
}

TEST(BaseTable, TurnTimeIsChargedToTheChairThatHadTheTurn)
{
    Harness h;
    CBaseTable& t = h.table;
    t.SetCurrentChair(2);
    h.clock.Advance(1500);
    // Naming the current chair again must not restart its turn, or the first 1500 ms would be lost
    // and the total would be 500 instead of 2000.
    t.SetCurrentChair(2);   // already current: nothing
    h.clock.Advance(500);
    t.SetCurrentChair(1);
    EXPECT_EQ(t.GetTimeUsed(2), 2000);
    EXPECT_EQ(t.GetTimeUsed(1), 0);
    h.clock.Advance(31000);
    // The turn of chair 1 is 31 seconds old. A limit of 30 answers the current chair, 1, for both
    // arguments; a limit of 40 has not run out, and the argument 3 comes back.
    EXPECT_EQ(t.CheckTurnTimeout(1, 30), 1);
    EXPECT_EQ(t.CheckTurnTimeout(3, 30), 1);
    EXPECT_EQ(t.CheckTurnTimeout(3, 40), 3);

    // Ticks wrap: an age across the wrap is still small.
    h.clock.Set(0xFFFFFF00u);
    t.SetCurrentChair(0);
    h.clock.Set(0x100u);
    t.SetCurrentChair(3);
    // There are 0x100 ticks up to the wrap and 0x100 after it, 0x200 in all. The age has to be an
    // unsigned 32-bit difference; comparing the two ticks directly would put the later one first.
    EXPECT_EQ(t.GetTimeUsed(0), 0x200);
}

TEST(BaseTable, OfflineChairsAreRecentOnlyOnANewGatedTable)
{
    Harness h;
    CBaseTable& t = h.table;
    t.SetOfflineTick(1, h.clock.GetTickCount());
    h.clock.Advance(5000);
    EXPECT_EQ(t.IsChairRecentlyOffline(1, 10), 0);   // gate off
    t.SetFlagSummary(SUM_OFFLINE_GATE, 1);
    EXPECT_EQ(t.IsChairRecentlyOffline(1, 10), 1);
    // The age is exactly 5000 ms, so the limit is exclusive: at 5 full seconds the chair is no
    // longer recent.
    EXPECT_EQ(t.IsChairRecentlyOffline(1, 5), 0);
    // Chair 2 was given no offline tick. Even counted from tick 0 its age would be just 6 seconds,
    // so a chair without a tick must be told apart from a recent one.
    EXPECT_EQ(t.IsChairRecentlyOffline(2, 10), 0);
}

// Gives nearly every field a value of its own, so that a shifted offset reads a wrong number. The
// chair values are set before the start and read after it, which also shows that StartGame leaves
// them alone.
TEST(BaseTable, StartInfoAndSnapshotAtTheirOffsets)
{
    Harness h;
    CBaseTable& t = h.table;
    h.SeatFour();
    t.SetChairReady(1);
    // Chair 9 does not exist; the call must pass without effect.
    t.SetChairReady(9);
    t.SetChairFlags(0, 0x4000 | 4);
    t.SetChairWord(WORD_W3, 2, 33);
    t.SetChairWord(WORD_W4, 3, 44);
    t.SetChairWord(WORD_W0, 1, 11);
    t.SetChairFlags2(3, CF2_HIDE_LEVEL_TITLES);
    t.SetPointsWon(2, 25);
    t.SetResultUnits(3, -2);
    int chair;
    StartValues v = OpenStart();
    v.baseScoreArg = 9;
    v.baseDepositArg = 50;
    v.minDeposit = 60;
    v.feeBase = 70;
    v.lossCap = 80;
    v.feePercent = 90;
    ASSERT_EQ(t.StartGame(&chair, v), START_OK);
    h.clock.Advance(700);

    // Eight bytes more than the record needs, all filler, so that both skipped fields and an
    // overrun are visible.
    std::vector<uint8_t> start(START_INFO_SIZE + 8, 0xAB);
    // One byte too few is refused with 0; a buffer that is large enough gets the record size back,
    // not the buffer size.
    EXPECT_EQ(t.FillStartInfo(start.data(), START_INFO_SIZE - 1), 0);
    ASSERT_EQ(t.FillStartInfo(start.data(), int(start.size())), START_INFO_SIZE);
    EXPECT_EQ(At(start, START_INFO_TABLE_ID), -1);
    EXPECT_EQ(At(start, START_INFO_TABLE_VALUE), -1);
    EXPECT_EQ(At(start, START_INFO_CHAIR_COUNT), 4);
    EXPECT_EQ(At(start, START_INFO_BASE_SCORE), 9);
    // Chair arrays hold one 4-byte integer per chair: +4 is chair 1, +8 is chair 2, and +16 is
    // chair 4, which this table does not have.
    EXPECT_EQ(At(start, START_INFO_CHAIR_STATUS + 4), CHAIR_SEATED | CHAIR_READY);
    EXPECT_EQ(At(start, START_INFO_CHAIR_STATUS + 8), CHAIR_SEATED);
    EXPECT_EQ(At(start, START_INFO_CHAIR_STATUS + 16), 0);
    EXPECT_EQ(At(start, START_INFO_GAMES_STARTED), 1);
    EXPECT_EQ(At(start, START_INFO_EXTRA), 120);
    // The rest of the record must be written as zeros, since the buffer came in full of 0xAB.
    for (int off = 60; off < START_INFO_SIZE; off += 4)
        EXPECT_EQ(At(start, off), 0) << off;
    EXPECT_EQ(start[START_INFO_SIZE], 0xAB);   // nothing past the record

    std::vector<uint8_t> snap(SNAPSHOT_BASE_SIZE, 0xCD);
    EXPECT_EQ(t.FillTableSnapshot(snap.data(), SNAPSHOT_BASE_SIZE - 4, 0, 0), 0);
    ASSERT_EQ(t.FillTableSnapshot(snap.data(), SNAPSHOT_BASE_SIZE, 0, 0), SNAPSHOT_BASE_SIZE);
    EXPECT_EQ(At(snap, SNAP_TABLE_VALUE), -1);
    EXPECT_EQ(At(snap, SNAP_LEVEL_SCALE), 1);
    EXPECT_EQ(At(snap, SNAP_CHAIR_COUNT), 4);
    EXPECT_EQ(At(snap, SNAP_OPTIONS), 0);
    EXPECT_EQ(At(snap, SNAP_COUNTER_LIMIT), 3);
    EXPECT_EQ(At(snap, SNAP_WORD_W0 + 4), 11);
    EXPECT_EQ(At(snap, SNAP_CHAIR_FLAGS), 0x4004);
    EXPECT_EQ(At(snap, SNAP_SUMMARIES + 4), 0);            // not every chair plays for deposits
    EXPECT_EQ(At(snap, SNAP_START_PARAMS), 50);
    // The start parameters lie one after another, so +16 is the fifth, feePercent.
    EXPECT_EQ(At(snap, SNAP_START_PARAMS + 16), 90);
    EXPECT_EQ(At(snap, 116), 0);
    EXPECT_EQ(At(snap, SNAP_SET_NUMBER), 1);
    EXPECT_EQ(At(snap, SNAP_GAMES_STARTED), 1);
    EXPECT_EQ(At(snap, SNAP_BANKER), t.GetBanker());
    EXPECT_EQ(At(snap, SNAP_TEAMS + 12), 3);
    // A chair beyond the four belongs to no team and reads -1, since 0 would be a real team.
    EXPECT_EQ(At(snap, SNAP_TEAMS + 16), -1);
    EXPECT_EQ(At(snap, SNAP_DICE), t.GetDie(0));
    EXPECT_EQ(At(snap, SNAP_DICE + 12), t.GetDie(3));
    EXPECT_EQ(At(snap, SNAP_STATUS), TS_PLAYING);
    EXPECT_EQ(At(snap, SNAP_CURRENT_CHAIR), t.GetBanker());
    EXPECT_EQ(At(snap, SNAP_WORD_W3 + 8), 33);
    EXPECT_EQ(At(snap, SNAP_WORD_W4 + 12), 44);
    EXPECT_EQ(At(snap, SNAP_CHAIR_STATUS + 4), CHAIR_SEATED | CHAIR_READY);
    EXPECT_EQ(At(snap, SNAP_BASE_SCORE), 9);
    EXPECT_EQ(At(snap, SNAP_POINTS_WON + 8), 25);
    EXPECT_EQ(At(snap, SNAP_RESULT_UNITS + 12), -2);
    // The banker's turn began with the start, 700 ms ago on the manual clock.
    EXPECT_EQ(At(snap, SNAP_TURN_AGE), 700);
    // Only chair 3 carries the flag, yet the mark is set in a snapshot filled for chair 0.
    EXPECT_EQ(At(snap, SNAP_LEVEL_NAMES_HIDDEN), 1);
    for (int off = 436; off < SNAPSHOT_BASE_SIZE; off += 4)
        EXPECT_EQ(At(snap, off), 0) << off;
}

// The list is refused while a chair is empty or the buffer is one byte short. Success is 1 here,
// not a size as with the other records.
TEST(BaseTable, SeatListNeedsEverySeatedChair)
{
    Harness h;
    CBaseTable& t = h.table;
    LevelNameMap names;
    LevelNameEntry entry;
    std::strcpy(entry.title, "新手");
    names[3] = entry;
    std::vector<uint8_t> out(SEAT_LIST_FIRST + SEAT_LIST_ENTRY * 4, 0);
    for (int chair = 0; chair < 3; ++chair)
        t.SeatUser(chair, MakeUser(100 + chair));
    EXPECT_EQ(t.FillSeatList(out.data(), int(out.size()), names), 0);
    TableUserPtr last = MakeUser(103);
    last->level = 3;
    t.SeatUser(3, last);
    EXPECT_EQ(t.FillSeatList(out.data(), int(out.size()) - 1, names), 0);
    ASSERT_EQ(t.FillSeatList(out.data(), int(out.size()), names), 1);
    EXPECT_EQ(At(out, 0), 4);
    const size_t e3 = SEAT_LIST_FIRST + SEAT_LIST_ENTRY * 3;
    EXPECT_EQ(At(out, e3), 103);
    EXPECT_EQ(At(out, e3 + 4), 3);
    EXPECT_EQ(At(out, e3 + 16), 3);
    // The title comes from the name map by the user's level: last has level 3, and names[3] was
    // filled above.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&out[e3 + 20])), "新手");
}

// Chair 7 has a name of its own although the table seats four. Indexes 9 and -1 get the fallback
// and are not used to read the names.
TEST(BaseTable, DefaultNames)
{
    CBaseTable t;
    EXPECT_STREQ(t.GetDefaultPlayerName(0), "游戏玩家【甲】");
    EXPECT_STREQ(t.GetDefaultPlayerName(7), "游戏玩家【辛】");
    EXPECT_STREQ(t.GetDefaultPlayerName(9), "游戏玩家【-】");
    EXPECT_STREQ(t.GetDefaultPlayerName(-1), "游戏玩家【-】");
}

// Builds a zeroed record with a count and user ids. Count and size are given separately, so a test
// can claim more entries than the bytes hold.
std::vector<uint8_t> AssignmentRecord(int count, const std::vector<int>& ids, size_t size)
{
    std::vector<uint8_t> record(size, 0);
    CRecordWriter w(record.data(), record.size());
    w.Put32(ASSIGN_COUNT, count);
    for (size_t i = 0; i < ids.size(); ++i)
        w.Put32(ASSIGN_USER_IDS + 4 * i, ids[i]);
    return record;
}

TEST(BaseTable, TestPlayersStayInsideTheirRecord)
{
    Harness h;
    CBaseTable& t = h.table;
    // The count claims 8 entries, the record holds two: nothing past its end.
    std::vector<uint8_t> record = AssignmentRecord(8, {11, 12, 13, 14}, ASSIGN_HEAD_SIZE + 2 * PLAYER_INFO_SIZE);
    // Two entries fit, and chair 0 is the caller's own, so one player is made.
    EXPECT_EQ(t.MakeTestPlayers(record.data(), int(record.size()), 0), 1);
    const size_t e1 = ASSIGN_HEAD_SIZE + PLAYER_INFO_SIZE;
    EXPECT_EQ(At(record, e1 + PI_SILVER), 1000);
    EXPECT_EQ(At(record, e1 + PI_SCORE), 100);
    EXPECT_EQ(At(record, e1 + PI_LEVEL), 4);
    EXPECT_STREQ(reinterpret_cast<const char*>(&record[e1 + PI_NAME]), "游戏玩家【乙】");
    EXPECT_EQ(At(record, ASSIGN_HEAD_SIZE + PI_SILVER), 0);   // own chair untouched
    // The portrait is drawn at random, so only its range, 0 to 106, can be checked.
    int portrait = At(record, e1 + PI_PORTRAIT);
    EXPECT_GE(portrait, 0);
    EXPECT_LT(portrait, 107);
}

TEST(BaseTable, EnterRecordListsEverySeatPastAnEmptyOne)
{
    Harness h;
    CBaseTable& t = h.table;
    t.SeatUser(0, MakeUser(50));
    t.SeatUser(2, MakeUser(52));
    t.SeatUser(3, MakeUser(53));
    std::vector<uint8_t> assign = AssignmentRecord(4, {50, 0, 52, 53}, ASSIGN_HEAD_SIZE + 4 * PLAYER_INFO_SIZE);
    // This must run before the enter record is made: it chooses the portraits, and the loop below
    // expects the same ones there.
    t.MakeTestPlayers(assign.data(), int(assign.size()), 0);

    // Holds the head and exactly three entries, the number of seated users.
    std::vector<uint8_t> out(ENTER_HEAD_SIZE + 3 * PLAYER_INFO_SIZE, 0xEE);
    t.MakeTestEnterRecord(out.data(), int(out.size()), 5, 17, 0, 0);
    EXPECT_EQ(At(out, ENTER_VALUE), 5);
    EXPECT_EQ(At(out, ENTER_TABLE), 17);
    EXPECT_EQ(At(out, ENTER_SEATED), 3);
    EXPECT_EQ(At(out, ENTER_CHAIR_STATUS + 8), CHAIR_SEATED);
    // Entries are packed in chair order without gaps: entry 1 describes chair 2, since chair 1 is
    // empty. A fill that stopped at the gap would list user 50 alone.
    const int chairs[] = {0, 2, 3};
    for (int k = 0; k < 3; ++k)
    {
        const size_t at = ENTER_HEAD_SIZE + PLAYER_INFO_SIZE * k;
        EXPECT_EQ(At(out, at + PI_USER_ID), 50 + chairs[k]);
        EXPECT_EQ(At(out, at + PI_CHAIR), chairs[k]);
        EXPECT_EQ(At(out, at + PI_TABLE), 17);
        EXPECT_EQ(At(out, at + PI_PORTRAIT), At(assign, ASSIGN_HEAD_SIZE + PLAYER_INFO_SIZE * chairs[k] + PI_PORTRAIT));
    }

    // A record too small for every seat lists only what fits and says so.
    // (The game's table record is appended only when it fits too.)
    std::vector<uint8_t> small(ENTER_HEAD_SIZE + PLAYER_INFO_SIZE + 10);
    t.MakeTestEnterRecord(small.data(), int(small.size()), 5, 17, 0, 0);
    // Three users are seated but one entry fits, so the count gives the entries written, not the
    // seats taken.
    EXPECT_EQ(At(small, ENTER_SEATED), 1);
}

// A game's table record behind the players, to see it appended only whole.
class CInfoTable : public CBaseTable
{
public:
    int GetGameTableInfoSize() override { return 16; }
    int FillGameTableInfo(uint8_t* out, int size, int, int) override
    {
        // Fills each byte alike, so an integer read anywhere inside gives 0x5A5A5A5A.
        std::memset(out, 0x5A, size_t(size));
        return size;
    }
};

TEST(BaseTable, EnterRecordAppendsTheTableRecordOnlyWhenItFits)
{
    TableHarness<CInfoTable> h;
    CInfoTable& t = h.table;
    t.SeatUser(1, MakeUser(61));
    std::vector<uint8_t> assign = AssignmentRecord(4, {0, 61}, ASSIGN_HEAD_SIZE + 4 * PLAYER_INFO_SIZE);
    t.MakeTestPlayers(assign.data(), int(assign.size()), 1);
    // With one user seated, the game's record begins right behind the first player entry.
    const size_t tail = ENTER_HEAD_SIZE + PLAYER_INFO_SIZE;

    std::vector<uint8_t> whole(tail + 16);
    t.MakeTestEnterRecord(whole.data(), int(whole.size()), 0, 3, 1, 0);
    EXPECT_EQ(At(whole, ENTER_SEATED), 1);
    EXPECT_EQ(At(whole, tail), 0x5A5A5A5A);
    EXPECT_EQ(whole.back(), 0x5A);

    // One byte short of the 16 the game's record needs: the player is still listed, but the tail
    // must stay at its initial zeros instead of taking 15 bytes.
    std::vector<uint8_t> short_(tail + 15);
    t.MakeTestEnterRecord(short_.data(), int(short_.size()), 0, 3, 1, 0);
    EXPECT_EQ(At(short_, tail), 0);
}

} // namespace
