// The local server playing the game for scripted clients over real sockets:
// whole games against automatic players, refused moves, a leaver ending the
// game, the table record and watching.
#include "tests/tools/server_game/game_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "framework/net/common/enter_record.h"
#include "framework/net/common/notify_ids.h"
#include "framework/net/common/request_ids.h"
#include "framework/net/common/result_codes.h"
#include "game/common/game_notify_ids.h"
#include "game/common/game_notify_records.h"
#include "game/common/game_req_decisions.h"
#include "game/common/game_req_ids.h"
#include "rules/game_result_info.h"
#include "rules/game_start_info.h"
#include "records/game_table_info.h"
#include "support/le_int32.h"
#include "tests/common/temp_file.h"
#include "tools/server/game_session.h"

namespace
{

// Plays the game through CGameClient, which sends requests and sorts what comes back into replies
// and notices. ServerGame::Play sets the server options and must come before a client is made,
// because making one starts serving it; clients meet by naming the same table. PlayRound follows
// the turn from replies and notices until the result arrives, and ExpectCardsAndReveal then
// accounts for the cards it saw. The small helpers above them convert between records and the
// string bodies the client handles.
const std::int32_t kRoom = 7;

// User comes first here, as in Head, while EnterRecordBody takes the table before the user. All
// are plain integers, so the compiler would not notice a swap.
std::string EnterBody(std::int32_t user, std::int32_t table, std::int32_t chair, bool watching = false)
{
    return EnterRecordBody(kRoom, table, user, chair, watching);
}

RequestHead Head(std::int32_t user, std::int32_t table, std::int32_t chair)
{
    RequestHead head;
    head.userId = user;
    head.roomId = kRoom;
    head.tableNo = table;
    head.chairNo = chair;
    return head;
}

// The string is given its full size first, because the record is written straight into its
// storage.
std::string HeadBody(const RequestHead& head)
{
    std::string body(HEAD_RECORD_SIZE, '\0');
    WriteHeadRecord(reinterpret_cast<unsigned char*>(&body[0]), head);
    return body;
}

// The copy has no bound of its own, so cards must hold at most HAND_LIST_SIZE entries. Positions
// after them keep NO_CARD.
std::string ThrowBody(const RequestHead& head, const std::vector<int>& cards)
{
    int selection[HAND_LIST_SIZE];
    std::fill(selection, selection + HAND_LIST_SIZE, NO_CARD);
    std::copy(cards.begin(), cards.end(), selection);
    const std::vector<unsigned char> bytes = WriteThrowRequest(MakeOwnThrow(head, "00e04c000001", selection));
    return std::string(bytes.begin(), bytes.end());
}

// The head and the acting player are the same person, so this is a pass for oneself and not on
// behalf of another.
std::string PassBody(const RequestHead& head)
{
    std::string body(ACTION_RECORD_SIZE, '\0');
    WriteActionRecord(reinterpret_cast<unsigned char*>(&body[0]),
                      MakeActionRecord(head, head.userId, head.chairNo, "00e04c000001"));
    return body;
}

// The pointer is good only while the string lives and is not changed.
const unsigned char* Bytes(const std::string& body)
{
    return reinterpret_cast<const unsigned char*>(body.data());
}

// An unreadable record gives an empty hand. Otherwise the cards come back in ascending order,
// which callers need: front() is the lowest card, and a binary search works on the result.
std::vector<int> HandOf(const std::string& startBody)
{
    GameStartInfo start;
    std::vector<int> hand;
    if (!ReadGameStartInfo(Bytes(startBody), static_cast<int>(startBody.size()), &start, nullptr))
        return hand;
    for (int card : start.hand)
        if (card != NO_CARD)
            hand.push_back(card);
    std::sort(hand.begin(), hand.end());
    return hand;
}

// One hand laid open: its chair, and the cards in the order the notice listed them.
struct Revealed
{
    int chair;
    std::vector<int> cards;
};

// Plays one round from its start record: the lowest card when leading, a
// pass when following. The cards seen thrown go into seen, the hands laid
// open into revealed, the chair on turn at the start and after each move
// but the last, and whether it leads, into turns (when given).
void PlayRound(CGameClient& client, const RequestHead& me, const ServerMessage& start, std::multiset<int>* seen,
               GameResultInfo* result, bool* over, std::vector<Revealed>* revealed,
               std::vector<std::pair<int, int>>* turns = nullptr)
{
    std::vector<int> hand = HandOf(start.body);
    // A failed ASSERT leaves only this function, with over still false. That is why callers check
    // over before they use the result.
    ASSERT_TRUE(hand.size() == 40 || hand.size() == 41) << hand.size();
    // The chair on turn is read straight from its place in the body. Whoever opens the round
    // leads, so lead starts at 1.
    int turn = GetInt32LE(Bytes(start.body) + GSI_CURRENT_CHAIR);
    int lead = 1;
    std::vector<std::pair<int, int>> seenTurns = {{turn, lead}};

    // The limit counts own moves and notices together. If it is reached, over stays false and the
    // caller's check fails instead of the test running on.
    for (int step = 0; step < 5000 && !*over; ++step)
    {
        // With an empty hand there is nothing left to play, so the loop only reads notices until
        // the result comes.
        if (turn == me.chairNo && !hand.empty())
        {
            // Notices that arrive ahead of the reply are kept by the client and are taken from its
            // queue in later steps.
            const ServerMessage reply = lead ? client.Request(REQ_THROW_CARDS, ThrowBody(me, {hand.front()}))
                                             : client.Request(REQ_PASS, PassBody(me));
            ASSERT_EQ(REQ_RESULT_OK, reply.id) << "step " << step;
            // For an own move the next turn comes from the reply, since the server sends the mover
            // no notice of it.
            TurnReply next;
            ASSERT_TRUE(ReadTurnReply(Bytes(reply.body), reply.body.size(), &next, nullptr));
            if (lead)
            {
                // The card leaves the local hand only after the server accepted the throw, so the
                // hand stays in step with the server's.
                seen->insert(hand.front());
                hand.erase(hand.begin());
            }
            turn = next.nextChair;
            lead = next.leadFlag;
            seenTurns.push_back({turn, lead});
            continue;
        }
        // NextNotice waits up to five seconds by default. An expired wait means that nobody moved
        // although the round is not over.
        ServerMessage notice;
        ASSERT_TRUE(client.NextNotice(&notice)) << "the game stalled at step " << step << ", turn " << turn;
        std::string error;
        switch (notice.id)
        {
        case REQ_CARDS_THROWN:
        {
            CardsThrownNotice thrown;
            ASSERT_TRUE(ReadCardsThrown(Bytes(notice.body), notice.body.size(), &thrown, &error)) << error;
            EXPECT_NE(me.chairNo, thrown.chair) << "the own throw came back as a notice";
            // Other players' cards are gathered together with the own ones, so that the whole pack
            // can be accounted for at the end.
            seen->insert(thrown.cards.begin(), thrown.cards.end());
            turn = thrown.nextChair;
            lead = thrown.leadFlag;
            seenTurns.push_back({turn, lead});
            break;
        }
        case REQ_PASSED:
        {
            PassedNotice passed;
            ASSERT_TRUE(ReadPassed(Bytes(notice.body), notice.body.size(), &passed, &error)) << error;
            turn = passed.nextChair;
            lead = passed.leadFlag;
            seenTurns.push_back({turn, lead});
            break;
        }
        case REQ_CARDS_REVEALED:
        {
            CardsRevealedNotice laid;
            ASSERT_TRUE(ReadCardsRevealed(Bytes(notice.body), notice.body.size(), &laid, &error)) << error;
            // The hand must be laid open before the result, because the loop stops at the result
            // and would never read a later notice.
            EXPECT_FALSE(*over) << "a hand laid open after the result";
            revealed->push_back({laid.chair, std::vector<int>(laid.cards.begin(), laid.cards.end())});
            break;
        }
        // Taken points do not change the turn; the notice is decoded only to check that it can be
        // read.
        case REQ_POINTS_TAKEN:
        {
            PointsTakenNotice points;
            ASSERT_TRUE(ReadPointsTaken(Bytes(notice.body), notice.body.size(), &points, &error)) << error;
            break;
        }
        case REQ_GAME_RESULT:
            ASSERT_TRUE(ReadGameResultInfo(Bytes(notice.body), static_cast<int>(notice.body.size()), result, &error))
                << error;
            *over = true;
            // The last move ended the round: nobody is on turn after it.
            seenTurns.pop_back();
            // Appended rather than assigned, so a caller playing several rounds gets one list in
            // playing order.
            if (turns)
                turns->insert(turns->end(), seenTurns.begin(), seenTurns.end());
            break;
        // These are left over from entering the table and have no bearing on the round.
        case REQ_PLAYER_SAT_DOWN:
            break;
        default:
            ADD_FAILURE() << "unexpected notice " << notice.id;
        }
    }
}

// Every card of the three decks was thrown or is in a hand the result holds,
// once; only the hand whose points move after three finishers was laid
// open, as the result holds it.
void ExpectCardsAndReveal(std::multiset<int> seen, const GameResultInfo& result, const std::vector<Revealed>& revealed)
{
    // The parameter seen is a copy, so adding the unplayed cards below does not change the
    // caller's set.
    std::vector<int> lastHand;
    const int holders[2] = {result.holderA, result.holderB};
    const std::int32_t* hands[2] = {result.holderHandA, result.holderHandB};
    // Up to two players still hold cards at the end, and an unused place has NO_CHAIR. The cards
    // held by lastChair are also gathered separately, to compare with the hand laid open.
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < HAND_LIST_SIZE; ++k)
            if (holders[i] != NO_CHAIR && hands[i][k] != NO_CARD)
            {
                seen.insert(hands[i][k]);
                if (holders[i] == result.lastChair)
                    lastHand.push_back(hands[i][k]);
            }
    // Both counts are needed. If one card were seen twice and another not at all, the first would
    // still match, but the set would be one short.
    EXPECT_EQ(static_cast<std::size_t>(TOTAL_CARDS), seen.size());
    EXPECT_EQ(static_cast<std::size_t>(TOTAL_CARDS), std::set<int>(seen.begin(), seen.end()).size());
    // Without a last chair no hand's points move, so no hand may have been laid open.
    if (result.lastChair == NO_CHAIR)
    {
        EXPECT_TRUE(revealed.empty()) << "a hand laid open after two partners finished";
        return;
    }
    ASSERT_EQ(1u, revealed.size());
    EXPECT_EQ(result.lastChair, revealed[0].chair);
    std::vector<int> shown = revealed[0].cards;
    // The notice and the result may list the same cards in different orders, so both are sorted
    // before comparing.
    std::sort(shown.begin(), shown.end());
    std::sort(lastHand.begin(), lastHand.end());
    EXPECT_EQ(lastHand, shown);
}

