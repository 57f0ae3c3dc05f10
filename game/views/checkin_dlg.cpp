/*
 * Paints the day cards of a check-in period and keeps their buttons in step with a state object
 * that the dialog reads but does not own. SetUp loads the pictures, ShowAt creates and places the
 * window, and UpdateButtons turns the state into shown and enabled buttons and repaints. Clicks
 * leave through the two callbacks given to the constructor. A claim disables the day buttons, so
 * UpdateButtons has to run again before they can be used. A missing state counts as one without
 * days.
 */
#include "game/views/checkin_dlg.h"

#include <string>

#include "game/app/card_game_app.h"
#include "game/common/checkin_board.h"
#include "game/views/checkin_dlg_ids.h"
#include "platform/mfc/dc.h"

namespace
{
RECT ToRect(const CheckInBox& box)
{
    return RECT{box.left, box.top, box.right, box.bottom};
}

// The box holds edges while MoveWindow wants a size, hence the subtractions. A control that does
// not exist is skipped.
void Place(CWnd* dialog, int id, const CheckInBox& box)
{
    if (CWnd* button = dialog->GetDlgItem(id))
        ::MoveWindow(button->m_hWnd, box.left, box.top, box.right - box.left, box.bottom - box.top, TRUE);
}

void Apply(CWnd* dialog, int id, const CheckInButtonState& state)
{
    if (CWnd* button = dialog->GetDlgItem(id))
    {
        button->ShowWindow(state.shown ? SW_SHOW : SW_HIDE);
        button->EnableWindow(state.enabled);
    }
}

// Asks by user id and decides the buttons, while OwnChairIsMember asks by chair and decides the
// hint text.
bool OwnUserIsMember()
{
    CCardGameApp* app = GetCardGameApp();
    return app && app->IsMemberUser(app->GetUserId());
}

bool OwnChairIsMember()
{
    CCardGameApp* app = GetCardGameApp();
    return app && app->IsChairMember(app->GetChairNo());
}
}

// The state is kept as a pointer, so it must outlive the dialog unless it is null.
CCheckInDlg::CCheckInDlg(const CheckInState* state, std::function<void()> onClaim,
                         std::function<void()> onBuyMember)
    : CSkinPopupDlg(IDD_CHECKIN, "Sign_ScrollDlg"), m_state(state), m_onClaim(std::move(onClaim)),
      m_onBuyMember(std::move(onBuyMember))
{
}

void CCheckInDlg::SetUp()
{
    CSkinPopupDlg::SetUp();
    // Always the default skin's folder, whatever skin is chosen.
    const std::string folder = GetGameApp() ? std::string(GetGameApp()->GetExeFolder()) + "skins\\skin1\\" : "";
    // Without an application the folder is empty and the names are looked up relative to the
    // current directory.
    auto load = [&](CxImage& image, const std::string& name) {
        image.Load((folder + name).c_str(), CXIMAGE_FORMAT_PNG);
    };
    load(m_cardBase, "Sign_DiKuang.png");
    // The file names count from 1, so index 0 loads Sign_Day1.png.
    for (int day = 0; day < 5; ++day)
        load(m_dayImages[day], "Sign_Day" + std::to_string(day + 1) + ".png");
    load(m_silverEnabled, "Sign_scoreenable.png");
    load(m_silverDisabled, "Sign_scoredisable.png");
    load(m_digitsEnabled, "Sign_digitenable.png");
    load(m_digitsDisabled, "Sign_digitdisable.png");
    load(m_receivedStamp, "Sign_havecheckin.png");
}

// Nothing is shown when the window cannot be created. The buttons are refreshed last because
// UpdateButtons returns early without a window.
void CCheckInDlg::ShowAt(int x, int y)
{
    if (!CreateHidden(m_pParentWnd))
        return;
    CentreOn(x, y);
    ShowWindow(SW_SHOW);
    UpdateButtons();
}

void CCheckInDlg::UpdateButtons()
{
    if (!IsWindow())
        return;
    const std::vector<CheckInDay> none;
    const CheckInButtons buttons = CheckInButtonsFor(m_state ? m_state->days : none, OwnUserIsMember());
    // The button ids must stay consecutive in the order of the days: 1219 + 4 is 1223, the fifth
    // day.
    for (int day = 0; day < CHECKIN_DAY_CARDS; ++day)
        Apply(this, IDC_CHECKIN_DAY1 + day, buttons.days[day]);
    Apply(this, IDC_CHECKIN_BUY, buttons.buyForNonMember);
    Apply(this, IDC_CHECKIN_BUY_MEMBER, buttons.buyForMember);
    // The cards are painted from the same state as the buttons, so they are redrawn with them.
    // UpdateWindow paints at once instead of waiting for the message queue.
    Invalidate(FALSE);
    UpdateWindow();
}

