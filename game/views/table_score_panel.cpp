/*
 * Paints the score panel from a background bitmap and two digit strips of the skin.
 * LoadPanelBitmaps must run before painting and again after a skin switch, as it also sets the
 * size used by GetPanelRect and PaintScorePanel. Without the background the figures are not drawn
 * either.
 */
#include "game/views/table_score_panel.h"

#include "game/views/colour_key_blits.h"
#include "platform/skin/skin_api.h"

namespace
{
void TakeSkinBitmap(CBitmap& bitmap, const char* name)
{
    bitmap.DeleteObject();
    if (HBITMAP picture = skinppGetBitmapRes(name))
        bitmap.Attach(picture);
}
}  // namespace

void CScorePanel::LoadPanelBitmaps()
{
    TakeSkinBitmap(m_digits1, "Num1");
    TakeSkinBitmap(m_digits2, "Num2");
    TakeSkinBitmap(m_background, "GInfo1");
    // Without this, a skin that lacks the background would leave the old skin's size in
    // GetPanelRect.
    m_width = 0;
    m_height = 0;
    if (m_background.m_hObject)
        skinppGetBitmapSize(static_cast<HBITMAP>(m_background.m_hObject), &m_width, &m_height);
}

CRect CScorePanel::GetPanelRect() const
{
    return CRect(0, 0, m_width, m_height);
}

void CScorePanel::PaintScorePanel(CDC* dc, const PanelFigures& figures)
{
    if (!dc || !m_background.m_hObject)
        return;
    TransparentBltBitmap(dc, 0, 0, m_width, m_height, &m_background, 0, 0, m_width, m_height, PANEL_KEY_COLOUR);
    DrawPanelNumber(dc, PANEL_BASE_SCORE_X, PANEL_BASE_SCORE_Y, figures.baseScore, m_digits1);
    DrawPanelNumber(dc, PANEL_OWN_TEAM_X, PANEL_OWN_TEAM_Y, figures.ownTeam, m_digits1);
    DrawPanelNumber(dc, PANEL_OTHER_TEAM_X, PANEL_OTHER_TEAM_Y, figures.otherTeam, m_digits2);
}

void CScorePanel::DrawPanelNumber(CDC* dc, int x, int y, int value, CBitmap& strip)
{
    if (!strip.m_hObject)
        return;
    // Each cell brings its own x and digit; a 3 is cut from 3 * PANEL_DIGIT_WIDTH in the strip.
    for (const PanelDigit& cell : GetPanelDigits(x, value))
        TransparentBltBitmap(dc, cell.x, y, PANEL_DIGIT_WIDTH, PANEL_DIGIT_HEIGHT, &strip, PANEL_DIGIT_WIDTH * cell.digit,
                             0, PANEL_DIGIT_WIDTH, PANEL_DIGIT_HEIGHT, PANEL_KEY_COLOUR);
}