// Holds the server configuration and the member options for a test. A test fills m_members if it
// needs them, calls Play, and only then makes its clients.
class ServerGame : public testing::Test
{
protected:
    // A client copies the packet key when it is constructed, so Play has to set it first. A
    // botDelayMs of 0 lets whole rounds run quickly, while 600000, ten minutes, keeps the
    // automatic players still for the length of a test.
    void Play(int bots, std::uint32_t botDelayMs, bool roundIsGame = true, int setPoints = SET_WINNING_POINTS,
              const std::string& record = std::string())
    {
        // Server and client read the key from this same config, so they agree whatever bytes it
        // holds; these run from 0x31 to 0x40.
        for (int i = 0; i < 16; ++i)
            m_config.packetKey[i] = static_cast<unsigned char>(0x31 + i);
        m_config.greetWaitMs = 2000;
        GameServerOptions options;
        options.enabled = true;
        // Copied first and then partly overwritten: the settings path and member list come from
        // m_members, but bots, round mode, target, record and seed set there would be lost.
        options.room = m_members;
        options.room.bots = bots;
        options.room.roundIsGame = roundIsGame;
        options.room.setPoints = setPoints;
        options.room.roundRecord = record;
        options.room.seed = 5;
        options.botDelayMs = botDelayMs;
        SetGameServerOptions(options);
    }

