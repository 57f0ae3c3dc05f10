// The play area in a real frame: made from its template with every control
// hidden, the own hand answering the mouse, the buttons of the flow, the
// other seats' passes moving the clock and a reset hiding the play.
#include "framework/app/game_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../card_area_test_cards.h"
#include "game/common/game_notify_records.h"
#include "game/common/game_req_records.h"
#include "game/common/game_notify_ids.h"
#include "game/common/game_state.h"
#include "game/net/card_game_notify_handler.h"
#include "game/views/result_dlg_ids.h"
#include "game/views/table_view.h"
#include "game/views/table_view_ids.h"
#include "platform/mfc/frame_wnd.h"
#include "rules/game_result_info.h"
#include "rules/game_start_info.h"

namespace
{

// Drives a real CTableView inside a frame with window messages, encoded notice bodies and direct
// calls, then reads back button visibility, hands, clock seat, seat plates and requested sounds.
// The fixture builds one app, frame and view per test, and the app records sound ids instead of
// playing them. Launch and room data must be set before the call that takes them over, such as
// OnTableEntered. Notices enter by three paths: straight into the view, through the notification
// handler, or queued at the frame until messages are pumped.
class CProbeApp : public CGameApp
{
public:
    CProbeApp() : CGameApp("Vorn", 31377, 4, 1) {}
    void PlayGameSound(int soundId, int) override { sounds.push_back(soundId); }
    LaunchRecord& Launch() { return m_launch; }
    EnterTables& Tables() { return m_tables; }
    // The list is not emptied within a test, so this tells only that the id was requested at some
    // time since the fixture was built.
    bool Sounded(int id) const { return std::find(sounds.begin(), sounds.end(), id) != sounds.end(); }
    std::vector<int> sounds;
};

// A frame that hands a queued notice to the view when its message comes,
// as the game's notices reach the view between other messages.
const UINT WM_QUEUED_THROW = WM_APP + 11;
// Both members must be filled before the message is dispatched. While view is null the message
// just falls through to the base class.
class CQueueFrame : public CFrameWnd
{
public:
    CTableView* view = nullptr;
    std::vector<unsigned char> throwNotice;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg == WM_QUEUED_THROW && view)
        {
            view->OnCardsThrown(throwNotice.data(), static_cast<int>(throwNotice.size()));
            return 0;
        }
        return CFrameWnd::WindowProc(msg, wp, lp);
    }
};

// Drains what is queued for this thread and returns as soon as the queue is empty. It does not
// wait, so a timer that is not yet due stays undelivered.
void PumpMessages()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

class TableViewWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Chair 0 is the own chair in these tests, so SEAT_BOTTOM stands for chair 0 and the other
        // seats are found with ChairToSeat(0, chair).
        m_app.Launch().chairNo = 0;
        ASSERT_TRUE(m_frame.LoadFrame(0, WS_OVERLAPPEDWINDOW));
        // Sized before the view exists, so that the layout below has its final client area to hand
        // out.
        m_frame.MoveWindow(0, 0, 900, 700);
        m_app.m_pMainWnd = &m_frame;
        // The fixture never deletes the view. Its window is a child of the frame, so destroying
        // the frame in TearDown destroys it too.
        m_view = new CTableView;
        // The 10 by 10 rectangle is only a start. The pane id marks the view as the one that
        // RecalcLayout stretches over the client area.
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_frame,
                                   AFX_IDW_PANE_FIRST));
        m_frame.RecalcLayout();
        // Comes after the layout, so the view already has its real size at its first update.
        m_frame.InitialUpdateFrame(nullptr, false);
    }
    void TearDown() override
    {
        // The windows go while the app still points at its main window. The pointer is cleared
        // afterwards because the frame is a member of this fixture and is about to end.
        m_frame.DestroyWindow();
        m_app.m_pMainWnd = nullptr;
    }
    // Reads the control's own style bit instead of asking IsWindowVisible, which would say no for
    // every child while the frame itself is hidden. A missing control also reads as not shown,
    // because GetWindowLongA gives 0 for a null window.
    bool Shown(int id) { return (::GetWindowLongA(::GetDlgItem(*m_view, id), GWL_STYLE) & WS_VISIBLE) != 0; }
    // The centre of an own card on the screen of the view.
    CPoint CardPoint(int card)
    {
        // Slot positions are relative to the hand area, so its left and top are added. The point
        // lies 5 pixels inside the card's left edge and at half its height. A card that is not in
        // the hand gives (-1, -1), which callers can test for.
        CCardArea* area = m_view->GetCardArea();
        const CardSlot* s = area->GetHandSlot(SEAT_BOTTOM, area->FindHandSlot(SEAT_BOTTOM, card));
        if (!s)
            return CPoint(-1, -1);
        const CardAreaRect hand = area->GetHandArea(SEAT_BOTTOM, m_view->GetViewWidth(), m_view->GetViewHeight());
        return CPoint(hand.left + s->x + 5, hand.top + s->y + CARD_HEIGHT / 2);
    }

    // A game of this start record begins at the view: the deal, then play.
    void StartGame(int currentChair)
    {
        GameStartInfo start;
        start.currentChair = currentChair;
        start.firstDealChair = currentChair;
        start.firstPlayer = currentChair;
        start.turnSeconds = 20;
        // The first 40 places get the odd numbers 1, 3 and so on up to 79 and the others stay
        // empty, so the own hand counts 40 cards.
        for (int i = 0; i < HAND_LIST_SIZE; ++i)
            start.hand[i] = i < 40 ? 2 * i + 1 : NO_CARD;
        // The state takes the record first because the view's OnGameStart is passed no record and
        // works with the attached state.
        m_state.OnGameStart(start);
        m_view->AttachGame(&m_state, nullptr);
        m_view->OnGameStart();
    }
    void SendResult(int flags)
    {
        GameResultInfo result;
        result.flags = flags;
        // The loop gives chairs 0 to 3 the transfers 30, -30, 30, -30, the score deltas -15, -5,
        // 5, 15 and the points 0, 5, 10, 15, so a mixed-up chair shows in the figures.
        for (int c = 0; c < 4; ++c)
        {
            result.teamTransfer[c] = c % 2 ? -30 : 30;
            result.scoreDeltas[c] = 10 * c - 15;
            result.pointsWon[c] = 5 * c;
        }
        result.lastChair = 2;
        unsigned char body[GAME_RESULT_INFO_SIZE];
        // An ASSERT in a helper leaves only the helper. The calling test would go on without a
        // result having reached the view.
        ASSERT_TRUE(WriteGameResultInfo(result, body, sizeof body));
        m_view->OnGameResult(body, sizeof body);
    }

    // Members are destroyed in reverse order, so the app, declared first, outlives the frame and
    // the game state.
    CProbeApp m_app;
    CQueueFrame m_frame;
    CCardGameState m_state;
    CTableView* m_view = nullptr;
};

TEST_F(TableViewWindowTest, MadeFromItsTemplateWithEveryControlHidden)
{
    const int ids[] = {IDC_TV_AUTO_PLAY,     IDC_TV_START,         IDC_TV_THROW,          IDC_TV_PASS,
                       IDC_TV_SELECT_SINGLES, IDC_TV_SORT_COUNT,   IDC_TV_SORT_ASCENDING, IDC_TV_WATCH_REQUEST};
    for (int id : ids)
    {
        // Existence is asserted before visibility, since Shown would also report a missing control
        // as hidden.
        ASSERT_NE(::GetDlgItem(*m_view, id), nullptr) << id;
        EXPECT_FALSE(Shown(id)) << id;
    }
    // The frame is 900 wide and the view was created 10 wide, so a width above 800 proves that the
    // layout reached it.
    EXPECT_GT(m_view->GetViewWidth(), 800);
    EXPECT_EQ(m_view->GetCanvasWnd(), m_view);

    // A player entering a table without a game gets the start button.
    m_view->OnTableEntered();
    EXPECT_TRUE(Shown(IDC_TV_START));
    EXPECT_FALSE(Shown(IDC_TV_WATCH_REQUEST));
}

