// The play flow of the play area against a host that records what the
// screen is told and answers the requests as a server would.
#include "game/common/table_play_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../card_area_test_cards.h"
#include "game/common/game_notify_records.h"
#include "game/common/turn_clock.h"
#include "records/game_table_info.h"

namespace
{

// One answer of the server to a throw: the next chair (-1 refused) and the
// cards it names.
struct ThrowAnswer
{
    int nextChair;
    int lead;
    // Written to the front of the caller's list; the entries behind them stay as the caller left
    // them.
    std::vector<int> returned;
};

// Holds the real card model and clock the flow works on, and replaces server and screen by
// recorders. Calls with an empty body leave no trace, so the tests cannot check them.
class CRecordingHost : public CTablePlayHost
{
public:
    CCardAreaModel& GetCardModel() override { return model; }
    CTurnClock& GetClock() override { return clock; }
    bool IsWatching() override { return watching; }
    int GetOwnChair() override { return 0; }
    bool IsThrowing() override { return true; }
    int GetTurnSeconds() override { return 30; }
    int GetSortFlag() override { return 0; }
    bool IsSelectSame() override { return false; }

    // Records the cards sent, then plays the next prepared answer. On a refusal it returns 0 and
    // leaves nextChair and leadFlag untouched, but may still have filled in cards.
    int SendThrow(const int* cards, int* returned, int* nextChair, int* leadFlag) override
    {
        std::vector<int> sent;
        // The list ends at -1 or, when full, at HAND_LIST_SIZE without an end mark.
        for (int i = 0; i < HAND_LIST_SIZE && cards[i] != -1; ++i)
            sent.push_back(cards[i]);
        throws.push_back(sent);
        // With no answer prepared, every throw is refused without naming cards.
        const ThrowAnswer answer = throwAnswers.empty() ? ThrowAnswer{-1, 0, {}} : throwAnswers.front();
        // The last answer is kept and repeated, so a single entry serves any number of retries.
        if (throwAnswers.size() > 1)
            throwAnswers.erase(throwAnswers.begin());
        for (size_t i = 0; i < answer.returned.size(); ++i)
            returned[i] = answer.returned[i];
        if (answer.nextChair == -1)
            return 0;
        *nextChair = answer.nextChair;
        *leadFlag = answer.lead;
        return 1;
    }
    // Unlike the throw answers, passNext stays until the test changes it; -1 refuses the pass.
    int SendPass(int* nextChair, int* leadFlag) override
    {
        ++passes;
        if (passNext == -1)
            return 0;
        *nextChair = passNext;
        *leadFlag = passLead;
        return 1;
    }
    // Only logged: hand, clock and selection stay as they were.
    void Resync() override { Log("resync"); }
    void PlayGameSound(int id, int) override { sounds.push_back(id); }
    void RepaintSeat(int) override {}
    void RepaintPlayedCards(int) override {}
    void ErasePlayedArea(int) override {}
    void ErasePlayedCards(int seat) override { Log("erase played " + std::to_string(seat)); }
    void ClearPlayedExcept(int seat) override { Log("clear played except " + std::to_string(seat)); }
    void RepaintPlate(int) override {}
    void StartClock(int seat) override { clock.Start(seat, 30); }
    void EraseClock(int) override {}
    void RepaintPointsCounter() override {}
    void RepaintPlace(int chair) override { Log("place " + std::to_string(chair)); }
    void RepaintReadyMarks() override {}
    // Sorts by card id, which is enough here because the tests look cards up by id and not by
    // position.
    void SortCardList(int* list, int n) override { std::sort(list, list + n); }
    void SortHandByCount(int) override {}
    void ArrangeThrownGroup(int, int*, int) override {}
    void PlayThrowSound(const int*, int, int) override { Log("throw sound"); }
    void ShowPlayButtons(bool show) override { Log(show ? "buttons on" : "buttons off"); }
    void EnableThrowButton(bool enable) override { throwEnabled = enable; }
    void UpdatePlayButtons() override {}
    void OnTurnToOwnSeat(bool armAutoPass) override { Log(armAutoPass ? "own turn, auto pass" : "own turn"); }
    void PauseAfterRaisedCards(int ms) override { Log("pause " + std::to_string(ms)); }