    // Entered and ready; the start record's body.
    std::string EnterAndStart(CGameClient& client, const RequestHead& head)
    {
        // A function that returns a value cannot use ASSERT, so failures are only noted here.
        // Without a start notice the returned body is empty, and HandOf then gives an empty hand.
        const ServerMessage entered = client.Request(REQ_ENTER_GAME, EnterBody(head.userId, head.tableNo, head.chairNo));
        EXPECT_EQ(REQ_RESULT_ENTERED_WAITING, entered.id);
        client.Post(REQ_START, HeadBody(head));
        ServerMessage start;
        EXPECT_TRUE(client.Expect(REQ_GAME_START, &start)) << "no game start";
        return start.body;
    }

    // Clients and their server threads keep references to this object. As a fixture member it
    // outlives the clients, which are local to the test bodies.
    ServerConfig m_config;
    // The member features of the next Play.
    GameRoomOptions m_members;
};

TEST_F(ServerGame, OneClientPlaysAWholeGameAgainstThreeAutomaticPlayers)
{
    Play(3, 0);
    CGameClient client(m_config);
    const RequestHead me = Head(501, 3, 1);
    const ServerMessage entered = client.Request(REQ_ENTER_GAME, EnterBody(501, 3, 1));
    ASSERT_EQ(REQ_RESULT_ENTERED_WAITING, entered.id);
    // The three automatic players are ready before the client is.
    EXPECT_EQ((std::vector<int>{0, 2, 3}), ReadyChairsOfStartInfo(Bytes(entered.body), entered.body.size()));
    for (int chair : {0, 2, 3})
    {
        // Expect takes the oldest notice with this id, so the loop also checks that the seats are
        // announced in chair order.
        ServerMessage satDown;
        ASSERT_TRUE(client.Expect(REQ_PLAYER_SAT_DOWN, &satDown));
        EXPECT_EQ(chair, GetInt32LE(Bytes(satDown.body) + 16));
    }

    client.Post(REQ_START, HeadBody(me));
    ServerMessage start;
    ASSERT_TRUE(client.Expect(REQ_GAME_START, &start));
    std::multiset<int> seen;
    GameResultInfo result;
    bool over = false;
    std::vector<Revealed> revealed;
    PlayRound(client, me, start, &seen, &result, &over, &revealed);
    ASSERT_TRUE(over);
    // Play was called with its default of one round to a game, so the first result already ends
    // the game.
    EXPECT_TRUE(result.flags & RF_GAME_OVER);
    // What some players win the others lose, so the four changes cancel out.
    EXPECT_EQ(0, result.scoreDeltas[0] + result.scoreDeltas[1] + result.scoreDeltas[2] + result.scoreDeltas[3]);
    ExpectCardsAndReveal(seen, result, revealed);
}

