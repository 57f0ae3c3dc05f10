// The game's notification handler against a real application object and a
// real game state: each notification reaches the state and the panes in its
// order, chat lines come as the records say, short bodies read as zeros in
// their missing bytes, and hostile bodies change nothing.
#include "game/net/card_game_notify_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/game_app.h"
#include "framework/app/common/room_bits.h"
#include "framework/net/common/notify_ids.h"
#include "game/common/checkin_state.h"
#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_records.h"
#include "game/common/game_req_records.h"
#include "support/le_int32.h"
#include "tests/game/net/win/game_state_probe.h"

namespace
{

// An application whose running state is a plain flag and whose launch record is open to the
// fixture, so that a test sets both directly instead of playing a game to get there.
class CProbeApp : public CGameApp
{
public:
    CProbeApp() : CGameApp("Vorn", 31377, 4, 1) {}
    int IsGameRunning() override { return m_running; }
    LaunchRecord& Launch() { return m_launch; }
    int m_running = 0;
};

// One object serves all tests, and the handler is never handed it, yet the tests expect changes in
// its seats. What a test leaves in it outlives that test, so SetUp has to put back whatever the
// tests change.
CProbeApp g_app;

using Calls = std::vector<std::string>;

// Writes each callback as a short text into the caller's list. The bodies are dropped, so an
// expectation on this pane covers which calls came and in what order, not the bytes they carried.
class CTable : public CCardGameTablePane
{
public:
    explicit CTable(Calls* calls) : m_calls(calls) {}
    void MarkPlayerReady(const unsigned char*, int) override { m_calls->push_back("table ready"); }
    void OnGameStart() override { m_calls->push_back("table start"); }
    void OnGameResult(const unsigned char*, int) override { m_calls->push_back("table result"); }
    void OnPointsTaken(const unsigned char*, int) override { m_calls->push_back("table points"); }
    void StartWaitAnimation() override { m_calls->push_back("table wait"); }
    void OnWatchPermission(const unsigned char*, int) override { m_calls->push_back("table permission"); }
    void OnCardsThrown(const unsigned char*, int) override { m_calls->push_back("table thrown"); }
    void OnCardsRevealed(const unsigned char*, int) override { m_calls->push_back("table revealed"); }
    void OnHandShown(const unsigned char*, int) override { m_calls->push_back("table shown"); }
    void OnPassed(const unsigned char*, int) override { m_calls->push_back("table passed"); }
    void OnTableLayout(const unsigned char*, int) override { m_calls->push_back("table layout"); }
    void ShowMemberBonus(const unsigned char*, int) override { m_calls->push_back("table bonus"); }
    void ResetTable() override { m_calls->push_back("table reset"); }
    void DisableStartButton() override { m_calls->push_back("table no start"); }
    // Hands out the pane's own record rather than a copy, so a test can prepare the days before a
    // notification and read the offered flag after it.
    CheckInState* GetCheckInState() override { return &m_checkIn; }
    void ShowCheckInButton(bool show) override { m_calls->push_back(show ? "check-in shown" : "check-in hidden"); }
    void RepaintCheckInButton() override { m_calls->push_back("check-in repainted"); }
    CheckInState m_checkIn;

private:
    Calls* m_calls;
};

// Logs into the same list as the other panes, which lets one expected vector fix the order between
// chat and table.
class CChat : public CCardGameChatPane
{
public:
    explicit CChat(Calls* calls) : m_calls(calls) {}
    void AddReadyLine(const unsigned char*, int) override { m_calls->push_back("chat ready"); }
    void AddRoundStartLine() override { m_calls->push_back("chat start"); }
    void AddWatchPermissionLine(const unsigned char*, int) override { m_calls->push_back("chat permission"); }
    void OnChatMessage(const unsigned char*, int) override { m_calls->push_back("chat message"); }

private:
    Calls* m_calls;
};

// Unlike the table's entries, those with decoded arguments keep the user id, reason, level and
// score in the text, so a wrongly read field fails the comparison.
class CPlayers : public CCardGamePlayerPane
{
public:
    explicit CPlayers(Calls* calls) : m_calls(calls) {}
    void UpdateSeatScores(const unsigned char*, int) override { m_calls->push_back("players scores"); }
    void ShowWatchRequest(int watcher) override { m_calls->push_back("players watch " + std::to_string(watcher)); }
    void ShowQuitRequest(int requester, const char* reason) override
    {
        m_calls->push_back("players quit " + std::to_string(requester) + " " + reason);
    }
    // Every user but 0 has a row, except the one in m_missing. Its default of 0 hides nobody
    // further.
    bool HasRow(int user) override { return user != 0 && user != m_missing; }
    void SetRowLevelScore(int user, const char* level, int score) override
    {
        m_calls->push_back("players row " + std::to_string(user) + " " + level + " " + std::to_string(score));
    }
    int m_missing = 0;

private:
    Calls* m_calls;
};

class CAdvert : public CCardGameAdvertPane
{
public:
    explicit CAdvert(Calls* calls) : m_calls(calls) {}
    void ReloadPage() override { m_calls->push_back("advert reload"); }
    void RefreshOnResult(const unsigned char*, int) override { m_calls->push_back("advert result"); }
    void PostAdvertUrl(const char* url) override { m_calls->push_back(std::string("advert url ") + url); }
    void Invalidate() override { m_calls->push_back("advert invalidate"); }

private:
    Calls* m_calls;
};

// Catches the chat text the handler composes itself, apart from the pane calls, so one
// notification can be checked on both sides. The window call is emptied so that no test needs a
// main window.
class CProbeHandler : public CCardGameNotifyHandler
{
public:
    std::vector<std::string> m_lines;

protected:
    void AppendChat(const char* text) override { m_lines.push_back(text); }
    void BringMainWindowToFront() override {}
};

// Wires one handler to a fresh game state, four logging panes and the shared application. A test
// builds a body, passes it to Feed, then compares the calls, the chat lines and the state.
class CardGameNotifyHandler : public testing::Test
{
protected:
    void SetUp() override
    {
        m_state = NewGameState();
        m_handler.SetGameState(m_state);
        CardGamePanes panes;
        panes.table = &m_table;
        panes.chat = &m_chat;
        panes.player = &m_players;
        panes.advert = &m_advert;
        m_handler.SetPanes(panes);
        m_handler.SetRejectWatchRequests(&m_reject);
        // The own user is 501 on chair 1. The seats below get user id 500 plus chair, so 501 is
        // Bob and 503 is Dee on chair 3.
        g_app.Launch().userId = 501;
        g_app.Launch().chairNo = 1;
        g_app.Launch().lookOn = 0;
        g_app.m_running = 0;
        EnterTables& tables = g_app.GetTables();
        const char* names[4] = {"Ann", "Bob", "Cid", "Dee"};
        for (int c = 0; c < 4; ++c)
        {
            // The seats live in the shared application, so they are cleared before being filled:
            // the watch test marks seat 3 and the level test writes scores into seats 1 and 2.
            tables.seats[c].Clear();
            tables.seats[c].SetUserId(500 + c);
            tables.seats[c].SetChair(c);
            tables.seats[c].SetName(names[c]);
        }
        // The level score test sets the hide-table-number bit in the shared room, which would
        // otherwise redirect level scores in a later test.
        tables.room.SetRoomConfig(0);
    }
    // Deletes whatever m_state points to at the end, so a test that swaps the state must delete
    // the old one itself and store the new one here.
    void TearDown() override { DeleteGameState(m_state); }

