// The framework's notification handler against a real application object:
// seat and watcher tables change as the bodies say, panes hear of it in
// order, short bodies read as zeros in their missing bytes, and hostile
// bodies change nothing.
#include "framework/net/game_notify_handler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/app/game_app.h"
#include "framework/net/common/notify_ids.h"
#include "support/le_int32.h"

namespace
{

// An application whose running state is a plain flag and whose sounds are only written down, so a
// test can switch the game on and check which sounds were asked for. Launch gives the fixture the
// launch record to fill in.
class CProbeApp : public CGameApp
{
public:
    CProbeApp() : CGameApp("Vorn", 31377, 4, 1) {}
    int IsGameRunning() override { return m_running; }
    void PlayGameSound(int soundId, int) override { m_sounds.push_back(soundId); }
    LaunchRecord& Launch() { return m_launch; }
    int m_running = 0;
    std::vector<int> m_sounds;
};

// Every pane operation the handler calls, in the order it came.
struct CallLog
{
    // The three panes write into this one list, which is what makes the order between panes
    // visible and not just the order within one.
    std::vector<std::string> calls;
};

// Logs each call under the word "chat". Calls that hand over a raw body are logged without its
// contents, so the log proves that the pane was told, not what it was told. The log belongs to the
// handler; the pane only points to it.
class CProbeChat : public CGameChatNotifyPane
{
public:
    explicit CProbeChat(CallLog* log) : m_log(log) {}
    void OnPlayerSatDown(const PlayerEntry& e) override { m_log->calls.push_back("chat sat " + Name(e)); }
    void OnPlayerLeft(const PlayerEntry& e) override { m_log->calls.push_back("chat left " + Name(e)); }
    void OnWatcherLeft(const PlayerEntry& e) override { m_log->calls.push_back("chat watcher " + Name(e)); }
    void OnPlayerCalled(const unsigned char*, int) override { m_log->calls.push_back("chat called"); }
    void OnSilverChanged(const unsigned char*, int) override { m_log->calls.push_back("chat silver"); }
    void OnLotteryDraw(const unsigned char*, int) override { m_log->calls.push_back("chat lottery"); }

private:
    static std::string Name(const PlayerEntry& e) { return e.GetName(); }
    CallLog* m_log;
};

// Logs under the word "list", and is the one probe that also changes what it is given: see
// OnWatcherLeft.
class CProbeList : public CGamePlayerNotifyPane
{
public:
    explicit CProbeList(CallLog* log) : m_log(log) {}
    void AddPlayer(const PlayerEntry& e) override { m_log->calls.push_back(std::string("list add ") + e.GetName()); }
    void RemovePlayer(const PlayerEntry& e) override
    {
        m_log->calls.push_back(std::string("list remove ") + e.GetName());
    }
    // The entry comes by a reference that can be written, and the pane empties it. The name has to
    // be logged before Clear, and the chat pane has to be told before this one, or the name would
    // already be gone.
    void OnWatcherLeft(PlayerEntry& e) override
    {
        m_log->calls.push_back(std::string("list watcher ") + e.GetName());
        e.Clear();
    }
    void OnPlayersUpdated(const unsigned char*, int) override { m_log->calls.push_back("list updated"); }
    void OnSilverChanged(const unsigned char*, int) override { m_log->calls.push_back("list silver"); }
    void OnLotteryDraw(const unsigned char*, int) override { m_log->calls.push_back("list lottery"); }

private:
    CallLog* m_log;
};

// Logs under the word "table". OnRandomTableAssigned carries no data, so the tests check an
// assignment's results in the application's tables instead.
class CProbeTable : public CGameTableNotifyPane
{
public:
    explicit CProbeTable(CallLog* log) : m_log(log) {}
    void OnPlayerSatDown(const PlayerEntry& e) override
    {
        m_log->calls.push_back(std::string("table sat ") + e.GetName());
    }
    void OnPlayerLeft(const PlayerEntry& e) override { m_log->calls.push_back(std::string("table left ") + e.GetName()); }
    void OnSilverChanged(const unsigned char*, int) override { m_log->calls.push_back("table silver"); }
    void OnLotteryDraw(const unsigned char*, int) override { m_log->calls.push_back("table lottery"); }
    void OnRandomTableAssigned() override { m_log->calls.push_back("table assigned"); }

private:
    CallLog* m_log;
};

// Gives the handler under test its three probe panes and a way to feed it bodies. The panes point
// into m_log of the same object, so a copied handler would still log into the original.
class CProbeHandler : public CGameNotifyHandler
{
public:
    CProbeHandler() : m_chat(&m_log), m_list(&m_log), m_table(&m_log) {}
    // Keeps the first four bytes as a mark, which shows that the pointer was at the right offset,
    // and the size. A record shorter than four bytes gives mark 0 and is not read.
    void OnAssignedTableStart(const unsigned char* start, int size) override
    {
        m_startMark = size >= 4 ? GetInt32LE(start) : 0;
        m_startSize = size;
    }
    // Clears the log first, so a test sees only the calls of its latest Feed; sounds live in the
    // application and do pile up. An empty body goes in as a null pointer with size 0.
    void Feed(int id, const std::vector<unsigned char>& body)
    {
        m_log.calls.clear();
        // An exact heap block, so that a read past the body's end shows.
        std::vector<unsigned char> copy(body);
        Dispatch(id, copy.empty() ? nullptr : copy.data(), static_cast<int>(copy.size()));
    }
    CallLog m_log;
    // -1 means the start hook was not called, which differs from a call with an empty record,
    // where both become 0.
    int m_startMark = -1;
    int m_startSize = -1;

protected:
    CGameChatNotifyPane* GetChatPane() override { return &m_chat; }
    CGamePlayerNotifyPane* GetPlayerPane() override { return &m_list; }
    CGameTableNotifyPane* GetTablePane() override { return &m_table; }

private:
    CProbeChat m_chat;
    CProbeList m_list;
    CProbeTable m_table;
};

// Builds a 136-byte player record: user id at 0, table at 12, chair at 16, name from 36, the rest
// zero but for the 7 at 24. The name is copied without its terminator and relies on the zeros
// after it, so it must stay shorter than the 100 bytes left.
std::vector<unsigned char> PlayerRecord(int userId, int table, int chair, const char* name)
{
    std::vector<unsigned char> b(136, 0);
    PutInt32LE(&b[0], userId);
    PutInt32LE(&b[12], table);
    PutInt32LE(&b[16], chair);
    PutInt32LE(&b[24], 7);
    std::memcpy(&b[36], name, std::strlen(name));
    return b;
}

// Each test starts with the own user 100 at table 4, chair 0, and a watcher 300 in slot 3. The
// launch record and seat 0 must agree on user, table and chair, as together they say who and where
// the own user is.
class NotifyHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app.Launch().userId = 100;
        m_app.Launch().tableNo = 4;
        m_app.Launch().chairNo = 0;
        PlayerEntry& own = m_app.GetTables().seats[0];
        own.SetUserId(100);
        own.SetName("own");
        own.SetTableNo(4);
        own.SetChair(0);
        PlayerEntry& watcher = m_app.GetTables().watchers[3];
        watcher.SetUserId(300);
        watcher.SetName("looker");
    }
    CProbeApp m_app;
    CProbeHandler m_handler;
};