TEST_F(ServerGame, ASetWaitsForReadinessBetweenItsRounds)
{
    Play(3, 0, false);
    CGameClient client(m_config);
    const RequestHead me = Head(503, 8, 0);
    ServerMessage start;
    // PlayRound reads only the body of the start message, so the other fields can stay at their
    // defaults.
    start.body = EnterAndStart(client, me);
    std::multiset<int> seen;
    GameResultInfo result;
    bool over = false;
    std::vector<Revealed> revealed;
    PlayRound(client, me, start, &seen, &result, &over, &revealed);
    ASSERT_TRUE(over);
    EXPECT_FALSE(result.flags & RF_GAME_OVER) << "one round does not end a set to 1000 points";
    ExpectCardsAndReveal(seen, result, revealed);

    // Nothing starts until the client is ready again; then the next round does.
    ServerMessage early;
    // The wait is expected to run out, so it is kept to 300 ms instead of the usual five seconds.
    EXPECT_FALSE(client.Expect(REQ_GAME_START, &early, 300));
    client.Post(REQ_START, HeadBody(me));
    ASSERT_TRUE(client.Expect(REQ_GAME_START, &start));
    GameStartInfo next;
    ASSERT_TRUE(ReadGameStartInfo(Bytes(start.body), static_cast<int>(start.body.size()), &next, nullptr));
    // The round number shows that this start continues the same set and does not open a new one.
    EXPECT_EQ(2, next.roundNumber);
    EXPECT_EQ(result.firstFinisher, next.firstPlayer) << "the first finisher leads the next round";
}

