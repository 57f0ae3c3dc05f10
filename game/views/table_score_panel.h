#pragma once
// The score panel in the top left corner of the play area: the skin's
// "GInfo1" with the base score and the two teams' points in the digit
// strips "Num1" and "Num2". The table view owns it and paints it as the
// lowest layer over its background, in full repaints and partial ones.
#include "game/common/game_state_panel.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_object.h"

class CScorePanel
{
public:
    // The three pictures from the current skin; a missing one draws nothing.
    void LoadPanelBitmaps();
    // (0, 0) to the size of "GInfo1"; empty without it.
    CRect GetPanelRect() const;
    void PaintScorePanel(CDC* dc, const PanelFigures& figures);
    // The digits of value from (x, y), 12 pixels apart, cut from strip.
    void DrawPanelNumber(CDC* dc, int x, int y, int value, CBitmap& strip);

private:
    CBitmap m_digits1;
    CBitmap m_digits2;
    CBitmap m_background;
    int m_width = 0;
    int m_height = 0;
};