    // An exact heap copy, so that a read past the body's end shows.
    void Feed(int id, const std::string& body)
    {
        // Both logs start empty, so an expectation covers just the last notification, and an empty
        // log after Feed means that this one was dropped.
        m_calls.clear();
        m_handler.m_lines.clear();
        std::vector<unsigned char> copy(body.begin(), body.end());
        // data() of an empty vector may be null or not; passing nullptr explicitly makes the
        // bodiless case the same on each run.
        m_handler.Dispatch(id, copy.empty() ? nullptr : copy.data(), static_cast<int>(copy.size()));
    }

    // Allocates the whole record as zeros before the writer runs, so bytes the writer leaves alone
    // are zero. The writer must stay within size.
    template <typename Write>
    static std::string Body(std::size_t size, Write write)
    {
        std::string body(size, '\0');
        write(reinterpret_cast<unsigned char*>(&body[0]));
        return body;
    }

    // All four panes hold a pointer to this one list, so its entries interleave in true call
    // order.
    Calls m_calls;
    CTable m_table{&m_calls};
    CChat m_chat{&m_calls};
    CPlayers m_players{&m_calls};
    CAdvert m_advert{&m_calls};
    CProbeHandler m_handler;
    CCardGameState* m_state = nullptr;
    int m_reject = 0;
};

std::string Bytes(const std::vector<unsigned char>& v)
{
    return std::string(v.begin(), v.end());
}

}  // namespace