TEST_F(ServerGame, MovesOutOfTurnOrOfCardsNotHeldOrInAnothersNameAreRefused)
{
    Play(3, 600000);   // the automatic players never move here
    CGameClient client(m_config);
    const RequestHead me = Head(502, 4, 0);
    const std::string start = EnterAndStart(client, me);
    std::vector<int> hand = HandOf(start);
    ASSERT_FALSE(hand.empty());
    const int current = GetInt32LE(Bytes(start) + GSI_CURRENT_CHAIR);
    int notHeld = 0;
    // Finds the smallest card number missing from the hand: one that begins 0, 1, 3 gives 2. The
    // search relies on HandOf having sorted the cards.
    while (std::binary_search(hand.begin(), hand.end(), notHeld))
        ++notHeld;

    // The client sits in chair 0 but writes 2, and after that user 999 for its own 502. Both
    // requests fail whoever is on turn.
    RequestHead other = me;
    other.chairNo = 2;
    EXPECT_EQ(REQ_RESULT_FAILED, client.Request(REQ_THROW_CARDS, ThrowBody(other, {hand.front()})).id);
    RequestHead stranger = me;
    stranger.userId = 999;
    EXPECT_EQ(REQ_RESULT_FAILED, client.Request(REQ_THROW_CARDS, ThrowBody(stranger, {hand.front()})).id);
    std::string hostile = ThrowBody(me, {hand.front()});
    // Overwrites only the card count in an otherwise proper request. A hand has at most 41 cards,
    // so 500 cannot be true.
    PutInt32LE(reinterpret_cast<unsigned char*>(&hostile[THROW_REQUEST_COUNT]), 500);
    EXPECT_EQ(REQ_RESULT_FAILED, client.Request(REQ_THROW_CARDS, hostile).id);

    // The automatic players stay still, so the turn cannot reach this client later. Off turn, a
    // throw and a pass are refused with different codes, and the remaining checks need the turn.
    if (current != me.chairNo)
    {
        EXPECT_EQ(REQ_RESULT_THROW_REFUSED, client.Request(REQ_THROW_CARDS, ThrowBody(me, {hand.front()})).id);
        EXPECT_EQ(REQ_RESULT_FAILED, client.Request(REQ_PASS, PassBody(me)).id);
        return;
    }
    EXPECT_EQ(REQ_RESULT_FAILED, client.Request(REQ_PASS, PassBody(me)).id) << "the leader must throw";
    EXPECT_EQ(REQ_RESULT_THROW_REFUSED, client.Request(REQ_THROW_CARDS, ThrowBody(me, {notHeld})).id);
    // The card named in the refused requests is accepted now, so none of them used it up or moved
    // the turn.
    const ServerMessage ok = client.Request(REQ_THROW_CARDS, ThrowBody(me, {hand.front()}));
    ASSERT_EQ(REQ_RESULT_OK, ok.id);
    TurnReply next;
    ASSERT_TRUE(ReadTurnReply(Bytes(ok.body), ok.body.size(), &next, nullptr));
    // The turn passes to the next lower chair, written as plus 3 modulo 4 to stay in range: from
    // chair 0 it goes to 3.
    EXPECT_EQ((me.chairNo + 3) % 4, next.nextChair);
    EXPECT_EQ(0, next.leadFlag);
}

TEST_F(ServerGame, APlayerWhoLeavesARunningGameEndsItForTheOthers)
{
    Play(2, 600000);
    CGameClient a(m_config);
    CGameClient b(m_config);
    const RequestHead ha = Head(601, 5, 0);
    const RequestHead hb = Head(602, 5, 2);
    ASSERT_EQ(REQ_RESULT_ENTERED_WAITING, a.Request(REQ_ENTER_GAME, EnterBody(601, 5, 0)).id);
    ASSERT_EQ(REQ_RESULT_ENTERED_WAITING, b.Request(REQ_ENTER_GAME, EnterBody(602, 5, 2)).id);
    a.Post(REQ_START, HeadBody(ha));
    ServerMessage ready;
    // Readiness is passed on to the other client with the user at the start of the body and the
    // chair 12 bytes in. Waiting for it here makes sure that a is ready before b is.
    ASSERT_TRUE(b.Expect(REQ_START, &ready));
    EXPECT_EQ(601, GetInt32LE(Bytes(ready.body)));
    EXPECT_EQ(0, GetInt32LE(Bytes(ready.body) + 12));
    b.Post(REQ_START, HeadBody(hb));
    ServerMessage start;
    ASSERT_TRUE(a.Expect(REQ_GAME_START, &start));
    ASSERT_TRUE(b.Expect(REQ_GAME_START, &start));

    // Close also waits for the server thread of this connection to finish, so the departure has
    // been dealt with before a looks for the notice.
    b.Close();
    ServerMessage aborted;
    ASSERT_TRUE(a.Expect(REQ_GAME_ABORTED, &aborted));
    GameAbortedNotice notice;
    ASSERT_TRUE(ReadGameAborted(Bytes(aborted.body), aborted.body.size(), &notice, nullptr));
    EXPECT_EQ(2, notice.chair);
    EXPECT_EQ(1, notice.forced);
    // The table is open again: a throw now has no game to go to.
    EXPECT_EQ(REQ_RESULT_THROW_REFUSED, a.Request(REQ_THROW_CARDS, ThrowBody(ha, {HandOf(start.body).front()})).id);
}

