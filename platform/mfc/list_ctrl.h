/*
 * Offers the list-view messages as typed methods on a window that the object creates or takes
 * over. Items and columns are addressed by zero-based positions, which shift when something before
 * them is inserted or deleted; the value set with SetItemData stays with its item.
 */
#pragma once
// CListCtrl: the list-view control (comctl32), ANSI.
#include <windows.h>
#include <commctrl.h>

#include "platform/mfc/wnd.h"

class CListCtrl : public CWnd
{
public:
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Binding an existing list (a dialog's) runs PreSubclassWindow first.
    bool SubclassWindow(HWND wnd);
    bool SubclassDlgItem(UINT id, CWnd* parent);

    HWND GetHeaderHandle() const { return ListView_GetHeader(m_hWnd); }
    int GetItemCount() const { return ListView_GetItemCount(m_hWnd); }
    // The mask in column says which of its fields the control reads.
    int InsertColumn(int index, const LVCOLUMNA* column)
    {
        return static_cast<int>(SendMessage(LVM_INSERTCOLUMNA, static_cast<WPARAM>(index),
                                            reinterpret_cast<LPARAM>(column)));
    }
    bool DeleteColumn(int index) { return ListView_DeleteColumn(m_hWnd, index) != FALSE; }
    int GetColumnWidth(int index) const { return ListView_GetColumnWidth(m_hWnd, index); }
    bool SetColumnWidth(int index, int width) { return ListView_SetColumnWidth(m_hWnd, index, width) != FALSE; }
    int InsertItem(int index, const char* text);
    bool SetItemText(int item, int sub, const char* text);
    CString GetItemText(int item, int sub) const;
    // Later items move up by one, so delete several from the highest index down.
    bool DeleteItem(int item) { return ListView_DeleteItem(m_hWnd, item) != FALSE; }
    bool DeleteAllItems() { return ListView_DeleteAllItems(m_hWnd) != FALSE; }
    DWORD_PTR GetItemData(int item) const;
    bool SetItemData(int item, DWORD_PTR data);
    UINT GetItemState(int item, UINT mask) const { return ListView_GetItemState(m_hWnd, item, mask); }
    // Only the bits in mask change; item -1 applies the change to all items.
    void SetItemState(int item, UINT state, UINT mask) { ListView_SetItemState(m_hWnd, item, state, mask); }
    DWORD GetExtendedStyle() const { return ListView_GetExtendedListViewStyle(m_hWnd); }
    // Replaces the whole set; to add one style, combine it with GetExtendedStyle first.
    void SetExtendedStyle(DWORD style) { ListView_SetExtendedListViewStyle(m_hWnd, style); }

protected:
    // After the object took the window: a last look at it and its children.
    virtual void PreSubclassWindow() {}
};
