// A game table of the local server without sockets: play on behalf of a
// late player, the ready round between the rounds of a set, relays that name
// the sender's own seat, the automatic players' slow moves.
#include "tools/server/game_room.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/net/common/result_codes.h"
#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_records.h"
#include "game/common/game_req_decisions.h"
#include "game/common/game_req_ids.h"
#include "support/le_int32.h"
#include "tools/selfplay/auto_player.h"

namespace
{

// Drives CGameRoom objects directly, by client key, and reads the notices they append to a
// GameNotices list. Head and OnBehalf build request bodies and Count tallies what one client was
// sent; the fixture seats two clients and readies them, so its tests begin inside a running round.
// Time enters as plain milliseconds counted from kStart, through SetNow and StepBot, so lateness
// and thinking time are checked without waiting. The slow-move test builds its own room and plays
// the client's seat as well.
const std::uint32_t kStart = 100000;

// Room 1 and table 2 match the numbers the rooms here are constructed with.
std::vector<unsigned char> Head(std::int32_t user, int chair)
{
    RequestHead head;
    head.userId = user;
    head.roomId = 1;
    head.tableNo = 2;
    head.chairNo = chair;
    std::vector<unsigned char> body(HEAD_RECORD_SIZE);
    WriteHeadRecord(body.data(), head);
    return body;
}

// The head names the sender while the action part names the late user and chair, and onBehalf
// tells the two roles apart. The card selection is left at its defaults, so the test picks no
// cards for the late player.
std::vector<unsigned char> OnBehalf(std::int32_t sender, int senderChair, std::int32_t lateUser, int lateChair)
{
    RequestHead own;
    own.userId = sender;
    own.roomId = 1;
    own.tableNo = 2;
    own.chairNo = senderChair;
    ThrowRequest request;
    request.action = MakeActionRecord(own, lateUser, lateChair, "");
    request.action.onBehalf = 1;
    return WriteThrowRequest(request);
}

// The member is the key a client entered with, not its chair: key 1 sits in chair 0, key 2 in
// chair 2.
int Count(const GameNotices& out, int member, std::int32_t id)
{
    int n = 0;
    // The conditional binds more loosely than == and &&, so a notice adds 1 only when both its
    // member and its id match.
    for (const GameNotice& notice : out)
        n += notice.member == member && notice.id == id ? 1 : 0;
    return n;
}

// Two clients (keys 1 and 2 in chairs 0 and 2) and two automatic players, all ready.
class GameRoomTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GameRoomOptions options;
        options.bots = 2;
        options.seed = 3;
        m_room.reset(new CGameRoom(1, 2, options));
        // The clock is set before anyone is ready, because the tests measure the first turn's
        // lateness from kStart.
        m_room->SetNow(kStart);
        GameNotices out;
        m_room->Enter(1, 601, 0, false, &out);
        m_room->Enter(2, 602, 2, false, &out);
        const std::vector<unsigned char> a = Head(601, 0);
        const std::vector<unsigned char> b = Head(602, 2);
        m_room->Ready(1, a.data(), a.size(), &out);
        // Emptied so that the counts below cover only the second Ready: the last missing readiness
        // starts the game, and each client hears it once. A failed ASSERT here keeps the test body
        // from running.
        out.clear();
        m_room->Ready(2, b.data(), b.size(), &out);
        ASSERT_EQ(1, Count(out, 1, REQ_GAME_START));
        ASSERT_EQ(1, Count(out, 2, REQ_GAME_START));
    }

    std::unique_ptr<CGameRoom> m_room;
};

}  // namespace

TEST_F(GameRoomTest, AChairIsPlayedForOnlyOnceItsTurnTimeRanOut)
{
    const int late = m_room->Rules().GetCurrentChair();
    // The sender must not be the late player. If chair 0 is late, client 2 sends; for chairs 1, 2
    // and 3 client 1 does.
    const int sender = late == 0 ? 2 : 1;
    const int senderChair = sender == 1 ? 0 : 2;
    const std::int32_t senderUser = sender == 1 ? 601 : 602;
    const std::int32_t lateUser = m_room->Rules().GetSeatUser(late)->userId;
    const std::vector<unsigned char> body = OnBehalf(senderUser, senderChair, lateUser, late);

    GameNotices out;
    m_room->SetNow(kStart + 10000);
    EXPECT_FALSE(m_room->Throw(sender, body.data(), body.size(), &out).reply) << "one-way";
    EXPECT_TRUE(out.empty()) << "ten seconds are not late";
    EXPECT_EQ(late, m_room->Rules().GetCurrentChair());

    // The two times bracket the limit: 10000 ms into the turn is still in time, 31000 ms is late.
    // The sender gets the notice too, since the cards are not his own.
    m_room->SetNow(kStart + 31000);
    m_room->Throw(sender, body.data(), body.size(), &out);
    EXPECT_EQ(1, Count(out, 1, REQ_CARDS_THROWN));
    EXPECT_EQ(1, Count(out, 2, REQ_CARDS_THROWN));
    EXPECT_NE(late, m_room->Rules().GetCurrentChair());

    // Another user's name in the sender's field is refused outright.
    out.clear();
    const std::vector<unsigned char> forged = OnBehalf(999, senderChair, lateUser, late);
    EXPECT_EQ(REQ_RESULT_FAILED, m_room->Throw(sender, forged.data(), forged.size(), &out).code);
    EXPECT_TRUE(out.empty());
}

