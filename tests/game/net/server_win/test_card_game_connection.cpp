// The game's connection under Wine against the local server (started by
// with-game-server around this program), which seats three automatic
// players beside it: entering, readiness, a whole game of throws and passes
// with their replies, a refused throw, and the table record.
#include "game/net/card_game_connection.h"

#include "tests/common/win/notify_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/net/common/result_codes.h"
#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_records.h"
#include "game/common/game_notify_state.h"
#include "support/le_int32.h"
#include "support/win/socket_window.h"
#include "tests/game/net/win/game_state_probe.h"

namespace
{

// The chair this client asks for; the automatic players hold 0, 1 and 3.
const int kMe = 2;

// Records what the connection asks of the table pane, in call order, so the test can compare whole
// sequences.
class CTable : public CCardGameTablePane
{
public:
    // Packs seat and visibility into one number: hiding at seat 3 gives 6, showing at seat 0 gives
    // 1.
    void ShowMemberIcon(int seat, bool show) override { icons.push_back(seat * 2 + (show ? 1 : 0)); }
    void ArmNoStartCountdown() override { ++armed; }
    void HighlightReadyChair(int chair) override { ready.push_back(chair); }
    std::vector<int> icons;
    std::vector<int> ready;
    int armed = 0;
};

class CConnection : public CCardGameConnection
{
public:
    // Starts as true so that finding false after entering proves that SetJoinedRunningGame was
    // called.
    bool joined = true;

protected:
    int GetChairUserId(int chair) override { return 900 + chair; }
    bool IsChairMember(int chair) override { return chair == 3; }
    CString GetOwnDisplayName() override { return CString("Own[nick]"); }
    void SetJoinedRunningGame(bool value) override { joined = value; }
};

class CardGameConnection : public testing::Test
{
protected:
    // Winsock and the socket window class are process-wide, so they are set up once, before the
    // first connection is made.
    static void SetUpTestSuite()
    {
        WSADATA data;
        ::WSAStartup(MAKEWORD(2, 2), &data);
        RegisterSocketWindowClass();
    }

    void SetUp() override
    {
        const char* port = std::getenv("VORN_SERVER_PORT");
        const char* settings = std::getenv("VORN_DEPLOY_SETTINGS");
        ASSERT_TRUE(port && settings) << "run through with-game-server";
        // The key comes from the same settings file that the server's starter names in the
        // environment, and SetCipherKey below has to succeed before Connect is tried.
        ASSERT_TRUE(m_connection.LoadPacketKey(settings));
        m_state = NewGameState();
        m_connection.SetGameState(m_state);
        CardGamePanes panes;
        panes.table = &m_table;
        m_connection.SetPanes(panes);
        RequestContext context;
        context.head.userId = 801;
        context.head.roomId = 9;
        context.head.tableNo = 1;
        context.head.chairNo = kMe;
        context.machineId = "00e04c000001";
        context.hasOwnPlayer = true;
        context.ownPlayer.SetUserId(801);
        m_connection.SetRequestContext(context);
        m_connection.LoadProxySettings("Z:\\nonexistent\\hall.ini");
        ASSERT_TRUE(m_connection.SetCipherKey());
        m_connection.SetNotifyThread(m_notify.Id());
        int proxyFailed = 0;
        ASSERT_TRUE(m_connection.Connect("", "127.0.0.1", std::atoi(port), &proxyFailed));
    }

    void TearDown() override
    {
        // Closed before the state is deleted, because the connection was given a pointer to that
        // state.
        m_connection.Close();
        DeleteGameState(m_state);
    }

    // The next server notice; false when none came (the wait only bounds a hang).
    bool Next(Received* notice)
    {
        // WaitFor hands back the whole list so far, and m_seen counts those already consumed. With
        // three consumed it waits for a fourth and returns all[3].
        const std::vector<Received> all = m_notify.WaitFor(m_seen + 1, 60000);
        if (all.size() <= m_seen)
            return false;
        *notice = all[m_seen++];
        return true;
    }

    bool NextOf(std::int32_t id, Received* notice)
    {
        // Notices with another id are consumed and lost, so this suits only places where nothing
        // before the wanted notice matters.
        while (Next(notice))
            if (notice->id == id)
                return true;
        return false;
    }

