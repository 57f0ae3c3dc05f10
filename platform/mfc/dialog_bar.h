#pragma once
// CDialogBar: a control bar made from a child dialog template. It stands
// along the top (or bottom) of its frame at the template's height and
// keeps its strip out of the pane when the frame lays out.
#include "platform/mfc/dialog.h"

#ifndef CBRS_TOP
#define CBRS_ALIGN_TOP 0x1000L
#define CBRS_ALIGN_BOTTOM 0x4000L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_BOTTOM)
#endif

class CDialogBar : public CDialog
{
public:
    CDialogBar() = default;

    // The template must be a child template; style: the CBRS_ bits (its
    // alignment is used); id: the bar's child id.
    bool Create(CWnd* parent, UINT templateId, UINT style, UINT id);
    DWORD GetBarStyle() const { return m_barStyle; }

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    // A bar is not ended by Enter or Escape.
    void OnOK() override {}
    void OnCancel() override {}

private:
    DWORD m_barStyle = 0;
    int m_height = 0;
};