void CCheckInDlg::PaintContent(CDC* dc)
{
    for (int day = 0; day < CHECKIN_DAY_CARDS; ++day)
        PaintDay(dc, day);
    // The old font goes back after the text, so that m_font does not stay selected in a context
    // this method does not own.
    HGDIOBJ oldFont = dc->SelectObject(&m_font);
    dc->SetTextColor(0xFFFFFF);
    dc->TextOut(50, 260,
                OwnChairIsMember() ? "温馨提示：如果领取中断，奖励重新从第一天开始领取"
                                   : "温馨提示：只有Quav会员才能领取奖励");
    dc->SelectObject(oldFont);
}

// Layers one card from the bottom up: base, day picture, silver, digits and, if called for, the
// stamp over everything.
void CCheckInDlg::PaintDay(CDC* dc, int day)
{
    HDC hdc = dc->GetSafeHdc();
    m_cardBase.Draw(hdc, ToRect(CheckInCardBox(day)));
    m_dayImages[day].Draw(hdc, ToRect(CheckInDayImageBox(day)));
    const std::vector<CheckInDay> none;
    const CheckInDayLook look = LookOfCheckInDay(m_state ? m_state->days : none, day);
    (look.enabled ? m_silverEnabled : m_silverDisabled).Draw(hdc, ToRect(CheckInSilverBox(day)));
    const CxImage& digits = look.enabled ? m_digitsEnabled : m_digitsDisabled;
    for (size_t k = 0; k < look.digits.size(); ++k)
    {
        // The strip of 0..9 laid so that this digit's cell falls into box k.
        const RECT box = ToRect(CheckInDigitBox(day, int(k)));
        // The whole strip is shifted left by the cells before the wanted one and clipped to the
        // box. With cells 10 wide, a box at 100 and the digit 3, the strip starts at 70 and its
        // cell 3 begins at 100.
        const int left = box.left - CHECKIN_DIGIT_WIDTH * look.digits[k];
        digits.Draw(hdc, RECT{left, box.top, left + digits.GetWidth(), box.top + CHECKIN_DIGIT_HEIGHT}, &box);
    }
    if (look.stamp)
        m_receivedStamp.Draw(hdc, ToRect(CheckInStampBox(day)));
}

// The base handles the new size first, then the controls are placed. Both purchase buttons get the
// same box, and UpdateButtons gives each its own visibility.
BOOL CCheckInDlg::OnSize(UINT type, int cx, int cy)
{
    const BOOL result = CSkinPopupDlg::OnSize(type, cx, cy);
    for (int day = 0; day < CHECKIN_DAY_CARDS; ++day)
        Place(this, IDC_CHECKIN_DAY1 + day, CheckInDayButtonBox(day));
    Place(this, IDC_CHECKIN_BUY, CheckInBuyButtonBox(cx));
    Place(this, IDC_CHECKIN_BUY_MEMBER, CheckInBuyButtonBox(cx));
    Place(this, IDC_CHECKIN_CLOSE, CheckInCloseButtonBox(cx));
    return result;
}

// Handles the dialog's own button clicks and passes other notifications and ids to the base class.
BOOL CCheckInDlg::OnCommand(WPARAM wp, LPARAM lp)
{
    const int id = LOWORD(wp);
    if (HIWORD(wp) != BN_CLICKED)
        return CSkinPopupDlg::OnCommand(wp, lp);
    // Each day button starts the same claim; which day was clicked is not passed on.
    if (id >= IDC_CHECKIN_DAY1 && id <= IDC_CHECKIN_DAY5)
    {
        if (m_onClaim)
            m_onClaim();
        // Until the claim's answer refreshes them.
        for (int day = 0; day < CHECKIN_DAY_CARDS; ++day)
        {
            // Disabled buttons keep a second click from queuing another claim.
            if (CWnd* button = GetDlgItem(IDC_CHECKIN_DAY1 + day))
                button->EnableWindow(false);
        }
        return TRUE;
    }
    if (id == IDC_CHECKIN_BUY || id == IDC_CHECKIN_BUY_MEMBER)
    {
        if (m_onBuyMember)
            m_onBuyMember();
        return TRUE;
    }
    if (id == IDC_CHECKIN_CLOSE)
    {
        // The window is hidden rather than destroyed here.
        HideIfVisible();
        return TRUE;
    }
    return CSkinPopupDlg::OnCommand(wp, lp);
}