    CNotifyThread m_notify;
    CConnection m_connection;
    CTable m_table;
    CCardGameState* m_state = nullptr;
    std::size_t m_seen = 0;
};

std::vector<int> Selection(int card)
{
    // SendThrow gets a bare pointer without a length, so the list has its full 41 slots, with -1
    // in the empty ones.
    std::vector<int> list(41, -1);
    list[0] = card;
    return list;
}

const unsigned char* Bytes(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

// The test plays as a simple client: it enters, starts, then follows whose turn it is from its own
// replies and from the server's notices until the result arrives.
TEST_F(CardGameConnection, PlaysAWholeGameAgainstThreeAutomaticPlayers)
{
    CString text;
    ASSERT_TRUE(m_connection.EnterGame(text)) << text.GetString();
    EXPECT_EQ(REQ_RESULT_ENTERED_WAITING, m_connection.GetLastResult());
    EXPECT_EQ(1, m_table.armed);
    EXPECT_FALSE(m_connection.joined);
    // Chairs 0, 1 and 3 hold ready automatic players; chair 3 (seat 0 from
    // chair 2) is the one member.
    EXPECT_EQ((std::vector<int>{0, 1, 3}), m_table.ready);
    // Seats 1, 2 and 3 hidden (2, 4, 6), then seat 0 shown (1).
    EXPECT_EQ((std::vector<int>{2, 4, 6, 1}), m_table.icons);
    EXPECT_TRUE(m_connection.SendTableEntered());
    EXPECT_EQ(0, m_connection.SendTimeoutReport(1, -1));

    // Only the first four words are filled: user, room, table and chair, the same values as in the
    // request context. The rest stay zero.
    unsigned char head[32] = {};
    PutInt32LE(head, 801);
    PutInt32LE(head + 4, 9);
    PutInt32LE(head + 8, 1);
    PutInt32LE(head + 12, kMe);
    ASSERT_TRUE(m_connection.SendStart(text, head));
    Received start;
    ASSERT_TRUE(NextOf(REQ_GAME_START, &start));
    std::string error;
    ASSERT_TRUE(ApplyGameStart(m_state, Bytes(start.body), static_cast<int>(start.body.size()), &error)) << error;
    std::vector<int> hand;
    // A negative slot is empty; only real card ids go into the local copy of the hand.
    for (int i = 0; i < 41; ++i)
        if (StateHandCard(m_state, i) >= 0)
            hand.push_back(StateHandCard(m_state, i));
    // The order matters twice: binary_search below needs it, and hand.front() is then the lowest
    // id. Erasing the front keeps it sorted.
    std::sort(hand.begin(), hand.end());
    ASSERT_GE(hand.size(), 40u);
    int turn = StateCurrentChair(m_state);
    int lead = 1;
    bool refusedOnce = false;
    bool over = false;
    // The step limit turns a game that never ends into a failure at the check after the loop.
    for (int step = 0; step < 3000 && !over; ++step)
    {
        // With an empty hand there is nothing to play, so the loop only listens to the others
        // until the result.
        if (turn == kMe && !hand.empty())
        {
            int next = -1;
            int leads = -1;
            if (!refusedOnce)
            {
                // A card not held: refused, nothing handed back, nothing changed.
                int notHeld = 0;
                // Finds the lowest id missing from the hand: holding 0, 1 and 3 gives 2.
                while (std::binary_search(hand.begin(), hand.end(), notHeld))
                    ++notHeld;
                // 77 marks the buffer, so finding it unchanged shows that this refusal handed back
                // no cards.
                std::vector<int> returned(41, 77);
                EXPECT_FALSE(m_connection.SendThrow(Selection(notHeld).data(), returned.data(), &next, &leads));
                EXPECT_EQ(REQ_RESULT_THROW_REFUSED, m_connection.GetLastResult());
                EXPECT_EQ(-1, next);
                EXPECT_EQ(77, returned[0]);
                refusedOnce = true;
            }
            // When leading it throws its lowest single card, otherwise it passes, so the hand
            // shrinks only on a lead.
            const bool ok = lead ? m_connection.SendThrow(Selection(hand.front()).data(), nullptr, &next, &leads)
                                 : m_connection.SendPass(&next, &leads);
            ASSERT_TRUE(ok) << "step " << step << " result " << m_connection.GetLastResult();
            ASSERT_TRUE(next >= 0 && next < 4);
            // Must come before lead is overwritten below, since it asks what was just sent, not
            // what comes next.
            if (lead)
                hand.erase(hand.begin());
            turn = next;
            lead = leads;
            // The reply to the own move already names the next chair, so no notice is awaited for
            // it.
            continue;
        }
        // Another player's move. Notices of other kinds fall through the branches and change
        // neither turn nor lead, but still use up a step.
        Received notice;
        ASSERT_TRUE(Next(&notice)) << "the game stalled at step " << step;
        if (notice.id == REQ_CARDS_THROWN)
        {
            CardsThrownNotice thrown;
            ASSERT_TRUE(ReadCardsThrown(Bytes(notice.body), notice.body.size(), &thrown, &error)) << error;
            turn = thrown.nextChair;
            lead = thrown.leadFlag;
        }
        else if (notice.id == REQ_PASSED)
        {
            PassedNotice passed;
            ASSERT_TRUE(ReadPassed(Bytes(notice.body), notice.body.size(), &passed, &error)) << error;
            turn = passed.nextChair;
            lead = passed.leadFlag;
        }
        else if (notice.id == REQ_GAME_RESULT)
        {
            ASSERT_TRUE(ApplyGameResult(m_state, Bytes(notice.body), static_cast<int>(notice.body.size()), &error))
                << error;
            over = true;
        }
    }
    ASSERT_TRUE(over);
    // Proves that the refusal branch ran; a game in which this chair never got a turn would
    // otherwise pass without testing it.
    EXPECT_TRUE(refusedOnce);

    // After the game the table record is the idle table's, with the points of the round.
    ASSERT_TRUE(m_connection.RequestGameTableInfo());
    EXPECT_EQ(0, StateStatus(m_state) & 1);
    EXPECT_TRUE(m_connection.SendOnlineStatus(2));
    EXPECT_TRUE(m_connection.SendMemberNotice());
    EXPECT_TRUE(m_connection.SendQuitRequest("有事先走"));
}
