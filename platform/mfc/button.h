#pragma once
// CButton: the system BUTTON control. An owner-drawn button draws itself:
// the parent's WM_DRAWITEM reaches DrawItem through OnChildNotify.
#include "platform/mfc/wnd.h"

class CButton : public CWnd
{
public:
    bool Create(const char* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Binding an existing button (a dialog's) runs PreSubclassWindow first.
    bool SubclassWindow(HWND wnd);
    bool SubclassDlgItem(UINT id, CWnd* parent);

    UINT GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
    void SetState(bool pressed) { SendMessage(BM_SETSTATE, pressed); }
    int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    void SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
    UINT GetButtonStyle() const { return GetStyle() & 0xFF; }
    void SetButtonStyle(UINT style, bool redraw = true) { SendMessage(BM_SETSTYLE, style, redraw); }

    // Owner-drawn buttons: draws the item. The default draws nothing.
    virtual void DrawItem(DRAWITEMSTRUCT* dis);

protected:
    // Before the object takes over the window: a last look at its styles.
    virtual void PreSubclassWindow() {}
    bool OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;
};
