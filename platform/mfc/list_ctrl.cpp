/*
 * Creates or takes over a list-view window and moves item text and data in and out by filling an
 * LVITEMA and sending it to the control. Both ways of getting a window end in PreSubclassWindow,
 * so a derived class can do its setup there once the window is bound.
 */
#include "platform/mfc/list_ctrl.h"

bool CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::CreateEx(0, WC_LISTVIEWA, nullptr, style, rect, parent, id))
        return false;
    PreSubclassWindow();
    return true;
}

bool CListCtrl::SubclassWindow(HWND wnd)
{
    if (!CWnd::SubclassWindow(wnd))
        return false;
    PreSubclassWindow();
    return true;
}

bool CListCtrl::SubclassDlgItem(UINT id, CWnd* parent)
{
    return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

int CListCtrl::InsertItem(int index, const char* text)
{
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    // The field is not const, but the control only reads the text here.
    item.pszText = const_cast<char*>(text);
    // In a sorted list the new index can differ from the one asked for, so use the result; -1
    // means failure.
    return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

bool CListCtrl::SetItemText(int index, int sub, const char* text)
{
    LVITEMA item = {};
    item.iSubItem = sub;
    item.pszText = const_cast<char*>(text);
    return SendMessage(LVM_SETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) != 0;
}

CString CListCtrl::GetItemText(int index, int sub) const
{
    char buffer[1024] = {};
    LVITEMA item = {};
    item.iSubItem = sub;
    item.pszText = buffer;
    // Longer text is cut to 1023 bytes and the terminator.
    item.cchTextMax = sizeof(buffer);
    SendMessage(LVM_GETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return CString(buffer);
}

DWORD_PTR CListCtrl::GetItemData(int index) const
{
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    // To the caller a failed query looks the same as stored data of 0.
    if (!SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)))
        return 0;
    return static_cast<DWORD_PTR>(item.lParam);
}

bool CListCtrl::SetItemData(int index, DWORD_PTR data)
{
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    item.lParam = static_cast<LPARAM>(data);
    return SendMessage(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)) != 0;
}