TEST_F(GameRoomTest, RelaysNameTheSendersSeatWhateverTheRecordClaims)
{
    QuitRequestRecord quit;
    quit.head.userId = 777;   // a claim in someone else's name
    quit.head.chairNo = 3;
    quit.reason = "bye";
    std::vector<unsigned char> body(QUIT_REQUEST_SIZE);
    WriteQuitRequest(body.data(), quit);
    GameNotices out;
    m_room->Relay(1, REQ_QUIT_REQUEST, body.data(), body.size(), &out);
    // Exactly one notice: the other client gets it, the sender gets no echo and the automatic
    // players get none.
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(2, out[0].member);
    QuitRequestRecord sent;
    ASSERT_TRUE(ReadQuitRequest(reinterpret_cast<const unsigned char*>(out[0].body.data()), out[0].body.size(), &sent,
                                nullptr));
    EXPECT_EQ(601, sent.head.userId);
    EXPECT_EQ(0, sent.head.chairNo);
    EXPECT_EQ("bye", sent.reason);

    // A time-out report for a chair that is not on turn goes nowhere.
    TimeoutReportRecord report;
    // Any chair but the current one will do; the modulo keeps it within 0 to 3, so 3 gives 0.
    report.head.chairNo = (m_room->Rules().GetCurrentChair() + 1) % 4;
    report.flag = 1;
    std::vector<unsigned char> timeout(TIMEOUT_REPORT_SIZE);
    WriteTimeoutReport(timeout.data(), report);
    out.clear();
    m_room->Relay(1, REQ_TIMEOUT_REPORT, timeout.data(), timeout.size(), &out);
    EXPECT_TRUE(out.empty());
}

// With a slow move set, each automatic player's first move of the round
// after the opening waits that long; every other move only its thinking time.
TEST(GameRoomSlowMoves, EachAutomaticPlayersFirstMoveAfterTheOpeningWaits)
{
    GameRoomOptions options;
    options.bots = 3;
    options.seed = 4;
    options.slowMoveMs = 5000;
    const std::uint32_t think = 150;
    CGameRoom room(1, 2, options);
    room.SetNow(kStart);
    GameNotices out;
    room.Enter(1, 601, 0, false, &out);
    const std::vector<unsigned char> ready = Head(601, 0);
    room.Ready(1, ready.data(), ready.size(), &out);
    ASSERT_EQ(1, Count(out, 1, REQ_GAME_START));

    RequestHead own;
    own.userId = 601;
    own.roomId = 1;
    own.tableNo = 2;
    own.chairNo = 0;
    // A running clock: 10 ms pass for each client move and the full wait for each automatic one,
    // so every wait is counted from the move before it.
    std::uint32_t now = kStart;
    bool moved[4] = {};
    int slowMoves = 0;
    for (int move = 0; move < 60 && room.IsPlaying(); ++move)
    {
        const int chair = room.Rules().GetCurrentChair();
        if (chair == 0)
        {
            // The client plays what an automatic player would.
            const std::vector<int> choice = CAutoPlayer::Choose(room.Rules(), 0);
            now += 10;
            room.SetNow(now);
            if (choice.empty())
            {
                std::vector<unsigned char> pass(ACTION_RECORD_SIZE);
                WriteActionRecord(pass.data(), MakeActionRecord(own, 601, 0, ""));
                ASSERT_EQ(REQ_RESULT_OK, room.Pass(1, pass.data(), pass.size(), &out).code) << "move " << move;
            }
            else
            {
                int selection[HAND_LIST_SIZE];
                // Positions without a card must hold NO_CARD, so the list is filled first and the
                // chosen cards are then packed at its front.
                std::fill(selection, selection + HAND_LIST_SIZE, NO_CARD);
                int n = 0;
                for (int card : choice)
                    if (card != NO_CARD && n < HAND_LIST_SIZE)
                        selection[n++] = card;
                const std::vector<unsigned char> body = WriteThrowRequest(MakeOwnThrow(own, "", selection));
                ASSERT_EQ(REQ_RESULT_OK, room.Throw(1, body.data(), body.size(), &out).code) << "move " << move;
            }
        }
        else
        {
            // Move 0 is the opening. An automatic player making it takes only the thinking time
            // and is not marked as moved, so its next move is still the slow one.
            const bool slow = move > 0 && !moved[chair];
            const std::uint32_t wait = slow ? options.slowMoveMs : think;
            slowMoves += slow ? 1 : 0;
            // One millisecond early must do nothing and the exact time must move: 4999 and 5000
            // for a slow move, 149 and 150 otherwise.
            EXPECT_FALSE(room.StepBot(now + wait - 1, think, &out)) << "move " << move << (slow ? ", slow" : "");
            ASSERT_TRUE(room.StepBot(now + wait, think, &out)) << "move " << move;
            now += wait;
        }
        if (move > 0)
            moved[chair] = true;
    }
    // One slow move for each of the three automatic players, so each must have had a turn after
    // the opening within the 60 moves.
    EXPECT_EQ(3, slowMoves);
}
