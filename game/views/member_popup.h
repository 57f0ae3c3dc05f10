#pragma once
// The popups of the member feature over the play area: the member popup
// beside a seat's member icon and the purchase popup with the shop's
// membership page. A second request for either closes it.
#include <windows.h>

#include <memory>

#include "game/views/inner_web_dlg.h"
#include "platform/mfc/wnd.h"

// The shop's membership page under the shop's address (a setting).
constexpr const char* BUY_MEMBERSHIP_PAGE = "buyvip.aspx";

// A member icon's click: a visible popup is only hidden (false); otherwise
// the popup is moved to place (its parent's client pixels) and shown
// (true), and the caller sets its background and updates its buttons.
bool ToggleMemberPopup(CWnd* popup, const RECT& place);
// A click elsewhere in the view.
void HideMemberPopup(CWnd* popup);

class CBuyMembershipPopup
{
public:
    CBuyMembershipPopup() = default;
    CBuyMembershipPopup(const CBuyMembershipPopup&) = delete;
    CBuyMembershipPopup& operator=(const CBuyMembershipPopup&) = delete;

    // An open popup is destroyed (false). Otherwise it is created with view
    // as parent, shown at once and told the signed address of the shop's
    // membership page under shopAddress (true).
    bool Toggle(CWnd* view, const char* shopAddress);
    bool IsOpen() const { return m_dialog && m_dialog->GetSafeHwnd() && ::IsWindow(m_dialog->GetSafeHwnd()); }
    CInnerWebDlg* GetDialog() { return m_dialog.get(); }

private:
    std::unique_ptr<CInnerWebDlg> m_dialog;
};
