/*
 * Slides a popup into view, keeps it there for a time and slides it out again. Show creates the
 * window and starts the slide timer; each tick takes one step from m_motion and moves the window,
 * changes over to the stay timer or destroys the window. The object deletes itself once its window
 * is gone, so it must be created with new.
 */
#include "framework/controls/slide_popup_dlg.h"

int CSlidePopupDlg::s_openPopups = 0;

namespace
{
bool g_showHalfDone = false;
bool g_hideTwoThirdsDone = false;
bool g_hideHalfDone = false;
}

CSlidePopupDlg::CSlidePopupDlg()
{
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &m_workArea, 0);
    // The position depends on how many popups are counted at construction; Show raises that count
    // only later.
    m_left = SlidePopupLeft(m_workArea.right, s_openPopups);
}

bool CSlidePopupDlg::Show(UINT templateId, CWnd* foreground)
{
    m_motion.Start(m_left, m_width, m_height, m_workArea.bottom);
    const COLORREF stops[] = {m_startColour, m_startColour, m_endColour};
    m_gradient.SetDirection(CGradientFill::TOP_TO_BOTTOM);
    m_gradient.SetColors(3, stops);
    const bool created = Create(templateId, CWnd::FromHandle(::GetDesktopWindow()));
    // The desktop's object is a temporary one: keep no pointer to it.
    m_pParentWnd = nullptr;
    if (!created)
        return false;
    if (foreground && ::IsWindow(foreground->m_hWnd))
        foreground->SetForegroundWindow();
    SetTimer(SLIDE_TIMER_ID, SLIDE_STEP_MS);
    s_openPopups++;
    return true;
}

void CSlidePopupDlg::StartHiding()
{
    // Windows timers repeat, so a stay timer left running would start the hiding again at its next
    // tick.
    KillTimer(STAY_TIMER_ID);
    SetTimer(SLIDE_TIMER_ID, SLIDE_STEP_MS);
    m_motion.StartHiding();
}

BOOL CSlidePopupDlg::OnInitDialog()
{
    return CDialog::OnInitDialog();
}

void CSlidePopupDlg::PostNcDestroy()
{
    s_openPopups--;
    delete this;
}

void CSlidePopupDlg::MoveToMotion()
{
    MoveWindow(m_motion.Left(), m_motion.Top(), m_motion.Right() - m_motion.Left(),
               m_motion.Bottom() - m_motion.Top(), true);
    // Shows the popup without taking activation from the window the user is working in.
    ShowWindow(SW_SHOWNOACTIVATE);
}

void CSlidePopupDlg::OnTimer(UINT_PTR id)
{
    if (id == STAY_TIMER_ID)
    {
        StartHiding();
        return;
    }
    if (id != SLIDE_TIMER_ID)
    {
        CDialog::OnTimer(id);
        return;
    }
    const SlideStep step = m_motion.Step();
    if (step.action == SLIDE_SHOWN)
    {
        KillTimer(SLIDE_TIMER_ID);
        // A negative time counts as 0; cast directly, -1 would become 4294967295 milliseconds.
        SetTimer(STAY_TIMER_ID, static_cast<UINT>(m_stayMs > 0 ? m_stayMs : 0));
        OnShown();
        return;
    }
    if (step.action == SLIDE_GONE)
    {
        KillTimer(SLIDE_TIMER_ID);
        // This ends in PostNcDestroy, which deletes the object, so no member may be touched
        // afterwards.
        DestroyWindow();
        return;
    }
    if (step.showHalf && !g_showHalfDone)
    {
        g_showHalfDone = true;
        OnShowHalf();
    }
    if (step.hideTwoThirds && !g_hideTwoThirdsDone)
    {
        g_hideTwoThirdsDone = true;
        OnHideTwoThirds();
    }
    if (step.hideHalf && !g_hideHalfDone)
    {
        g_hideHalfDone = true;
        OnHideHalf();
    }
    MoveToMotion();
}

void CSlidePopupDlg::Paint(CDC* dc)
{
    RECT r;
    GetWindowRect(&r);
    m_gradient.Draw(dc, 0, 0, r.right - r.left, r.bottom - r.top, 0, GRADIENT_TO_END, 0);
}

void CSlidePopupDlg::OnPaint()
{
    CPaintDC dc(this);
    Paint(&dc);
}

BOOL CSlidePopupDlg::OnEraseBkgnd(CDC* dc)
{
    Paint(dc);
    return TRUE;
}

HBRUSH CSlidePopupDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor)
{
    if (ctlColor != CTLCOLOR_STATIC)
        return CDialog::OnCtlColor(dc, control, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    // With the transparent text mode, the hollow brush lets the gradient show behind labels; a
    // stock brush needs no freeing.
    return static_cast<HBRUSH>(::GetStockObject(HOLLOW_BRUSH));
}