TEST_F(NotifyHandlerTest, SatDownFillsTheSeatAndTellsPanesInOrder)
{
    // Old silver is left in the seat on purpose. The record carries none, so reading 0 afterwards
    // shows that the whole entry was replaced and not just the id and name.
    m_app.GetTables().seats[2].SetSilver(999);
    m_handler.Feed(REQ_PLAYER_SAT_DOWN, PlayerRecord(200, 4, 2, "newcomer"));
    const PlayerEntry& seat = m_app.GetTables().seats[2];
    EXPECT_EQ(200, seat.GetUserId());
    EXPECT_STREQ("newcomer", seat.GetName());
    EXPECT_EQ(0, seat.GetSilver());
    EXPECT_EQ((std::vector<std::string>{"chat sat newcomer", "list add newcomer", "table sat newcomer"}),
              m_handler.m_log.calls);

    // While a game runs the notice is dropped completely: seat 3 stays empty and no pane is told.
    m_app.m_running = 1;
    m_handler.Feed(REQ_PLAYER_SAT_DOWN, PlayerRecord(201, 4, 3, "late"));
    EXPECT_EQ(0, m_app.GetTables().seats[3].GetUserId());
    EXPECT_TRUE(m_handler.m_log.calls.empty());
}

// Compares seats 0 to 7 byte for byte before and after all the bodies, so even a change in a field
// that no test names would show.
TEST_F(NotifyHandlerTest, HostileBodiesChangeNothing)
{
    const std::vector<unsigned char> before(reinterpret_cast<unsigned char*>(&m_app.GetTables().seats[0]),
                                            reinterpret_cast<unsigned char*>(&m_app.GetTables().seats[8]));
    // Chairs run from 0 to 7, so 8 is the first one outside.
    std::vector<unsigned char> badChair = PlayerRecord(200, 4, 8, "x");
    std::vector<unsigned char> hugeCount(20, 0);
    // A count of 0x7fffffff entries of 52 bytes overflows 32 bits when multiplied, so a size check
    // done in int could be fooled.
    PutInt32LE(&hugeCount[0], 0x7fffffff);
    std::vector<unsigned char> tooManyPlayers(64, 0);
    // The player count is at offset 8; nine players do not fit eight seats.
    PutInt32LE(&tooManyPlayers[8], 9);
    const struct
    {
        int id;
        std::vector<unsigned char> body;
    } cases[] = {
        {REQ_PLAYER_SAT_DOWN, badChair}, {REQ_PLAYERS_UPDATED, hugeCount}, {REQ_PLAYER_LEFT, {1, 2, 3}},
        {REQ_TABLE_ASSIGNED, tooManyPlayers}, {REQ_WATCHER_LEFT, {}}, {REQ_SILVER_CHANGED, {0, 0, 0}},
        {123456, {1, 2, 3}},
    };
    // The empty watcher body names no user. Free slots hold user 0, so it must not match one of
    // them. The last case is an id the handler does not know.
    for (const auto& c : cases)
    {
        m_handler.Feed(c.id, c.body);
        EXPECT_TRUE(m_handler.m_log.calls.empty()) << c.id;
    }
    const std::vector<unsigned char> after(reinterpret_cast<unsigned char*>(&m_app.GetTables().seats[0]),
                                           reinterpret_cast<unsigned char*>(&m_app.GetTables().seats[8]));
    EXPECT_EQ(before, after);
    EXPECT_EQ(-1, m_handler.m_startSize);
    EXPECT_TRUE(m_app.m_sounds.empty());
}

