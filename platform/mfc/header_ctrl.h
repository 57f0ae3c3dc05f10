#pragma once
// CHeaderCtrl: the list-view header (comctl32). Owner-drawn items reach
// DrawItem through the parent's WM_DRAWITEM.
#include <windows.h>
#include <commctrl.h>

#include "platform/mfc/wnd.h"

class CHeaderCtrl : public CWnd
{
public:
    int GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }
    bool GetItem(int index, HDITEMA* item) const
    {
        return SendMessage(HDM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)) != 0;
    }
    // The default draws nothing.
    virtual void DrawItem(DRAWITEMSTRUCT* dis);

protected:
    bool OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;
};