TEST_F(TableViewWindowTest, OwnCardsAnswerTheMouse)
{
    m_view->GetCardArea()->ResetHandLayout();
    ASSERT_TRUE(SetOwnHand(*m_view->GetCardArea(), {Card(0, 3), Card(1, 5), Card(2, 8)}));
    const CPoint card = CardPoint(Card(1, 5));
    // Stops the test if the card was not found, since every click below would then land at (-1,
    // -1).
    ASSERT_GE(card.x, 0);

    // SendMessage runs the handler before it returns and carries the position in its parameter, so
    // the real mouse cursor does not matter.
    m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(card.x, card.y));
    EXPECT_EQ(m_view->GetCursorMode(), 1);
    m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(m_view->GetCursorMode(), 0);

    // The press alone selects, with no button-up needed. A second press on the same card takes the
    // selection back.
    m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(card.x, card.y));
    EXPECT_EQ(Selected(*m_view->GetCardArea()), std::vector<int>{Card(1, 5)});
    EXPECT_TRUE(m_app.Sounded(SOUND_CLICK));
    m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(card.x, card.y));
    EXPECT_TRUE(Selected(*m_view->GetCardArea()).empty());

    // A right click beside the hand clears the selection.
    m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(card.x, card.y));
    m_view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(2, 2));
    EXPECT_TRUE(Selected(*m_view->GetCardArea()).empty());
}

TEST_F(TableViewWindowTest, SelectionAndSortButtons)
{
    // Two cards share the value 3 and the third has 8, so selecting pairs must pick exactly two.
    ASSERT_TRUE(SetOwnHand(*m_view->GetCardArea(), {Card(0, 3), Card(1, 3), Card(2, 8)}));
    // This is the message a clicked button sends to its parent, so the handler runs without any
    // mouse position.
    m_view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TV_SELECT_PAIRS, BN_CLICKED),
                        reinterpret_cast<LPARAM>(::GetDlgItem(*m_view, IDC_TV_SELECT_PAIRS)));
    EXPECT_EQ(Selected(*m_view->GetCardArea()).size(), 2u);

    // With sort flag 1 the descending button is offered. Pressing it sets the flag to 0 and swaps
    // in the ascending button, so the one on show names the order to change to.
    m_view->SetPlaySettings(1, false);
    m_view->ShowSortButtons(true);
    EXPECT_TRUE(Shown(IDC_TV_SORT_DESCENDING));
    EXPECT_FALSE(Shown(IDC_TV_SORT_ASCENDING));
    m_view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TV_SORT_DESCENDING, BN_CLICKED),
                        reinterpret_cast<LPARAM>(::GetDlgItem(*m_view, IDC_TV_SORT_DESCENDING)));
    EXPECT_EQ(m_view->GetSortFlag(), 0);
    EXPECT_TRUE(Shown(IDC_TV_SORT_ASCENDING));
    EXPECT_FALSE(Shown(IDC_TV_SORT_DESCENDING));
    int hand[HAND_LIST_SIZE];
    ASSERT_EQ(m_view->GetCardArea()->GetHandCards(SEAT_BOTTOM, hand), 3);
    // The card given last is now read first, which shows that the hand itself was sorted and not
    // just the flag changed.
    EXPECT_EQ(hand[0], Card(2, 8));
}

TEST_F(TableViewWindowTest, AnotherSeatsPassMovesTheClockAndAResetHidesThePlay)
{
    m_view->StartGameClock();
    // Puts the clock on another seat first, so that its arrival at the bottom seat can only come
    // from the pass. The game clock started above gives ResetTable a timer to stop.
    m_view->GetClock().Start(SEAT_LEFT, 30);
    PassedNotice pass;
    // Chair 1 passes and chair 0 is next, without the lead flag. The own player may therefore pass
    // as well as throw, and both buttons appear.
    pass.chair = 1;
    pass.nextChair = 0;
    pass.leadFlag = 0;
    unsigned char body[PASSED_NOTICE_SIZE];
    WritePassed(body, pass);
    m_view->OnPassed(body, sizeof body);
    EXPECT_TRUE(m_app.Sounded(SOUND_PASS));
    EXPECT_EQ(m_view->GetClock().GetClockSeat(), SEAT_BOTTOM);
    EXPECT_TRUE(Shown(IDC_TV_PASS));
    EXPECT_TRUE(Shown(IDC_TV_THROW));

    // A short body changes nothing.
    m_view->OnPassed(body, 8);
    EXPECT_EQ(m_view->GetClock().GetClockSeat(), SEAT_BOTTOM);

    m_view->ResetTable();
    EXPECT_FALSE(Shown(IDC_TV_PASS));
    EXPECT_FALSE(Shown(IDC_TV_THROW));
    // Timer id 0 means that no game clock is running.
    EXPECT_EQ(m_view->GetGameClockTimer(), 0u);
}