// Each body is fed twice, whole and cut, and has to cause the same single table call both times.
// Two damaged bodies at the end must cause none.
TEST_F(CardGameNotifyHandler, PlayNotificationsReachTheTableOnlyWhenSound)
{
    CardsThrownNotice thrown;
    thrown.chair = 2;
    thrown.nextChair = 1;
    thrown.cards = {4, 43};
    CardsRevealedNotice revealed;
    revealed.chair = 3;
    revealed.cards = {7};
    HandShownNotice shown;
    shown.chair = 0;
    shown.cards = {8, 9};
    const std::string passed = Body(PASSED_NOTICE_SIZE, [](unsigned char* p) { WritePassed(p, PassedNotice{0, 2, 1, 0}); });
    TableLayoutNotice layout;
    layout.chair = 1;
    MemberBonusNotice bonus;
    bonus.amount = 20;
    struct Case
    {
        int id;
        std::string body;
        const char* call;
        std::size_t cut;   // a shorter body that still names sound chairs and counts
    };
    // The cut at 84 drops, among others, the field at byte 84 that is overwritten with 500 further
    // down. Missing, it reads as 0, which is acceptable; holding 500, it makes the body unsound.
    const Case cases[] = {
        {REQ_CARDS_THROWN, Bytes(WriteCardsThrown(thrown)), "table thrown", 84},
        {REQ_CARDS_REVEALED, Bytes(WriteCardsRevealed(revealed)), "table revealed", 84},
        {REQ_HAND_SHOWN, Bytes(WriteHandShown(shown)), "table shown", 12},
        {REQ_PASSED, passed, "table passed", 12},
        {REQ_TABLE_LAYOUT, Body(TABLE_LAYOUT_SIZE, [&](unsigned char* p) { WriteTableLayout(p, layout); }),
         "table layout", 4},
        {REQ_MEMBER_BONUS, Body(MEMBER_BONUS_SIZE, [&](unsigned char* p) { WriteMemberBonus(p, bonus); }),
         "table bonus", 12},
    };
    for (const Case& c : cases)
    {
        Feed(c.id, c.body);
        EXPECT_EQ(Calls{c.call}, m_calls) << c.id;
        Feed(c.id, c.body.substr(0, c.cut));
        EXPECT_EQ(Calls{c.call}, m_calls) << c.id << ": a short body reads as zeros in its missing bytes";
    }
    std::string hostile = Bytes(WriteCardsThrown(thrown));
    // Only these four bytes differ from the body accepted above, so the silence that follows is
    // due to this value alone.
    PutInt32LE(reinterpret_cast<unsigned char*>(&hostile[84]), 500);
    Feed(REQ_CARDS_THROWN, hostile);
    EXPECT_TRUE(m_calls.empty());
    // The fill is checked like any body: an empty slot (-1) cut in its last
    // byte is no card id.
    Feed(REQ_TABLE_LAYOUT, Body(TABLE_LAYOUT_SIZE, [&](unsigned char* p) { WriteTableLayout(p, layout); })
                               .substr(0, TABLE_LAYOUT_SIZE - 1));
    // In little-endian order -1 is four FF bytes. With the last one read as zero the slot holds
    // 16777215, neither empty nor a card, so the layout is dropped although just one byte is
    // missing.
    EXPECT_TRUE(m_calls.empty());
}

