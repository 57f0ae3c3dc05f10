// The play area's buttons on the form.
#include "game/views/table_buttons.h"

#include "game/common/table_marks_layout.h"
#include "platform/skin/skin_api.h"

namespace
{
const int FONT_BUTTONS[] = {TABLE_BTN_START, TABLE_BTN_THROW, TABLE_BTN_PASS, TABLE_BTN_WATCH_REQUEST};

// The automatic-play button is not listed, because Place moves it only for a player.
const int PLACED_BUTTONS[] = {
    TABLE_BTN_START,          TABLE_BTN_PASS,           TABLE_BTN_THROW,          TABLE_BTN_WATCH_REQUEST,
    TABLE_BTN_SORT_ASCENDING, TABLE_BTN_SORT_DESCENDING, TABLE_BTN_SORT_COUNT,    TABLE_BTN_SELECT_SINGLES,
    TABLE_BTN_SELECT_PAIRS,   TABLE_BTN_SELECT_TRIPLES, TABLE_BTN_SELECT_BOMBS,  TABLE_BTN_SELECT_ATOMS,
    TABLE_BTN_MEMBERSHIP,     TABLE_BTN_MEMBERSHIP_ROLL,
};

void MoveControl(HWND control, const CardAreaRect& r)
{
    ::MoveWindow(control, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}
}

// A repeated call does no harm: the font is made once, and icon buttons that already have a window
// are passed over.
void CTableButtons::Attach()
{
    CWnd* view = m_view;
    if (!view || !view->GetSafeHwnd())
        return;
    // The negative height asks for characters 16 units high rather than a line cell of 16; 700 is
    // the bold weight. The font is a member because the buttons keep using its handle after
    // SetFont.
    if (!m_font.GetSafeHandle())
        m_font.CreateFont(-16, 0, 0, 0, 700, 0, 0, 0, 134, 3, 2, 1, 2, "楷体_GB2312");
    for (int id : FONT_BUTTONS)
        if (CWnd* button = view->GetDlgItem(id))
            button->SetFont(&m_font, true);
    for (int i = 0; i < TABLE_ICON_BUTTON_COUNT; ++i)
    {
        const int id = TABLE_ICON_BUTTONS[i];
        CSkinButton& button = m_icons[i];
        // The tests run from left to right, so SubclassDlgItem is tried only for a button not yet
        // bound whose control exists on the form.
        if (button.GetSafeHwnd() || !::GetDlgItem(view->GetSafeHwnd(), id)
            || !button.SubclassDlgItem(static_cast<UINT>(id), view))
            continue;
        skinppSkinControl(button.GetSafeHwnd(), 0);
        button.SetFlat(false);
        if (const TableButtonLook* look = FindTableButtonLook(id))
            button.SetTooltipText(look->tooltip, true);
    }
}

// Attach has to come first, since a button without a window is skipped here and stays without its
// icon until the next call.
void CTableButtons::LoadIcons()
{
    for (int i = 0; i < TABLE_ICON_BUTTON_COUNT; ++i)
    {
        const TableButtonLook* look = FindTableButtonLook(TABLE_ICON_BUTTONS[i]);
        if (!look || !m_icons[i].GetSafeHwnd())
            continue;
        // A skin without the icon leaves the button without one.
        HICON icon = skinppGetSkinIcon(look->icon);
        m_icons[i].SetIcon(icon, icon);
    }
}

bool CTableButtons::Place(int w, int h, bool player)
{
    if (!m_view || !m_view->GetSafeHwnd())
        return false;
    const HWND view = m_view->GetSafeHwnd();
    // The start button stands for the whole form: size messages can arrive before the controls are
    // created, and then there is nothing to place.
    if (!::GetDlgItem(view, TABLE_BTN_START))
        return false;
    CardAreaRect r;
    // A control the form lacks, or one for which GetTableButtonRect returns false, stays as it is
    // while the rest are still placed.
    for (int id : PLACED_BUTTONS)
        if (HWND control = ::GetDlgItem(view, id))
            if (GetTableButtonRect(id, w, h, &r))
                MoveControl(control, r);
    // For a watcher this button keeps its former place, and the result is still true.
    if (player)
        if (HWND control = ::GetDlgItem(view, TABLE_BTN_AUTO_PLAY))
            if (GetTableButtonRect(TABLE_BTN_AUTO_PLAY, w, h, &r))
                MoveControl(control, r);
    return true;
}

void CTableButtons::PlaceMemberIcons(const RECT plates[4])
{
    if (!m_view || !m_view->GetSafeHwnd())
        return;
    for (int seat = 0; seat < 4; ++seat)
    {
        // Seats are added to the first id of each group: seat 2 has member icon 1202 and purchase
        // button 1207. The plates array is therefore indexed by seat, not by chair.
        HWND control = ::GetDlgItem(m_view->GetSafeHwnd(), TABLE_BTN_MEMBER_ICON_FIRST + seat);
        CardAreaRect plate;
        plate.left = plates[seat].left;
        plate.top = plates[seat].top;
        plate.right = plates[seat].right;
        plate.bottom = plates[seat].bottom;
        if (control)
            MoveControl(control, GetMemberIconRect(seat, plate));
        // The purchase button lies where the seat's member popup opens.
        if (HWND buy = ::GetDlgItem(m_view->GetSafeHwnd(), TABLE_BTN_BUY_FIRST + seat))
            MoveControl(buy, GetBuyButtonRect(GetMemberPopupRect(seat, plate, 0)));
    }
}

// An id without a control is ignored, so the callers can pass on whole lists of states without
// checking the form.
void CTableButtons::Show(int id, bool show)
{
    if (!m_view || !m_view->GetSafeHwnd())
        return;
    HWND control = ::GetDlgItem(m_view->GetSafeHwnd(), id);
    if (!control)
        return;
    // The skin library drops its copy of the background under a hidden control.
    if (!show)
        skinppBeforeHide(control);
    ::ShowWindow(control, show ? SW_SHOW : SW_HIDE);
}

void CTableButtons::ShowSortButtons(bool show, bool watching, int sortFlag)
{
    // The array must be large enough for whatever GetSortButtonStates writes; only the n entries
    // it reports are read.
    TableButtonShow states[TABLE_ICON_BUTTON_COUNT + 1];
    const int n = GetSortButtonStates(show, watching, sortFlag, states);
    for (int i = 0; i < n; ++i)
        Show(states[i].id, states[i].show);
}

void CTableButtons::ShowPlayButtons(bool show, bool watching)
{
    TableButtonShow states[2];
    const int n = GetPlayButtonStates(show, watching, states);
    for (int i = 0; i < n; ++i)
        Show(states[i].id, states[i].show);
}

// Changes only whether the two buttons can be pressed; ShowPlayButtons decides whether they are
// seen.
void CTableButtons::UpdatePlayButtons(bool canThrow, bool canPass)
{
    if (!m_view || !m_view->GetSafeHwnd())
        return;
    if (HWND button = ::GetDlgItem(m_view->GetSafeHwnd(), TABLE_BTN_THROW))
        ::EnableWindow(button, canThrow);
    if (HWND button = ::GetDlgItem(m_view->GetSafeHwnd(), TABLE_BTN_PASS))
        ::EnableWindow(button, canPass);
}

void CTableButtons::ShowMemberIcons(int ownChair, const bool memberOfChair[4], int leftChair)
{
    // The input is indexed by chair but this result by seat; GetMemberIconSeats converts with the
    // help of ownChair. Every icon is set either way, so icons from an earlier state are hidden.
    bool shown[4];
    GetMemberIconSeats(ownChair, memberOfChair, leftChair, shown);
    for (int seat = 0; seat < 4; ++seat)
        Show(TABLE_BTN_MEMBER_ICON_FIRST + seat, shown[seat]);
}

// The pointer leads into m_icons and is valid as long as this object. It is null for an id outside
// TABLE_ICON_BUTTONS, and a button found here may not be bound to a control yet.
CSkinButton* CTableButtons::GetIconButton(int id)
{
    for (int i = 0; i < TABLE_ICON_BUTTON_COUNT; ++i)
        if (TABLE_ICON_BUTTONS[i] == id)
            return &m_icons[i];
    return nullptr;
}