TEST_F(TableViewWindowTest, WatcherSeesAShownHandUntilThePermissionIsWithdrawn)
{
    m_app.Launch().lookOn = 1;
    m_app.Launch().userId = 77;
    CCardArea* area = m_view->GetCardArea();
    area->SetWatching(true);
    area->ResetHandLayout();
    // Zeros stand for cards whose faces are unknown. The hand has three places but is face down.
    const int hidden[] = {0, 0, 0};
    ASSERT_TRUE(area->SetHandCards(SEAT_BOTTOM, 3, hidden, 3));

    HandShownNotice shown;
    shown.chair = 0;
    shown.cards = {Card(0, 3), Card(1, 5), Card(2, 8)};
    // Encoded with all three cards before one is removed, because the same notice object then
    // makes the shorter body.
    std::vector<unsigned char> body = WriteHandShown(shown);
    // A hand of another length is not taken.
    shown.cards.pop_back();
    std::vector<unsigned char> shorter = WriteHandShown(shown);
    // Two cards are offered for a hand of three, so the hand stays face down.
    m_view->OnHandShown(shorter.data(), static_cast<int>(shorter.size()));
    EXPECT_FALSE(area->IsHandFaceUp(SEAT_BOTTOM));

    m_view->OnHandShown(body.data(), static_cast<int>(body.size()));
    EXPECT_TRUE(area->IsHandFaceUp(SEAT_BOTTOM));
    EXPECT_NE(area->FindHandSlot(SEAT_BOTTOM, Card(1, 5)), -1);
    EXPECT_TRUE(m_app.Sounded(SOUND_SHOW_HAND));
    // A watcher who sees the hand gets the selecting buttons, but not auto play.
    EXPECT_TRUE(Shown(IDC_TV_SELECT_SINGLES));
    EXPECT_FALSE(Shown(IDC_TV_AUTO_PLAY));

    WatchPermissionRecord permission;
    // The launch data names watcher 77, so a withdrawal meant for 78 must leave this hand face up.
    permission.watcherUserId = 78;
    permission.allow = 0;
    unsigned char record[WATCH_PERMISSION_SIZE];
    WriteWatchPermission(record, permission);
    m_view->OnWatchPermission(record, sizeof record);
    EXPECT_TRUE(area->IsHandFaceUp(SEAT_BOTTOM));
    permission.watcherUserId = 77;
    // The record is a byte copy, so it has to be written again after the user id changes.
    WriteWatchPermission(record, permission);
    m_view->OnWatchPermission(record, sizeof record);
    EXPECT_FALSE(area->IsHandFaceUp(SEAT_BOTTOM));
    EXPECT_TRUE(m_app.Sounded(SOUND_WATCH_REFUSED));
    EXPECT_FALSE(Shown(IDC_TV_SELECT_SINGLES));
}

