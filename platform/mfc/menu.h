#pragma once
// CMenu: one menu handle. A menu attached to an object is found again by
// its handle, so that the owner window of a tracked popup can hand the
// owner-draw messages of its items to the object (DispatchMeasureItem,
// DispatchDrawItem from its OnMeasureItem and OnDrawItem).
#include <windows.h>

#include "platform/mfc/wnd.h"

class CMenu
{
public:
    CMenu() = default;
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    bool Attach(HMENU menu);
    HMENU Detach();
    bool CreateMenu() { return Attach(::CreateMenu()); }
    bool CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
    virtual BOOL DestroyMenu();
    // The object attached to the handle, or null.
    static CMenu* FromHandlePermanent(HMENU menu);

    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    UINT GetMenuItemID(int pos) const { return ::GetMenuItemID(m_hMenu, pos); }
    UINT GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }
    UINT EnableMenuItem(UINT item, UINT flags) { return ::EnableMenuItem(m_hMenu, item, flags); }
    DWORD CheckMenuItem(UINT item, UINT flags) { return ::CheckMenuItem(m_hMenu, item, flags); }
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, const RECT* rect = nullptr)
    {
        return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, wnd ? wnd->m_hWnd : nullptr, rect);
    }

    virtual void MeasureItem(MEASUREITEMSTRUCT* mis);
    virtual void DrawItem(DRAWITEMSTRUCT* dis);

    // For the owner window: true when an attached menu took the message.
    static bool DispatchMeasureItem(MEASUREITEMSTRUCT* mis);
    static bool DispatchDrawItem(DRAWITEMSTRUCT* dis);

    HMENU m_hMenu = nullptr;
};