TEST_F(NotifyHandlerTest, ShortBodiesReadAsZerosInTheirMissingBytes)
{
    // A player record one byte short still seats its player.
    std::vector<unsigned char> shortRecord = PlayerRecord(200, 4, 1, "x");
    // The lost byte is the last of 136, beyond every field that PlayerRecord sets.
    shortRecord.resize(135);
    m_handler.Feed(REQ_PLAYER_SAT_DOWN, shortRecord);
    EXPECT_EQ(200, m_app.GetTables().seats[1].GetUserId());
    EXPECT_EQ((std::vector<std::string>{"chat sat x", "list add x", "table sat x"}), m_handler.m_log.calls);

    // A call without the called user names user 0: the line, not the sound.
    m_handler.Feed(REQ_CALL_PLAYER, {100, 0, 0, 0});
    EXPECT_EQ((std::vector<std::string>{"chat called"}), m_handler.m_log.calls);
    EXPECT_TRUE(m_app.m_sounds.empty());

    // A table assignment that ends after its head: three empty seats and an empty start record.
    std::vector<unsigned char> assignment(64, 0);
    PutInt32LE(&assignment[4], 6);
    PutInt32LE(&assignment[8], 3);
    m_handler.Feed(REQ_TABLE_ASSIGNED, assignment);
    EXPECT_EQ((std::vector<std::string>{"table assigned"}), m_handler.m_log.calls);
    EXPECT_EQ(6, m_app.GetTableNo());
    // Seat 1 still held user 200 from the first step, so 0 here shows that an assignment also
    // replaces old occupants.
    EXPECT_EQ(0, m_app.GetTables().seats[1].GetUserId());
    EXPECT_EQ(0, m_handler.m_startSize);
}

// The notice has the user at 0, the chair at 4 and the table at 28. User 200 sits at chair 2, so
// the body naming chair 1 is ignored although user and table are right; with chair 2 it goes
// through.
TEST_F(NotifyHandlerTest, PlayerLeftMustMatchTheStoredSeat)
{
    m_handler.Feed(REQ_PLAYER_SAT_DOWN, PlayerRecord(200, 4, 2, "guest"));
    std::vector<unsigned char> left(32, 0);
    PutInt32LE(&left[0], 200);
    PutInt32LE(&left[4], 1);
    PutInt32LE(&left[28], 4);
    m_handler.Feed(REQ_PLAYER_LEFT, left);
    EXPECT_TRUE(m_handler.m_log.calls.empty());
    EXPECT_EQ(200, m_app.GetTables().seats[2].GetUserId());

    PutInt32LE(&left[4], 2);
    m_handler.Feed(REQ_PLAYER_LEFT, left);
    EXPECT_EQ((std::vector<std::string>{"chat left guest", "list remove guest", "table left guest"}),
              m_handler.m_log.calls);
    // The seat is emptied, yet the panes still logged "guest", so they were told while the name
    // was known.
    EXPECT_EQ(0, m_app.GetTables().seats[2].GetUserId());
}