TEST_F(ServerGame, AWatcherSeesTheTableHiddenUntilThePlayerAllowsIt)
{
    Play(3, 600000);
    CGameClient player(m_config);
    CGameClient watcher(m_config);
    const RequestHead hp = Head(701, 6, 1);
    const std::string start = EnterAndStart(player, hp);
    const std::vector<int> hand = HandOf(start);

    const ServerMessage own = player.Request(REQ_TABLE_DATA, HeadBody(hp));
    ASSERT_EQ(REQ_RESULT_OK, own.id);
    GameTableInfo info;
    std::string error;
    ASSERT_TRUE(ReadGameTableInfo(Bytes(own.body), static_cast<int>(own.body.size()), &info, &error)) << error;
    // The table record counts cards by chair, and the player sits in chair 1. The player's own
    // record also shows the cards themselves.
    EXPECT_EQ(static_cast<int>(hand.size()), info.cardsHeld[1]);
    EXPECT_NE(NO_CARD, info.hand[0]);

    // The watcher names the player's chair with the watching flag. The reply is REQ_RESULT_ENTERED
    // because a game already runs, and its body is the table record.
    const ServerMessage entered = watcher.Request(REQ_ENTER_GAME, EnterBody(702, 6, 1, true));
    ASSERT_EQ(REQ_RESULT_ENTERED, entered.id);
    ASSERT_TRUE(ReadGameTableInfo(Bytes(entered.body), static_cast<int>(entered.body.size()), &info, &error)) << error;
    EXPECT_EQ(NO_CARD, info.hand[0]) << "a watcher's table record hides the hands";

    // The request reaches the player with the watcher's user id at the start, which is the id the
    // permission must name.
    watcher.Post(REQ_WATCH_REQUEST, HeadBody(Head(702, 6, 1)));
    ServerMessage asked;
    ASSERT_TRUE(player.Expect(REQ_WATCH_REQUEST, &asked));
    EXPECT_EQ(702, GetInt32LE(Bytes(asked.body)));

    WatchPermissionRecord permission;
    // The head is the player who gives the permission; the watcher it applies to has a field of
    // its own.
    permission.head = hp;
    permission.watcherUserId = 702;
    permission.allow = 1;
    std::string body(WATCH_PERMISSION_SIZE, '\0');
    WriteWatchPermission(reinterpret_cast<unsigned char*>(&body[0]), permission);
    player.Post(REQ_SET_WATCH_PERMISSION, body);
    ServerMessage changed;
    ASSERT_TRUE(watcher.Expect(REQ_WATCH_PERMISSION_CHANGED, &changed));
    ServerMessage shown;
    // Expect searches by id and keeps the rest, so the test does not depend on which of the two
    // notices arrives first.
    ASSERT_TRUE(watcher.Expect(REQ_HAND_SHOWN, &shown));
    HandShownNotice notice;
    ASSERT_TRUE(ReadHandShown(Bytes(shown.body), shown.body.size(), &notice, &error)) << error;
    EXPECT_EQ(1, notice.chair);
    // The player has thrown nothing, so the hand shown must be as large as the one dealt at the
    // start.
    EXPECT_EQ(hand.size(), notice.cards.size());
}

}  // namespace

// Asked whether a game runs, the server answers for the player's own table:
// not before the game starts, yes while it runs.
TEST_F(ServerGame, ThePlayingQueryTellsWhetherThePlayersGameRuns)
{
    Play(3, 0, false);
    CGameClient client(m_config);
    const RequestHead me = Head(504, 9, 2);
    const ServerMessage entered = client.Request(REQ_ENTER_GAME, EnterBody(me.userId, me.tableNo, me.chairNo));
    ASSERT_EQ(REQ_RESULT_ENTERED_WAITING, entered.id);
    // REQ_RESULT_OK is the answer for no running game, although the client is already seated.
    EXPECT_EQ(REQ_RESULT_OK, client.Request(REQ_QUERY_PLAYING, HeadBody(me)).id);
    client.Post(REQ_START, HeadBody(me));
    ServerMessage start;
    ASSERT_TRUE(client.Expect(REQ_GAME_START, &start));
    // The client makes no move, so the round must stop at its turn at the latest and cannot end
    // before this query.
    EXPECT_EQ(REQ_RESULT_GAME_IN_PROGRESS, client.Request(REQ_QUERY_PLAYING, HeadBody(me)).id);
}