    // Compares the whole line, so "own turn" does not match "own turn, auto pass".
    bool Logged(const std::string& line) const
    {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    bool Sounded(int id) const { return std::find(sounds.begin(), sounds.end(), id) != sounds.end(); }
    void Log(const std::string& line) { log.push_back(line); }

    CCardAreaModel model;
    CTurnClock clock;
    bool watching = false;
    std::vector<ThrowAnswer> throwAnswers;
    std::vector<std::vector<int>> throws;
    int passes = 0;
    int passNext = -1;
    int passLead = 0;
    bool throwEnabled = false;
    std::vector<int> sounds;
    std::vector<std::string> log;
};

// Own chair 0: seat 0 is chair 1, seat 1 chair 2, seat 2 chair 3.
class PlayFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SetOwnHand(host.model, {Card(0, 3), Card(1, 5), Card(2, 8), Card(3, 11)}));
        // The own seat is on turn and leads: Throw needs the turn, and Pass does nothing until a
        // test takes the lead away.
        host.clock.Start(SEAT_BOTTOM, 30);
        host.clock.SetLead(1);
    }
    // Looked up for each click, since slots can shift when cards leave the hand. Gives -1 for a
    // card that is not there.
    int SlotOf(int card) { return host.model.FindHandSlot(SEAT_BOTTOM, card); }

    CRecordingHost host;
    CTablePlayFlow flow{&host};
};

TEST(PlayFlowPoints, FivesCountFiveTensAndKingsTen)
{
    const int cards[] = {Card(0, 3), Card(1, 8), Card(2, 11), Card(3, 1), Card(0, 12), SMALL_JOKER_ID, -1, Card(0, 3)};
    // Five 5, ten 10 and king 10 make 25; the other cards count nothing. The list ends at -1, so
    // the second five behind it is not counted although n is 8.
    EXPECT_EQ(CTablePlayFlow::ThrownPoints(cards, 8), 25);
    EXPECT_EQ(CTablePlayFlow::ThrownPoints(cards, 0), 0);
}

TEST_F(PlayFlowTest, OwnThrowMovesTheCardsAndTheTurnAndCountsThePoints)
{
    // Accepted, chair 3 is next and has to follow.
    host.throwAnswers = {{3, 0, {}}};
    flow.ClickCard(SlotOf(Card(1, 5)));
    EXPECT_TRUE(host.throwEnabled);
    flow.Throw();
    ASSERT_EQ(host.throws.size(), 1u);
    EXPECT_EQ(host.throws[0], std::vector<int>{Card(1, 5)});
    EXPECT_EQ(host.model.GetHandCount(SEAT_BOTTOM), 3);
    EXPECT_EQ(host.model.GetPlayedCount(SEAT_BOTTOM), 1);
    // Card(1, 5) is a seven and carries no points.
    EXPECT_EQ(flow.GetPointsInPlay(), 0);
    // A new trick clears the others' cards; the next chair 3 is seat 2.
    EXPECT_TRUE(host.Logged("clear played except 3"));
    EXPECT_EQ(host.clock.GetClockSeat(), SEAT_RIGHT);
    EXPECT_EQ(host.clock.IsLead(), 0);
    // The seat now on turn loses its earlier cards, so its next move appears on an empty place.
    EXPECT_TRUE(host.Logged("erase played 2"));
    // Three cards are left, so there is no place yet.
    EXPECT_EQ(flow.GetFinishPlace(0), 0);

    // Not on turn: nothing is sent.
    flow.ClickCard(SlotOf(Card(2, 8)));
    flow.Throw();
    // The clock stands on the right seat now, so Throw stops before it asks the host.
    EXPECT_EQ(host.throws.size(), 1u);
}

