// The play area's membership features: the roll bar with the member
// announcements, the member tip, and the purchase popup that the check-in
// dialog, the member tip and the chat's membership link open.
#include "framework/app/game_app.h"

#include "game/views/table_view.h"

#include "game/app/card_game_app.h"
#include "game/common/game_notify_records.h"
#include "game/common/table_marks_layout.h"
#include "game/views/table_view_ids.h"
#include "game/common/member_bonus_text.h"
#include "support/log.h"

namespace
{
// The shop's address: an installation setting.
CString ReadShopAddress(CGameApp* app)
{
    // The value stays empty without an application or without the key. An address longer than 511
    // characters is cut to fit the buffer.
    char value[512] = "";
    if (app)
        ::GetPrivateProfileStringA("MEMBER", "ShopUrl", "", value, sizeof value, app->GetSettingsIniPath());
    return CString(value);
}
} // namespace

void CTableView::StartMembership()
{
    m_rollBar.Create(this);
    // The handler captures this view, so the tip must not call it after the view is gone. It is
    // set only when the tip's window could be created.
    if (m_memberTip.Create(this))
        m_memberTip.SetPurchaseHandler([this] { ShowBuyMembership(); });
}

void CTableView::PlaceRollBar()
{
    if (m_rollBar.GetSafeHwnd())
        m_rollBar.MoveWindow(m_viewWidth / 2 - 120, 157, 240, 25, false);
}

void CTableView::PlaceMemberControls()
{
    RECT plates[SEAT_COUNT];
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        plates[seat] = m_plates.GetPlateRect(seat);
    m_buttons.PlaceMemberIcons(plates);
}

void CTableView::ShowMemberIcon(int seat, bool show)
{
    // The ids run on from seat 0, so a wrong seat would reach a foreign control: 5 would give
    // 1205, the first purchase button.
    if (seat < 0 || seat >= SEAT_COUNT)
        return;
    ShowControl(IDC_TV_MEMBER_ICON_0 + seat, show);
}

void CTableView::ShowMemberIcons(int leftChair)
{
    CCardGameApp* app = GetCardGameApp();
    bool members[SEAT_COUNT] = {};
    // Membership is asked by chair, not by seat; the own chair goes along so that the buttons can
    // relate the two. Without an application nobody counts as a member.
    for (int chair = 0; chair < SEAT_COUNT; ++chair)
        members[chair] = app && app->IsChairMember(chair);
    m_buttons.ShowMemberIcons(GetOwnChair(), members, leftChair);
}

void CTableView::OnClickMemberIcon(int seat)
{
    if (seat < 0 || seat >= SEAT_COUNT || !m_memberTip.GetSafeHwnd())
        return;
    // The popup's place is worked out from the seat's plate in view coordinates, then turned into
    // screen coordinates.
    const CRect plate = m_plates.GetPlateRect(seat);
    CardAreaRect around;
    around.left = plate.left;
    around.top = plate.top;
    around.right = plate.right;
    around.bottom = plate.bottom;
    const CardAreaRect r = GetMemberPopupRect(seat, around, 0);
    // A popup window is placed on the screen: beside the seat wherever the view lies.
    CRect place(r.left, r.top, r.right, r.bottom);
    ClientToScreen(&place);
    // The background is chosen before the toggle, so a popup that opens already has the one for
    // its seat.
    m_memberTip.SetBackgroundIndex(seat);
    if (!ToggleMemberPopup(&m_memberTip, place))
        return;
    m_memberTip.Invalidate(false);
    m_memberTip.UpdateButtons();
}

void CTableView::HideMemberTip()
{
    HideMemberPopup(&m_memberTip);
}

void CTableView::ShowMemberBonus(const unsigned char* body, int size)
{
    MemberBonusNotice notice;
    std::string error;
    // A negative size becomes 0; cast directly it would turn into a huge length. A body that
    // cannot be read is logged and dropped, and the roll bar stays as it was.
    if (!ReadMemberBonus(body, size > 0 ? static_cast<std::size_t>(size) : 0, &notice, &error))
    {
        LogWrite("member bonus refused: %s", error.c_str());
        return;
    }
    const std::string text = MemberBonusText(notice.name, notice.amount);
    if (!text.empty())
        m_rollBar.AddText(text.c_str());
}

void CTableView::ShowBuyMembership()
{
    // The address is read at each call, so a changed setting counts from the next click on.
    m_buyMembership.Toggle(this, ReadShopAddress(GetApp()));
}