// The log fixes chat before table, and the advert reload last. The state is read after Feed
// returns, so these checks show that it was filled, not at which moment.
TEST_F(CardGameNotifyHandler, GameStartFillsTheStateThenTellsChatAndTableAndReloadsTheAdvertOnceKnown)
{
    const std::string start = StartRecord(1, 0, 1);
    Feed(REQ_GAME_START, start);
    EXPECT_EQ((Calls{"chat start", "table start"}), m_calls) << "no advert address yet: no reload";
    EXPECT_TRUE(StateStatus(m_state) & 1);
    EXPECT_EQ(15, StateTeamPoints(m_state, 2));
    EXPECT_EQ(1, StateSwitch(m_state, 0));
    EXPECT_EQ(0, StateSwitch(m_state, 1));
    EXPECT_EQ(1, StateSwitch(m_state, 2));
    // Slot 40 is the last of the hand 0..40, so this also shows that the copy reaches the end of
    // the list.
    EXPECT_EQ(40, StateHandCard(m_state, 40));

    Feed(REQ_ADVERT_URL, Body(ADVERT_URL_NOTICE_SIZE, [](unsigned char* p) { WriteAdvertUrl(p, "http://ad/x"); }));
    EXPECT_EQ((Calls{"advert url http://ad/x"}), m_calls);
    EXPECT_EQ("http://ad/x", m_handler.GetAdvertUrl());
    // The same record as before now causes one call more, because the handler has kept the address
    // from the notification in between.
    Feed(REQ_GAME_START, start);
    EXPECT_EQ((Calls{"chat start", "table start", "advert reload"}), m_calls);

    // A start record with a card id out of range changes nothing.
    DeleteGameState(m_state);
    m_state = NewGameState();
    // Until this call the handler still points at the deleted state, so nothing may be fed before
    // it. The fresh state matters for the check below: its status starts at 0, while the old one
    // already had bit 0 set.
    m_handler.SetGameState(m_state);
    std::string hostile = start;
    PutInt32LE(reinterpret_cast<unsigned char*>(&hostile[44]), 999);
    Feed(REQ_GAME_START, hostile);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(0, StateStatus(m_state));
}

TEST_F(CardGameNotifyHandler, ResultAndPointsGoToPanesAndState)
{
    Feed(REQ_GAME_RESULT, ResultRecord());
    EXPECT_EQ((Calls{"players scores", "advert result", "table result"}), m_calls);
    EXPECT_EQ(100, StateTeamPoints(m_state, 0));
    // Cut short, the result reads as zeros in its missing bytes.
    Feed(REQ_GAME_RESULT, ResultRecord().substr(0, 1000));
    EXPECT_EQ((Calls{"players scores", "advert result", "table result"}), m_calls);
    // The whole record had set 100 here, so a 0 shows that the cut record was applied over it
    // rather than ignored.
    EXPECT_EQ(0, StateTeamPoints(m_state, 0)) << "the team points lay beyond the cut";

    PointsTakenNotice points;
    points.teamPoints[1] = 35;
    const std::string body = Body(POINTS_NOTICE_SIZE, [&](unsigned char* p) { WritePointsTaken(p, points); });
    Feed(REQ_POINTS_TAKEN, body);
    EXPECT_EQ((Calls{"table points"}), m_calls);
    // The points go to the state as well as to the table; the record fills chair 1 only, hence the
    // odd value there.
    EXPECT_EQ(35, StateTeamPoints(m_state, 1));
}