TEST_F(NotifyHandlerTest, WatcherLeftGoesToChatThenList)
{
    std::vector<unsigned char> body(4, 0);
    PutInt32LE(&body[0], 300);
    m_handler.Feed(REQ_WATCHER_LEFT, body);
    EXPECT_EQ((std::vector<std::string>{"chat watcher looker", "list watcher looker"}), m_handler.m_log.calls);
    EXPECT_EQ(0, m_app.GetTables().watchers[3].GetUserId());
    // The same notice again finds no watcher 300 and stays silent.
    m_handler.Feed(REQ_WATCHER_LEFT, body);
    EXPECT_TRUE(m_handler.m_log.calls.empty());
}

// Entries of 52 bytes follow a 20-byte head, so they start at 20 and 72. Silver is 12 bytes into
// an entry: 20 + 12 = 32 for user 300. User 999 is in no table and is passed over, and the list is
// refreshed once for the whole notice, not once per entry.
TEST_F(NotifyHandlerTest, PlayersUpdatedChangesKnownUsersAndRefreshesTheListOnce)
{
    std::vector<unsigned char> body(20 + 2 * 52, 0);
    PutInt32LE(&body[0], 2);
    PutInt32LE(&body[20], 300);
    PutInt32LE(&body[32], 5000);
    PutInt32LE(&body[72], 999);
    m_handler.Feed(REQ_PLAYERS_UPDATED, body);
    EXPECT_EQ(5000, m_app.GetTables().watchers[3].GetSilver());
    EXPECT_EQ((std::vector<std::string>{"list updated"}), m_handler.m_log.calls);
}

// Chat hears of any call, here for 555 too. The sound plays only when the called user is the own
// one, 100.
TEST_F(NotifyHandlerTest, CallForTheOwnUserPlaysTheSound)
{
    std::vector<unsigned char> body(40, 0);
    PutInt32LE(&body[16], 555);
    m_handler.Feed(REQ_CALL_PLAYER, body);
    EXPECT_EQ((std::vector<std::string>{"chat called"}), m_handler.m_log.calls);
    EXPECT_TRUE(m_app.m_sounds.empty());
    PutInt32LE(&body[16], 100);
    m_handler.Feed(REQ_CALL_PLAYER, body);
    EXPECT_EQ((std::vector<int>{SOUND_CALLED}), m_app.m_sounds);
}

// The value at offset 8 decides whether a silver change is passed on: 1 reaches the panes, 0 does
// not. The lottery notice goes out with the same zero there. The two notices visit the panes in
// different orders, and both orders are fixed here.
TEST_F(NotifyHandlerTest, SilverChangeAndLotteryReachThePanesInTheirOrder)
{
    std::vector<unsigned char> body(12, 0);
    PutInt32LE(&body[4], 0);
    PutInt32LE(&body[8], 1);
    m_handler.Feed(REQ_SILVER_CHANGED, body);
    EXPECT_EQ((std::vector<std::string>{"list silver", "chat silver", "table silver"}), m_handler.m_log.calls);
    PutInt32LE(&body[8], 0);
    m_handler.Feed(REQ_SILVER_CHANGED, body);
    EXPECT_TRUE(m_handler.m_log.calls.empty());
    m_handler.Feed(REQ_LOTTERY_DRAW, body);
    EXPECT_EQ((std::vector<std::string>{"table lottery", "list lottery", "chat lottery"}), m_handler.m_log.calls);
}

// The head is 64 bytes, with the table at 4, the player count at 8 and the ids from 12. Three
// records of 136 bytes follow, so the start record begins at 64 + 3 * 136 = 472 and takes the
// remaining 424 bytes. The own user 100 comes second, so the own chair moves from 0 to 1.
TEST_F(NotifyHandlerTest, TableAssignmentSeatsPlayersAndHandsOnTheStartRecord)
{
    std::vector<unsigned char> body(64, 0);
    PutInt32LE(&body[4], 9);
    PutInt32LE(&body[8], 3);
    const int ids[] = {201, 100, 203};
    for (int i = 0; i < 3; ++i)
    {
        PutInt32LE(&body[12 + 4 * i], ids[i]);
        const std::vector<unsigned char> r = PlayerRecord(ids[i], 9, i, i == 1 ? "own" : "other");
        body.insert(body.end(), r.begin(), r.end());
    }
    body.resize(body.size() + 424, 0);
    PutInt32LE(&body[472], 0x5a17);
    m_handler.Feed(REQ_TABLE_ASSIGNED, body);
    EXPECT_EQ(0x5a17, m_handler.m_startMark);
    EXPECT_EQ(424, m_handler.m_startSize);
    EXPECT_EQ(9, m_app.GetTableNo());
    EXPECT_EQ(1, m_app.GetChairNo());
    EXPECT_EQ(203, m_app.GetTables().seats[2].GetUserId());
    EXPECT_EQ((std::vector<std::string>{"table assigned"}), m_handler.m_log.calls);
}

}
