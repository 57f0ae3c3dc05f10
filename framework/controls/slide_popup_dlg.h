#pragma once
// Base of the notice popups: a modeless dialog without parent that grows up
// out of the bottom of the work area, stays, slides back down and deletes
// itself. Open popups stack from right to left. Create on the heap and call
// Show once; after a successful Show the popup owns itself (when Show fails
// the creator still owns it).
#include "framework/controls/common/slide_motion.h"
#include "framework/controls/gradient_fill.h"
#include "platform/mfc/dialog.h"

constexpr UINT_PTR SLIDE_TIMER_ID = 10;
constexpr UINT_PTR STAY_TIMER_ID = 100;

class CSlidePopupDlg : public CDialog
{
public:
    CSlidePopupDlg();

    void SetSize(int width, int height)
    {
        m_width = width;
        m_height = height;
    }
    void SetLeft(int x) { m_left = x; }
    void RaiseBottom(int pixels) { m_workArea.bottom -= pixels; }
    void SetStayTime(int seconds) { m_stayMs = seconds * 1000; }
    void SetStartColor(COLORREF colour) { m_startColour = colour; }
    void SetEndColor(COLORREF colour) { m_endColour = colour; }

    bool Show(UINT templateId, CWnd* foreground);
    void StartHiding();

    // Popups shown and not yet destroyed, in this process.
    static int OpenPopups() { return s_openPopups; }

protected:
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnTimer(UINT_PTR id) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;

    // OnShowHalf, OnHideTwoThirds and OnHideHalf run at most once per
    // process, for whichever popup gets there first; OnShown every time.
    virtual void OnHideTwoThirds() {}
    virtual void OnShowHalf() {}
    virtual void OnShown() {}
    virtual void OnHideHalf() {}

private:
    void Paint(CDC* dc);
    void MoveToMotion();

    COLORREF m_endColour = 0xFFFFFF;
    COLORREF m_startColour = 0;
    CSlideMotion m_motion;
    RECT m_workArea = {};
    int m_left = 0;
    int m_width = SLIDE_DEFAULT_WIDTH;
    int m_height = SLIDE_DEFAULT_HEIGHT;
    int m_stayMs = SLIDE_DEFAULT_STAY_MS;
    CGradientFill m_gradient;

    static int s_openPopups;
};