TEST_F(PlayFlowTest, ThrowingTheLastCardsGivesTheNextPlace)
{
    // Chair 2 has gone out first, which leaves the second place for the own chair.
    flow.SetFinishPlace(2, 0);
    host.throwAnswers = {{3, 1, {}}};
    ASSERT_TRUE(SetOwnHand(host.model, {Card(1, 8)}));
    flow.ClickCard(SlotOf(Card(1, 8)));
    flow.Throw();
    // The single card is a ten.
    EXPECT_EQ(flow.GetPointsInPlay(), 10);
    EXPECT_EQ(flow.GetFinishPlace(2), 1);
    EXPECT_EQ(flow.GetFinishPlace(0), 2);
    EXPECT_TRUE(host.Logged("place 0"));
}

TEST_F(PlayFlowTest, RefusedThrowSelectsTheServersCardsAndThrowsThem)
{
    // The first answer refuses the five and names the ten, the second accepts whatever is sent.
    host.throwAnswers = {{-1, 0, {Card(2, 8)}}, {1, 0, {}}};
    flow.ClickCard(SlotOf(Card(0, 3)));
    flow.Throw();
    ASSERT_EQ(host.throws.size(), 2u);
    // The retry sends only the named card; the player's own choice was dropped.
    EXPECT_EQ(host.throws[1], std::vector<int>{Card(2, 8)});
    EXPECT_TRUE(host.Sounded(SOUND_REVEAL));
    EXPECT_FALSE(host.Logged("resync"));
    // The ten has left the hand after the accepted retry.
    EXPECT_EQ(host.model.FindHandSlot(SEAT_BOTTOM, Card(2, 8)), -1);
}

TEST_F(PlayFlowTest, RefusalWithoutCardsOrWithoutEndResynchronises)
{
    host.throwAnswers = {{-1, 0, {}}};
    flow.ClickCard(SlotOf(Card(0, 3)));
    flow.Throw();
    // With no card named there is nothing to retry, so one request is sent and the table is
    // fetched anew.
    EXPECT_EQ(host.throws.size(), 1u);
    EXPECT_TRUE(host.Logged("resync"));

    // A server that names the same card every time ends in a resync too.
    host.log.clear();
    host.throwAnswers = {{-1, 0, {Card(0, 3)}}};
    // Needs no new click, because the fake Resync leaves the selected five alone.
    flow.Throw();
    // The list still holds the one request from the first half. This throw therefore sent
    // MAX_THROW_RETRIES requests, its first one included.
    EXPECT_EQ(host.throws.size(), 1u + MAX_THROW_RETRIES);
    EXPECT_TRUE(host.Logged("resync"));
}

TEST_F(PlayFlowTest, PassThatBringsTheTurnBackShowsTheButtonsWithoutThePassSound)
{
    // Leading: no pass.
    flow.Pass();
    // A leading player must open the trick, so the request never reaches the host.
    EXPECT_EQ(host.passes, 0);

    host.clock.SetLead(0);
    // Chair 0 is the own chair: the others are done and the turn comes straight back with the
    // lead.
    host.passNext = 0;
    host.passLead = 1;
    flow.Pass();
    EXPECT_EQ(host.passes, 1);
    EXPECT_TRUE(host.Logged("buttons on"));
    EXPECT_TRUE(host.Logged("own turn"));
    // Checked before the next pass, because the sound list is never cleared and that pass does
    // sound.
    EXPECT_FALSE(host.Sounded(SOUND_PASS));

    host.clock.Start(SEAT_BOTTOM, 30);
    host.clock.SetLead(0);
    // The turn really moves on, to chair 3 on the right.
    host.passNext = 3;
    flow.Pass();
    EXPECT_TRUE(host.Sounded(SOUND_PASS));
    EXPECT_EQ(host.clock.GetClockSeat(), SEAT_RIGHT);

    host.clock.Start(SEAT_BOTTOM, 30);
    host.clock.SetLead(0);
    host.passNext = -1;
    flow.Pass();
    EXPECT_TRUE(host.Logged("resync"));

    // Under automatic play the buttons go again: the automatic move follows.
    host.log.clear();
    host.clock.Start(SEAT_BOTTOM, 30);
    host.clock.SetLead(0);
    host.clock.SetAutoPlay(1);
    host.passNext = 0;
    flow.Pass();
    ASSERT_FALSE(host.log.empty());
    EXPECT_TRUE(host.Logged("own turn"));
    // The order matters: the returning turn may show the buttons, but they must be hidden at the
    // end.
    EXPECT_EQ(host.log.back(), "buttons off");
}