// A watcher's start record carries no hands; the watched hand is dealt
// hidden and takes the hand that the server shows him once he is allowed,
// both coming through the game's notification handler.
TEST_F(TableViewWindowTest, WatcherTakesTheShownHandOfTheDealtSize)
{
    m_app.Launch().lookOn = 1;
    m_app.Launch().userId = 77;
    CCardGameNotifyHandler handler;
    handler.SetGameState(&m_state);
    CardGamePanes panes;
    panes.table = m_view;
    handler.SetPanes(panes);
    m_view->AttachGame(&m_state, nullptr);
    // Takes the watcher flag from the launch data into the card area, as the assertion below
    // confirms. That is why lookOn is set at the top of the test.
    m_view->OnTableEntered();
    CCardArea* area = m_view->GetCardArea();
    ASSERT_TRUE(area->IsWatching());

    struct Case
    {
        int firstDealChair;
        int dealt;
    };
    // Watching chair 0: first in the deal, or third.
    for (const Case c : {Case{0, 41}, Case{2, 40}})
    {
        GameStartInfo start;
        start.currentChair = c.firstDealChair;
        start.firstDealChair = c.firstDealChair;
        start.firstPlayer = c.firstDealChair;
        start.turnSeconds = 20;
        for (int i = 0; i < HAND_LIST_SIZE; ++i)
            start.hand[i] = NO_CARD;
        unsigned char startBody[GAME_START_INFO_SIZE];
        ASSERT_TRUE(WriteGameStartInfo(start, startBody, sizeof startBody));
        handler.Dispatch(REQ_GAME_START, startBody, sizeof startBody);
        ASSERT_EQ(area->GetHandCount(SEAT_BOTTOM), c.dealt) << "first deal to chair " << c.firstDealChair;
        EXPECT_FALSE(area->IsHandFaceUp(SEAT_BOTTOM));

        HandShownNotice shown;
        shown.chair = 0;
        // Fills in cards 1 to the dealt count. With card 100 added, a hand of 41 is offered 42
        // cards and refuses them, and removing it again gives the fitting notice.
        for (int i = 0; i < c.dealt; ++i)
            shown.cards.push_back(i + 1);
        // A hand that does not fit the dealt one is still refused.
        shown.cards.push_back(100);
        std::vector<unsigned char> longer = WriteHandShown(shown);
        handler.Dispatch(REQ_HAND_SHOWN, longer.data(), static_cast<int>(longer.size()));
        EXPECT_FALSE(area->IsHandFaceUp(SEAT_BOTTOM));

        shown.cards.pop_back();
        std::vector<unsigned char> body = WriteHandShown(shown);
        handler.Dispatch(REQ_HAND_SHOWN, body.data(), static_cast<int>(body.size()));
        EXPECT_TRUE(area->IsHandFaceUp(SEAT_BOTTOM));
        EXPECT_EQ(area->GetHandCount(SEAT_BOTTOM), c.dealt);
        int held[HAND_LIST_SIZE];
        ASSERT_EQ(area->GetHandCards(SEAT_BOTTOM, held), c.dealt);
        std::vector<int> cards(held, held + c.dealt);
        // Sorted because the hand keeps its own order. With the count already checked, the ends 1
        // and c.dealt show that the sent cards arrived.
        std::sort(cards.begin(), cards.end());
        EXPECT_EQ(cards.front(), 1);
        EXPECT_EQ(cards.back(), c.dealt);
        EXPECT_TRUE(m_app.Sounded(SOUND_SHOW_HAND));
        // Clears the face-up hand of this pass, so the next deal starts from an empty table.
        m_view->ResetTable();
    }
}

// The server's next move may come while the cards are dealt: it waits in
// the queue, and the clock ends on the seat whose turn it really is.
TEST_F(TableViewWindowTest, AThrowThatComesDuringTheDealIsTakenAfterIt)
{
    CardsThrownNotice thrown;
    thrown.chair = 1;
    thrown.nextChair = 0;
    thrown.leadFlag = 0;
    thrown.cardsLeft = 40;
    thrown.type = 1;
    thrown.cards = {Card(0, 5)};
    m_frame.view = m_view;
    m_frame.throwNotice = WriteCardsThrown(thrown);
    // Posted before the deal begins, so it is already waiting in the queue while the cards are
    // dealt. The view and the notice are set first because dispatching needs both.
    ASSERT_TRUE(m_frame.PostMessage(WM_QUEUED_THROW));

    const int left = ChairToSeat(0, 1);
    StartGame(1);
    // StartGame returns only when the deal is over. The clock still on chair 1's seat shows that
    // the queued throw has not been taken yet.
    EXPECT_FALSE(m_view->GetCardArea()->IsDealing());
    EXPECT_EQ(m_view->GetCardArea()->GetHandCount(SEAT_BOTTOM), 40);
    EXPECT_EQ(m_view->GetClock().GetClockSeat(), left) << "the start record's first player";

    // Only now does the throw reach the view. It names chair 0 as next, so the clock moves to the
    // bottom seat and the single card lies before chair 1's seat.
    PumpMessages();
    EXPECT_EQ(m_view->GetClock().GetClockSeat(), SEAT_BOTTOM);
    EXPECT_TRUE(m_view->GetPlayFlow().CanPass());
    EXPECT_TRUE(Shown(IDC_TV_PASS));
    EXPECT_TRUE(Shown(IDC_TV_THROW));
    EXPECT_EQ(m_view->GetCardArea()->GetPlayedCount(left), 1);
}