// Presence and timeout records name the player by chair, while the quit records name them by user
// id; in both cases the line shows the name stored in the seat. The texts are compared byte for
// byte, colour tags and line ends included.
TEST_F(CardGameNotifyHandler, PresenceTimeOutsAndQuitsWriteTheirChatLines)
{
    OnlineStatusRecord online;
    online.head.chairNo = 2;
    online.status = 1;
    Feed(REQ_ONLINE_STATUS, Body(ONLINE_STATUS_SIZE, [&](unsigned char* p) { WriteOnlineStatus(p, online); }));
    EXPECT_TRUE(m_handler.m_lines.empty());
    // Status 1 wrote nothing; only the change to 2 makes the line, with chair 2 giving Cid.
    online.status = 2;
    Feed(REQ_ONLINE_STATUS, Body(ONLINE_STATUS_SIZE, [&](unsigned char* p) { WriteOnlineStatus(p, online); }));
    EXPECT_EQ((std::vector<std::string>{"<c=255>[系统]<>Cid<c=255>上线了!\r\n"}), m_handler.m_lines);

    TimeoutReportRecord timeout;
    timeout.head.chairNo = 3;
    timeout.flag = 0;
    Feed(REQ_TIMEOUT_REPORT, Body(TIMEOUT_REPORT_SIZE, [&](unsigned char* p) { WriteTimeoutReport(p, timeout); }));
    EXPECT_TRUE(m_handler.m_lines.empty());
    timeout.flag = 1;
    Feed(REQ_TIMEOUT_REPORT, Body(TIMEOUT_REPORT_SIZE, [&](unsigned char* p) { WriteTimeoutReport(p, timeout); }));
    EXPECT_EQ((std::vector<std::string>{"<c=255>[系统]<>Dee<c=255>断线了!\r\n"}), m_handler.m_lines);
    // The flag is still 1, so only the chair can be the reason for the missing line.
    timeout.head.chairNo = 7;
    Feed(REQ_TIMEOUT_REPORT, Body(TIMEOUT_REPORT_SIZE, [&](unsigned char* p) { WriteTimeoutReport(p, timeout); }));
    EXPECT_TRUE(m_handler.m_lines.empty()) << "a chair outside 0..3";

    QuitRequestRecord quit;
    // User 500 sits on chair 0, so the chat says Ann, while the pane gets the bare id and the
    // reason.
    quit.head.userId = 500;
    quit.reason = "有事";
    Feed(REQ_QUIT_REQUEST, Body(QUIT_REQUEST_SIZE, [&](unsigned char* p) { WriteQuitRequest(p, quit); }));
    EXPECT_EQ((Calls{"players quit 500 有事"}), m_calls);
    EXPECT_EQ((std::vector<std::string>{" <c=2906200>Ann请求退出 \r\n"}), m_handler.m_lines);

    QuitReplyRecord reply;
    // Two ids are looked up here: 502, who answers, becomes Cid, and 500, who asked, becomes Ann.
    // Swapping them would still give a well-formed line, which is why the whole text is compared.
    reply.head.userId = 502;
    reply.requesterUserId = 500;
    reply.agree = 1;
    Feed(REQ_QUIT_REPLY, Body(QUIT_REPLY_SIZE, [&](unsigned char* p) { WriteQuitReply(p, reply); }));
    EXPECT_EQ((std::vector<std::string>{" <c=2906200>Cid答应Ann的退出请求 \r\n"}), m_handler.m_lines);
}

TEST_F(CardGameNotifyHandler, WatchRequestsAreShownUnlessRejectedOrUnwelcome)
{
    const std::string request = Body(HEAD_RECORD_SIZE, [](unsigned char* p) { PutInt32LE(p, 503); });
    Feed(REQ_WATCH_REQUEST, request);
    EXPECT_EQ((Calls{"players watch 503"}), m_calls);
    // The handler was given the address of this flag in SetUp, so a change counts from the next
    // notification on without setting it again.
    m_reject = 1;
    Feed(REQ_WATCH_REQUEST, request);
    EXPECT_TRUE(m_calls.empty());
    // Rejection is switched off again so that the mark on seat 3, where user 503 sits, is the only
    // thing left to stop the request.
    m_reject = 0;
    g_app.GetTables().seats[3].SetInt(164, 1);   // marked unwelcome
    Feed(REQ_WATCH_REQUEST, request);
    EXPECT_TRUE(m_calls.empty());
}

// The button needs both the switch and five days: five with the switch on shows it, four with it
// on hides it, and five with it off hides it too.
TEST_F(CardGameNotifyHandler, MemberSwitchesOfferTheCheckInOnlyWithAFullPeriod)
{
    auto switches = [&](int checkIn) {
        return Body(MEMBER_SWITCHES_NOTICE_SIZE,
                    [&](unsigned char* p) { WriteMemberSwitches(p, MemberSwitchesNotice{1, 0, checkIn}); });
    };
    m_table.m_checkIn.days.resize(5);
    Feed(REQ_MEMBER_SWITCHES, switches(1));
    EXPECT_EQ((Calls{"check-in shown"}), m_calls) << "the own user is no member: no repaint";
    EXPECT_EQ(1, m_table.m_checkIn.offered);
    // The first field of the notice also lands in the game state, as the double score switch.
    EXPECT_EQ(1, StateSwitch(m_state, 0));

    // A new record drops the offered flag set by the first notification, so the four-day case does
    // not start from an accepted offer.
    m_table.m_checkIn = CheckInState();
    m_table.m_checkIn.days.resize(4);
    Feed(REQ_MEMBER_SWITCHES, switches(1));
    EXPECT_EQ((Calls{"check-in hidden", "check-in repainted"}), m_calls);
    m_table.m_checkIn.days.resize(5);
    Feed(REQ_MEMBER_SWITCHES, switches(0));
    EXPECT_EQ((Calls{"check-in hidden", "check-in repainted"}), m_calls);
}

