/*
 * Paints a bar of colour bands and animates it by rotating the colours on a timer. The brushes
 * mirror m_bands, so whatever changes the colours must rebuild the brushes before the next
 * drawing. Timer ticks and paint messages both end in Draw.
 */
#include "framework/app/wait_bar.h"

namespace
{
const UINT_PTR kAnimationTimer = 1;
}

CWaitBar::CWaitBar()
{
    ComputeWaitBarBands(m_first, m_second, m_bands);
}

void CWaitBar::SetColors(COLORREF first, COLORREF second)
{
    m_first = first;
    m_second = second;
    ComputeWaitBarBands(first, second, m_bands);
    RebuildBrushes();
}

void CWaitBar::RebuildBrushes()
{
    for (int i = 0; i < WAIT_BAR_BANDS; ++i)
    {
        m_brushes[i].DeleteObject();
        m_brushes[i].CreateSolidBrush(m_bands[i]);
    }
}

void CWaitBar::StartAnimation(UINT milliseconds)
{
    if (m_hWnd)
        SetTimer(kAnimationTimer, milliseconds);
}

void CWaitBar::StopAnimation()
{
    if (m_hWnd)
        KillTimer(kAnimationTimer);
}

void CWaitBar::OnTimer(UINT_PTR id)
{
    if (id == kAnimationTimer)
    {
        RotateWaitBarBands(m_bands);
        RebuildBrushes();
        Draw();
    }
    Default();
}

// Draw uses a client DC instead of BeginPaint, so the window is validated by hand; otherwise
// WM_PAINT would keep coming.
void CWaitBar::OnPaint()
{
    ::ValidateRect(m_hWnd, nullptr);
    Draw();
}

void CWaitBar::Draw()
{
    if (!m_hWnd)
        return;
    // The constructor computes the colours only, so the first drawing may have to create the
    // brushes.
    if (!m_brushes[0].GetSafeHandle())
        RebuildBrushes();
    CClientDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush back(m_second);
    dc.FillRect(client, &back);
    for (int i = 0; i < WAIT_BAR_BANDS; ++i)
    {
        int left = 0;
        int right = 0;
        WaitBarBandSpan(i, client.left, client.right, &left, &right);
        dc.FillRect(CRect(left, client.top, right, client.bottom), &m_brushes[i]);
    }
}
