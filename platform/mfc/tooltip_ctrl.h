#pragma once
// CToolTipCtrl: a tooltip window (comctl32) with tools on one owner window.
#include <windows.h>
#include <commctrl.h>

#include "platform/mfc/wnd.h"

class CToolTipCtrl : public CWnd
{
public:
    bool Create(CWnd* owner, DWORD style = 0);
    // A tool covering rect of wnd (its whole client area when rect is null).
    bool AddTool(CWnd* wnd, const char* text, const RECT* rect, UINT_PTR id);
    void UpdateTipText(const char* text, CWnd* wnd, UINT_PTR id);
    int GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
    void Activate(bool active) { SendMessage(TTM_ACTIVATE, active); }
    int SetMaxTipWidth(int width) { return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width)); }
    void RelayEvent(MSG* msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
};