// A round that ends no game goes on by the next-round timer; a game over
// shows the figures, and the dialog's button leads to the start button.
TEST_F(TableViewWindowTest, AGameOverShowsTheDialogAndItLeadsToTheNextGame)
{
    m_view->OnTableEntered();
    StartGame(0);
    CResultDlg& dialog = m_view->GetResultDlg();
    SendResult(0);
    // The dialog may have no window at this point, so that is asked before its visibility.
    EXPECT_FALSE(dialog.IsWindow() && dialog.IsWindowVisible());
    EXPECT_EQ(m_view->GetGameClockTimer(), 0u);
    // The result names chair 2 as last, which gives it place 4. The plate of chair 3 shows its
    // delta, 10 * 3 - 15 = 15.
    EXPECT_EQ(m_view->GetPlayFlow().GetFinishPlace(2), 4);
    EXPECT_EQ(m_view->GetSeatPlates()->GetPlate(ChairToSeat(0, 3)).score, 15);
    // The timer message is sent by hand, so the test need not wait for the next round. Handling it
    // clears the finish places.
    m_view->SendMessage(WM_TIMER, TIMER_NEXT_ROUND, 0);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(m_view->GetPlayFlow().GetFinishPlace(2), 0);
    EXPECT_FALSE(Shown(IDC_TV_START)) << "a round that did not end the game: ready again";

    StartGame(0);
    SendResult(RF_GAME_OVER);
    ASSERT_TRUE(dialog.IsWindow());
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_TRUE(m_app.Sounded(SOUND_GAME_OVER));
    // After a game over only the button goes on.
    PumpMessages();
    EXPECT_TRUE(dialog.IsWindowVisible());
    // Closing by the button hides the dialog, brings back the start button and sets the plate's
    // score from 15 to 0.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RESULT_CLOSE, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog.m_hWnd, IDC_RESULT_CLOSE)));
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_TRUE(Shown(IDC_TV_START));
    EXPECT_EQ(m_view->GetSeatPlates()->GetPlate(ChairToSeat(0, 3)).score, 0);
}

// The plates learn who sits down and who leaves; a leaver takes every
// chair's scores with him; chairs ready before the own player came light up.
TEST_F(TableViewWindowTest, PlatesFollowThePlayersComingAndGoing)
{
    m_view->AttachGame(&m_state, nullptr);
    const int right = ChairToSeat(0, 3);
    PlayerEntry entry;
    entry.SetUserId(902);
    entry.SetName("bot3");
    entry.SetChair(3);
    m_view->OnPlayerSatDown(entry);
    EXPECT_STREQ(m_view->GetSeatPlates()->GetPlate(right).name, "bot3");

    GameResultInfo result;
    // The scores belong to chairs 1 and 2 while chair 3 leaves, so zeros everywhere show that more
    // than the leaver's own entry was cleared.
    result.lastScoreDeltas[1] = 20;
    result.scoreTotals[2] = 70;
    m_state.SetSeatScores(result);
    m_view->OnPlayerLeft(entry);
    EXPECT_STREQ(m_view->GetSeatPlates()->GetPlate(right).name, "");
    for (int chair = 0; chair < 4; ++chair)
    {
        EXPECT_EQ(m_state.GetTableInfo().lastScoreDeltas[chair], 0) << chair;
        EXPECT_EQ(m_state.GetTableInfo().scoreTotals[chair], 0) << chair;
    }

    // Chairs outside the table change nothing.
    entry.SetChair(7);
    m_view->OnPlayerSatDown(entry);
    m_view->HighlightReadyChair(9);
    // Only chair 2 lights up. Chair 1 is checked as well, so that a highlight spilling over to a
    // neighbour would be noticed.
    m_view->HighlightReadyChair(2);
    EXPECT_EQ(m_view->GetSeatPlates()->GetPlate(ChairToSeat(0, 2)).highlight, 1);
    EXPECT_EQ(m_view->GetSeatPlates()->GetPlate(ChairToSeat(0, 1)).highlight, 0);
}

// The room's rules reach the card area: it judges throws as the server.
TEST_F(TableViewWindowTest, TheRoomsOptionsReachTheCardArea)
{
    EXPECT_EQ(m_view->GetCardArea()->GetRoomOptions(), 0);
    m_app.Tables().room.SetRoomOptions(0x11);
    // The options set on the room reach the card area only with this call. Before it the area
    // still has 0.
    m_view->OnTableEntered();
    EXPECT_EQ(m_view->GetCardArea()->GetRoomOptions(), 0x11);
    EXPECT_EQ(m_view->GetCardArea()->IsSmallScreen(), m_app.IsSmallScreen() != 0);
}

} // namespace
