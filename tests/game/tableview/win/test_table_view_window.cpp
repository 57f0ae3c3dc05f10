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
#include "game/views/table_view.h"
#include "game/views/table_view_ids.h"
#include "platform/mfc/frame_wnd.h"

namespace
{

class CProbeApp : public CGameApp
{
public:
    CProbeApp() : CGameApp("Vorn", 31377, 4, 1) {}
    void PlayGameSound(int soundId, int) override { sounds.push_back(soundId); }
    LaunchRecord& Launch() { return m_launch; }
    bool Sounded(int id) const { return std::find(sounds.begin(), sounds.end(), id) != sounds.end(); }
    std::vector<int> sounds;
};

class TableViewWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app.Launch().chairNo = 0;
        ASSERT_TRUE(m_frame.LoadFrame(0, WS_OVERLAPPEDWINDOW));
        m_frame.MoveWindow(0, 0, 900, 700);
        m_app.m_pMainWnd = &m_frame;
        m_view = new CTableView;
        ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_frame,
                                   AFX_IDW_PANE_FIRST));
        m_frame.RecalcLayout();
        m_frame.InitialUpdateFrame(nullptr, false);
    }
    void TearDown() override
    {
        m_frame.DestroyWindow();
        m_app.m_pMainWnd = nullptr;
    }
    bool Shown(int id) { return (::GetWindowLongA(::GetDlgItem(*m_view, id), GWL_STYLE) & WS_VISIBLE) != 0; }
    // The centre of an own card on the screen of the view.
    CPoint CardPoint(int card)
    {
        CCardArea* area = m_view->GetCardArea();
        const CardSlot* s = area->GetHandSlot(SEAT_BOTTOM, area->FindHandSlot(SEAT_BOTTOM, card));
        if (!s)
            return CPoint(-1, -1);
        const CardAreaRect hand = area->GetHandArea(SEAT_BOTTOM, m_view->GetViewWidth(), m_view->GetViewHeight());
        return CPoint(hand.left + s->x + 5, hand.top + s->y + CARD_HEIGHT / 2);
    }

    CProbeApp m_app;
    CFrameWnd m_frame;
    CTableView* m_view = nullptr;
};

TEST_F(TableViewWindowTest, MadeFromItsTemplateWithEveryControlHidden)
{
    const int ids[] = {IDC_TV_AUTO_PLAY,     IDC_TV_START,         IDC_TV_THROW,          IDC_TV_PASS,
                       IDC_TV_SELECT_SINGLES, IDC_TV_SORT_COUNT,   IDC_TV_SORT_ASCENDING, IDC_TV_WATCH_REQUEST};
    for (int id : ids)
    {
        ASSERT_NE(::GetDlgItem(*m_view, id), nullptr) << id;
        EXPECT_FALSE(Shown(id)) << id;
    }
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
    ASSERT_GE(card.x, 0);

    m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(card.x, card.y));
    EXPECT_EQ(m_view->GetCursorMode(), 1);
    m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(m_view->GetCursorMode(), 0);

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
    ASSERT_TRUE(SetOwnHand(*m_view->GetCardArea(), {Card(0, 3), Card(1, 3), Card(2, 8)}));
    m_view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TV_SELECT_PAIRS, BN_CLICKED),
                        reinterpret_cast<LPARAM>(::GetDlgItem(*m_view, IDC_TV_SELECT_PAIRS)));
    EXPECT_EQ(Selected(*m_view->GetCardArea()).size(), 2u);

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
    EXPECT_EQ(hand[0], Card(2, 8));
}

TEST_F(TableViewWindowTest, AnotherSeatsPassMovesTheClockAndAResetHidesThePlay)
{
    m_view->StartGameClock();
    m_view->GetClock().Start(SEAT_LEFT, 30);
    PassedNotice pass;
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
    EXPECT_EQ(m_view->GetGameClockTimer(), 0u);
}

TEST_F(TableViewWindowTest, WatcherSeesAShownHandUntilThePermissionIsWithdrawn)
{
    m_app.Launch().lookOn = 1;
    m_app.Launch().userId = 77;
    CCardArea* area = m_view->GetCardArea();
    area->SetWatching(true);
    area->ResetHandLayout();
    const int hidden[] = {0, 0, 0};
    ASSERT_TRUE(area->SetHandCards(SEAT_BOTTOM, 3, hidden, 3));

    HandShownNotice shown;
    shown.chair = 0;
    shown.cards = {Card(0, 3), Card(1, 5), Card(2, 8)};
    std::vector<unsigned char> body = WriteHandShown(shown);
    // A hand of another length is not taken.
    shown.cards.pop_back();
    std::vector<unsigned char> shorter = WriteHandShown(shown);
    m_view->OnHandShown(shorter.data(), static_cast<int>(shorter.size()));
    EXPECT_FALSE(area->IsHandFaceUp(SEAT_BOTTOM));

    m_view->OnHandShown(body.data(), static_cast<int>(body.size()));
    EXPECT_TRUE(area->IsHandFaceUp(SEAT_BOTTOM));
    EXPECT_NE(area->FindHandSlot(SEAT_BOTTOM, Card(1, 5)), -1);
    EXPECT_TRUE(m_app.Sounded(SOUND_SHOW_HAND));
    EXPECT_TRUE(Shown(IDC_TV_SELECT_SINGLES));
    EXPECT_FALSE(Shown(IDC_TV_AUTO_PLAY));

    WatchPermissionRecord permission;
    permission.watcherUserId = 78;
    permission.allow = 0;
    unsigned char record[WATCH_PERMISSION_SIZE];
    WriteWatchPermission(record, permission);
    m_view->OnWatchPermission(record, sizeof record);
    EXPECT_TRUE(area->IsHandFaceUp(SEAT_BOTTOM));
    permission.watcherUserId = 77;
    WriteWatchPermission(record, permission);
    m_view->OnWatchPermission(record, sizeof record);
    EXPECT_FALSE(area->IsHandFaceUp(SEAT_BOTTOM));
    EXPECT_TRUE(m_app.Sounded(SOUND_WATCH_REFUSED));
    EXPECT_FALSE(Shown(IDC_TV_SELECT_SINGLES));
}

} // namespace