TEST_F(PlayFlowTest, OtherSeatsThrowLeavesAHiddenHandAndArmsTheAutoPassWhenFollowing)
{
    // All cards have the same id, so the thrown kings cannot be found in this hand. The flow has
    // to shorten it without matching cards.
    const int hidden[] = {0, 0, 0, 0, 0};
    ASSERT_TRUE(host.model.SetHandCards(SEAT_TOP, 5, hidden, 5));
    host.clock.Start(SEAT_TOP, 30);
    CardsThrownNotice notice;
    notice.chair = 2;
    notice.nextChair = 1;
    notice.leadFlag = 0;
    notice.cardsLeft = 3;
    notice.type = 2;
    notice.newTrick = 1;
    notice.pointsInPlay = 20;
    notice.cards = {Card(0, 11), Card(1, 11)};
    flow.OnCardsThrown(notice);
    // Five cards less the two thrown agree with the three the notice reports as left.
    EXPECT_EQ(host.model.GetHandCount(SEAT_TOP), 3);
    EXPECT_EQ(host.model.GetPlayedCount(SEAT_TOP), 2);
    EXPECT_EQ(host.model.GetLastThrowType(), 2);
    EXPECT_EQ(flow.GetPointsInPlay(), 20);
    // Seat 1 is chair 2, the thrower, whose cards must survive the start of the new trick.
    EXPECT_TRUE(host.Logged("clear played except 1"));
    EXPECT_EQ(host.clock.GetClockSeat(), SEAT_LEFT);
    // The turn went to the left seat, so the own buttons stay away.
    EXPECT_FALSE(host.Logged("buttons on"));

    // Chair 1 passes to chair 0, the own seat, which follows.
    PassedNotice pass;
    pass.chair = 1;
    pass.nextChair = 0;
    pass.leadFlag = 0;
    flow.OnPassed(pass);
    EXPECT_TRUE(host.Sounded(SOUND_PASS));
    // Following is the case in which the hand may be unable to beat the table, so the automatic
    // pass is armed.
    EXPECT_TRUE(host.Logged("own turn, auto pass"));

    // A throw that makes the own seat lead does not arm it.
    host.log.clear();
    notice.chair = 1;
    notice.nextChair = 0;
    notice.leadFlag = 1;
    // No cards left: chair 1 goes out with this throw and takes the first place.
    notice.cardsLeft = 0;
    ASSERT_TRUE(host.model.SetHandCards(SEAT_LEFT, 2, hidden, 2));
    flow.OnCardsThrown(notice);
    // The exact line without "auto pass": a leader must not be passed automatically.
    EXPECT_TRUE(host.Logged("own turn"));
    EXPECT_EQ(flow.GetFinishPlace(1), 1);

    // Chairs outside the table change nothing.
    notice.chair = 7;
    flow.OnCardsThrown(notice);
    // Still the two kings from the throw before.
    EXPECT_EQ(host.model.GetPlayedCount(SEAT_LEFT), 2);
}