// A deployment's target of 700 card points: one round gives a team at most
// 600, so the set lasts more than one round; it ends once a team has 700
// and the totals differ. Every settled round is recorded as settled.
TEST_F(ServerGame, ASetEndsAtTheDeploymentsTargetAndEachRoundIsRecorded)
{
    // This must be a writable array, because mkstemp puts the chosen name in place of the X
    // characters.
    char pattern[] = "/tmp/vorn-rounds.XXXXXX";
    const int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    // Only the name is wanted. The file now exists and is empty, and the server is given its path.
    close(fd);
    const std::string record = pattern;
    Play(3, 0, false, 700, record);
    CGameClient client(m_config);
    const RequestHead me = Head(504, 9, 0);
    ServerMessage start;
    start.body = EnterAndStart(client, me);
    std::vector<GameResultInfo> rounds;
    std::vector<std::pair<int, int>> turns;
    // A limit against a set that never ends; if it is reached, the check for RF_GAME_OVER after
    // the loop fails.
    for (int round = 0; round < 20; ++round)
    {
        std::multiset<int> seen;
        GameResultInfo result;
        bool over = false;
        std::vector<Revealed> revealed;
        PlayRound(client, me, start, &seen, &result, &over, &revealed, &turns);
        ASSERT_TRUE(over);
        ExpectCardsAndReveal(seen, result, revealed);
        rounds.push_back(result);
        if (result.flags & RF_GAME_OVER)
            break;
        // Being ready again starts the next round, whose record replaces the old one for the next
        // pass of the loop.
        client.Post(REQ_START, HeadBody(me));
        ASSERT_TRUE(client.Expect(REQ_GAME_START, &start));
    }
    ASSERT_TRUE(rounds.back().flags & RF_GAME_OVER);
    EXPECT_GE(rounds.size(), 2u);
    const GameResultInfo& last = rounds.back();
    // Partners sit opposite each other, so chairs 0 and 2 form one team and chairs 1 and 3 the
    // other.
    const int t0 = last.teamPoints[0] + last.teamPoints[2];
    const int t1 = last.teamPoints[1] + last.teamPoints[3];
    EXPECT_TRUE(t0 != t1 && (t0 >= 700 || t1 >= 700)) << t0 << " " << t1;
    // No round but the last may already meet the ending condition. Totals of 700 to 700 would not
    // meet it, because they are equal.
    for (std::size_t i = 0; i + 1 < rounds.size(); ++i)
    {
        const GameResultInfo& r = rounds[i];
        const int a = r.teamPoints[0] + r.teamPoints[2];
        const int b = r.teamPoints[1] + r.teamPoints[3];
        EXPECT_FALSE(a != b && (a >= 700 || b >= 700)) << "round " << i << ": " << a << " " << b;
    }

    // Besides its rounds the record has a line at each round's start and
    // after each move that does not end it: the chair the client then saw on turn.
    std::ifstream in(record);
    std::vector<std::string> lines;
    std::vector<std::pair<int, int>> recordedTurns;
    for (std::string line; std::getline(in, line);)
    {
        int chair = -1;
        int lead = -1;
        int points = -1;
        // Round lines are kept for the comparison below. A turn line counts only if all its
        // numbers can be read, and a chair that leads must have 0 points, since nothing lies on
        // the table yet. Anything else is a failure.
        if (line.compare(0, 6, "round ") == 0)
            lines.push_back(line);
        else if (std::sscanf(line.c_str(), "turn table=9 chair=%d lead=%d points=%d", &chair, &lead, &points) == 3 &&
                 points >= 0 && (lead == 0 || points == 0))
            recordedTurns.push_back({chair, lead});
        else
            ADD_FAILURE() << line;
    }
    std::remove(record.c_str());
    // Compares the whole sequence in order, so a missing, extra or misplaced turn line fails here.
    EXPECT_EQ(turns, recordedTurns);
    ASSERT_EQ(rounds.size(), lines.size());
    for (std::size_t i = 0; i < rounds.size(); ++i)
    {
        const GameResultInfo& r = rounds[i];
        // Writes four figures as the record does, so 10, -10, 10, -10 becomes "10,-10,10,-10".
        auto list = [](const std::int32_t* v) {
            return std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) + "," + std::to_string(v[3]);
        };
        const std::string expected = std::string(" over=") + ((r.flags & RF_GAME_OVER) ? "1" : "0") +
                                     " number=" + std::to_string(r.roundNumber) + " base=" + std::to_string(r.baseScore) +
                                     " won=" + list(r.pointsWon) + " team=" + list(r.teamPoints) +
                                     " last=" + std::to_string(r.lastChair) + " names=-,";
        // Looked for separately, because the players' names stand between these figures and the
        // ones above, and only the first name is checked.
        const std::string figures = " transfer=" + list(r.teamTransfer) + " deltas=" + list(r.scoreDeltas);
        EXPECT_NE(std::string::npos, lines[i].find(expected)) << lines[i] << "\n" << expected;
        EXPECT_NE(std::string::npos, lines[i].find(figures)) << lines[i] << "\n" << figures;
        // Finding the text at position 0 means that the line begins with it.
        EXPECT_EQ(0u, lines[i].find("round table=9 ")) << lines[i];
    }
}

