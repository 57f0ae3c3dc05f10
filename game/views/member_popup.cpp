// The member popup's toggle and the purchase popup.
#include "game/views/member_popup.h"

#include <cstring>

#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"
#include "support/log.h"

// Answers whether the popup is shown afterwards; without a window that is false.
bool ToggleMemberPopup(CWnd* popup, const RECT& place)
{
    if (!popup || !popup->GetSafeHwnd())
        return false;
    // Its own shown state, whether or not the view is on the screen now.
    if (popup->GetStyle() & WS_VISIBLE)
    {
        popup->ShowWindow(SW_HIDE);
        return false;
    }
    // Moved while still hidden and without a repaint, so it first appears at its new place.
    popup->MoveWindow(place, false);
    popup->ShowWindow(SW_SHOW);
    return true;
}

void HideMemberPopup(CWnd* popup)
{
    if (popup && popup->GetSafeHwnd() && (popup->GetStyle() & WS_VISIBLE))
        popup->ShowWindow(SW_HIDE);
}

bool CBuyMembershipPopup::Toggle(CWnd* view, const char* shopAddress)
{
    // A second call closes the popup. The window is destroyed before the object that handles its
    // messages.
    if (IsOpen())
    {
        m_dialog->DestroyWindow();
        m_dialog.reset();
        return false;
    }
    // This also frees the object of a popup that the player closed himself.
    m_dialog.reset(new CInnerWebDlg());
    if (!view || !m_dialog->Create(view))
    {
        m_dialog.reset();
        return false;
    }
    m_dialog->ShowWindow(SW_SHOW);
    // Frame and controls are drawn now; the page's address is only posted and is handled later.
    m_dialog->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE | RDW_ALLCHILDREN);

    CString page(shopAddress ? shopAddress : "");
    if (page.IsEmpty())
    {
        LogWrite("no shop address is set; the membership page stays empty");
        // True all the same, since the popup is open even without a page.
        return true;
    }
    // Reading the last character is valid only because an empty address has returned above. "shop"
    // becomes "shop/" and "shop/" stays as it is.
    if (page[page.GetLength() - 1] != '/')
        page += "/";
    page += BUY_MEMBERSHIP_PAGE;
    CGameApp* app = GetGameApp();
    const CString address = app ? app->BuildSignedUrl(page, TRUE) : page;
    // The popup owns the copy once it has the message.
    char* copy = new char[static_cast<size_t>(address.GetLength()) + 1];
    std::memcpy(copy, address.GetString(), static_cast<size_t>(address.GetLength()) + 1);
    // If the post fails, the popup never sees the copy, so it is freed here.
    if (!m_dialog->PostMessage(WM_TABLE_ENTERED, reinterpret_cast<WPARAM>(copy), 0))
        delete[] copy;
    return true;
}