// Here the record's chair and user agree, 2 and 502, so seat and row both follow the record. The
// second half feeds the very same bytes under another room setting.
TEST_F(CardGameNotifyHandler, LevelScoreFillsTheSeatAndItsRow)
{
    LevelScoreNotice level;
    level.userId = 502;
    level.chair = 2;
    level.score = 1234;
    level.levelName = "新手";
    level.levelIndex = 3;
    const std::string body = Body(LEVEL_SCORE_SIZE, [&](unsigned char* p) { WriteLevelScore(p, level); });
    Feed(REQ_LEVEL_SCORE, body);
    EXPECT_EQ((Calls{"players row 502 新手 1234"}), m_calls);
    EXPECT_EQ(1234, g_app.GetTables().seats[2].GetScore());
    EXPECT_EQ(3, g_app.GetTables().seats[2].GetLevelIndex());

    // Hidden table numbers: the own entry, whatever the record names.
    g_app.GetTables().room.SetRoomConfig(ROOM_CONFIG_HIDE_TABLE_NO);
    Feed(REQ_LEVEL_SCORE, body);
    // The record still says 502, but the row is that of 501 and the score goes to seat 1, both
    // taken from the launch record.
    EXPECT_EQ((Calls{"players row 501 新手 1234"}), m_calls);
    EXPECT_EQ(1234, g_app.GetTables().seats[1].GetScore());
    m_players.m_missing = 501;
    // The new score tells a skipped update from a repeated one: had the seat been written before
    // the row was looked up, it would hold 99 instead of 1234.
    level.score = 99;
    Feed(REQ_LEVEL_SCORE, Body(LEVEL_SCORE_SIZE, [&](unsigned char* p) { WriteLevelScore(p, level); }));
    EXPECT_TRUE(m_calls.empty()) << "no own row: nothing changes";
    EXPECT_EQ(1234, g_app.GetTables().seats[1].GetScore());
}

TEST_F(CardGameNotifyHandler, ReadinessWaitingAndAbortReachTheirPanes)
{
    // The user id lies at byte 0 and the chair at byte 12, so the 12-byte cut below keeps the id
    // and loses exactly the chair.
    const std::string head = Body(HEAD_RECORD_SIZE, [](unsigned char* p) {
        PutInt32LE(p, 502);
        PutInt32LE(p + 12, 2);
    });
    Feed(REQ_START, head);
    EXPECT_EQ((Calls{"chat ready", "table ready"}), m_calls);
    // Cut before its chair, the head names chair 0.
    Feed(REQ_START, head.substr(0, 12));
    EXPECT_EQ((Calls{"chat ready", "table ready"}), m_calls);
    std::string badChair = head;
    // Chairs run from 0 to 3, so 4 is the first value to be refused.
    PutInt32LE(reinterpret_cast<unsigned char*>(&badChair[12]), 4);
    Feed(REQ_START, badChair);
    EXPECT_TRUE(m_calls.empty());

    // This notification needs no body; Feed passes a null pointer with length 0.
    Feed(REQ_WAIT_FOR_PLAYERS, "");
    EXPECT_EQ((Calls{"table wait"}), m_calls);
    // With a game running the same notification must not start the wait animation.
    g_app.m_running = 1;
    Feed(REQ_WAIT_FOR_PLAYERS, "");
    EXPECT_TRUE(m_calls.empty());

    GameAbortedNotice aborted;
    aborted.chair = 2;
    aborted.forced = 1;
    Feed(REQ_GAME_ABORTED, Body(GAME_ABORTED_SIZE, [&](unsigned char* p) { WriteGameAborted(p, aborted); }));
    // The reset comes before the start button is disabled, and the list fixes that order.
    EXPECT_EQ((Calls{"table reset", "table no start"}), m_calls);
}