TEST_F(PlayFlowTest, FaceUpHandsShowTheThrownCardsRaisedFirst)
{
    const int shown[] = {Card(0, 1), Card(0, 2), Card(0, 4)};
    ASSERT_TRUE(host.model.SetHandCards(SEAT_TOP, 3, shown, 3));
    // A face-up hand has real cards, so the thrown one can be found, raised and shown for 300 ms
    // before it leaves.
    host.model.SetFaceDown(SEAT_TOP, false);
    CardsThrownNotice notice;
    notice.chair = 2;
    notice.nextChair = 1;
    notice.cardsLeft = 2;
    notice.cards = {Card(0, 2)};
    flow.OnCardsThrown(notice);
    EXPECT_TRUE(host.Logged("pause 300"));
    EXPECT_EQ(host.model.GetHandCount(SEAT_TOP), 2);
    EXPECT_EQ(host.model.FindHandSlot(SEAT_TOP, Card(0, 2)), -1);
    // The neighbour is still there, so the thrown card itself was removed and not just one from
    // the end.
    EXPECT_NE(host.model.FindHandSlot(SEAT_TOP, Card(0, 4)), -1);
}

TEST_F(PlayFlowTest, SelectionButtonsToggleAndReplaceEachOther)
{
    ASSERT_TRUE(SetOwnHand(host.model, {Card(0, 3), Card(1, 3), Card(2, 8), Card(3, 11)}));
    flow.ClickSelectButton(0);
    // The ten and the king have no partner; the two fives form a pair.
    EXPECT_EQ(Selected(host.model).size(), 2u);
    EXPECT_EQ(flow.GetSelectToggle(0), 1);
    // A second click on the same button takes the selection back.
    flow.ClickSelectButton(0);
    EXPECT_TRUE(Selected(host.model).empty());
    EXPECT_EQ(flow.GetSelectToggle(0), 0);

    flow.ClickSelectButton(0);
    flow.ClickSelectButton(1);
    // The pair replaces the earlier selection instead of joining it, and the first button's toggle
    // falls back to 0.
    EXPECT_EQ(Selected(host.model), (std::vector<int>{Card(0, 3), Card(1, 3)}));
    EXPECT_EQ(flow.GetSelectToggle(0), 0);
    EXPECT_EQ(flow.GetSelectToggle(1), 1);

    flow.ClearSelection();
    EXPECT_TRUE(Selected(host.model).empty());
    EXPECT_EQ(flow.GetSelectToggle(1), 0);
    // With nothing selected there is nothing to throw.
    EXPECT_FALSE(host.throwEnabled);
}

TEST_F(PlayFlowTest, PlacesAndPointsComeBackFromTheTableRecord)
{
    GameTableInfo info;
    info.pointsInPlay = 35;
    info.finishCount = 2;
    info.finishOrder[0] = 3;
    info.finishOrder[1] = 1;
    flow.RestorePlaces(info);
    EXPECT_EQ(flow.GetPointsInPlay(), 35);
    // The order lists chairs by place, so index 0 holding chair 3 gives chair 3 place 1.
    EXPECT_EQ(flow.GetFinishPlace(3), 1);
    EXPECT_EQ(flow.GetFinishPlace(1), 2);
    // Zero means the chair has not finished.
    EXPECT_EQ(flow.GetFinishPlace(0), 0);

    // A hostile count or chair is clipped to the table.
    info.finishCount = 99;
    info.finishOrder[2] = 9;
    info.finishOrder[3] = 0;
    flow.RestorePlaces(info);
    // The order is now 3, 1, 9, 0. Chair 9 is skipped but still uses up the third place, so chair
    // 0 at index 3 comes fourth.
    EXPECT_EQ(flow.GetFinishPlace(0), 4);
}

TEST_F(PlayFlowTest, ReadyMarksShowFromTheFirstReadyPlayerWhileAllowed)
{
    flow.SetReadyMarksAllowed(false);
    // Ready players are ignored on screen while marks are not allowed, so the mark is given again
    // after the permission.
    flow.MarkPlayerReady(1);
    EXPECT_FALSE(flow.AreReadyMarksShown());
    flow.SetReadyMarksAllowed(true);
    flow.MarkPlayerReady(1);
    EXPECT_TRUE(flow.AreReadyMarksShown());
}

} // namespace
