#pragma once
// The wait dialog's animated bar: six colour bands that rotate every tick.
#include "framework/app/common/wait_bar_bands.h"
#include "platform/mfc/gdi_object.h"
#include "platform/mfc/wnd.h"

class CWaitBar : public CWnd
{
public:
    CWaitBar();

    // Recomputes the six bands from the peak colour and the colour they fade to.
    void SetColors(COLORREF first, COLORREF second);
    void StartAnimation(UINT milliseconds);
    void StopAnimation();
    void Draw();
    COLORREF GetBandColor(int band) const { return m_bands[band]; }

protected:
    void OnTimer(UINT_PTR id) override;
    void OnPaint() override;

private:
    void RebuildBrushes();

    uint32_t m_bands[WAIT_BAR_BANDS] = {};
    COLORREF m_first = 0;
    COLORREF m_second = RGB(255, 255, 255);
    CBrush m_brushes[WAIT_BAR_BANDS];
};