// The server's settings switch every member feature on, always taking effect;
// user 505 is a member.
TEST_F(ServerGame, AMemberHearsTheSwitchesAndTheTableHearsHisBonus)
{
    // The path and the member list must be in m_members before Play, which copies them into the
    // server options.
    m_members.serverSettings = FreshTestTempPath("server.ini");
    std::ofstream(m_members.serverSettings, std::ios::binary)
        << "[memberfunction]\r\nopenfunction=1\r\ndoubleopen=1\r\ndoublechance=100\r\n"
           "reduceopen=1\r\nreducechance=100\r\ncheckinopen=1\r\n";
    m_members.members = {505};
    Play(3, 0);
    CGameClient client(m_config);
    const RequestHead me = Head(505, 11, 0);
    ASSERT_EQ(REQ_RESULT_ENTERED_WAITING,
              client.Request(REQ_ENTER_GAME, EnterBody(me.userId, me.tableNo, me.chairNo)).id);
    ServerMessage notice;
    // The switches are sent in answer to this report, not to the enter request.
    client.Post(REQ_TABLE_ENTERED, HeadBody(me));
    ASSERT_TRUE(client.Expect(REQ_MEMBER_SWITCHES, &notice));
    MemberSwitchesNotice switches;
    ASSERT_TRUE(ReadMemberSwitches(Bytes(notice.body), notice.body.size(), &switches, nullptr));
    EXPECT_EQ(1, switches.doubleScore);
    EXPECT_EQ(1, switches.waiveLoss);
    EXPECT_EQ(1, switches.checkIn);

    // The member gives his name before the round starts; the bonus notice at the end is expected
    // to carry it.
    MemberNoticeRecord named;
    named.head = me;
    named.name = "会员甲";
    std::string body(MEMBER_NOTICE_SIZE, '\0');
    WriteMemberNotice(reinterpret_cast<unsigned char*>(&body[0]), named);
    client.Post(REQ_MEMBER_NOTICE, body);
    client.Post(REQ_START, HeadBody(me));
    ServerMessage start;
    ASSERT_TRUE(client.Expect(REQ_GAME_START, &start));
    std::multiset<int> seen;
    GameResultInfo result;
    bool over = false;
    std::vector<Revealed> revealed;
    // PlayRound stops at the result and treats a bonus notice as unexpected, so this also checks
    // that the bonus comes after the result.
    PlayRound(client, me, start, &seen, &result, &over, &revealed);
    ASSERT_TRUE(over);
    // A win is doubled, a loss waived, and the table is told so.
    ASSERT_TRUE(client.Expect(REQ_MEMBER_BONUS, &notice));
    MemberBonusNotice bonus;
    ASSERT_TRUE(ReadMemberBonus(Bytes(notice.body), notice.body.size(), &bonus, nullptr));
    EXPECT_EQ(505, bonus.userId);
    EXPECT_EQ(0, bonus.chair);
    EXPECT_EQ("会员甲", bonus.name);
    // The score change already includes the bonus. A win of 10 gives an amount of 10 and a change
    // of 20; a loss of 10 gives a negative amount and a change of 0. An amount of 0 fails.
    if (bonus.amount > 0)
        EXPECT_EQ(2 * bonus.amount, result.scoreDeltas[0]);
    else
        EXPECT_TRUE(bonus.amount < 0 && result.scoreDeltas[0] == 0) << bonus.amount;
}
