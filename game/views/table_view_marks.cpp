// The play area's own marks, buttons and waiting animation: skin images,
// the state the marks show and the wait the server asks for.
#include "framework/app/game_app.h"

#include "game/views/table_view.h"

#include "framework/views/skin_settings.h"
#include "game/views/table_view_state.h"
#include "platform/skin/skin_api.h"

void CTableView::LoadSkinImages()
{
    CGameApp* app = GetApp();
    CSkinSettings* skin = app ? app->GetSkinSettings() : nullptr;
    // The fallback colour serves both cases, no skin settings at all and a skin that does not name
    // the colour.
    SetBackgroundColor(skin ? skin->GetColor("CommColors", "TableColor", 0x4000) : 0x4000);
    SetBackgroundBitmap(skinppGetBitmapRes("TableCloth"));
    // The colour and the cloth are set before this call, so that the rebuilt background can show
    // the new ones.
    RebuildBackground();
    m_marks.LoadSkinBitmaps();
    m_plates.LoadPlateBitmaps();
    m_scorePanel.LoadPanelBitmaps();
    m_buttons.LoadIcons();
    m_resultDlg->LoadSkin();
    m_wait.LoadFrames(skin ? skin->GetSkinFolder().GetString() : "");
}

void CTableView::StartWaitAnimation()
{
    m_flow.SetReadyMarksShown(false);
    m_wait.Set(true);
    // The wait repaints only its own rectangle. The hidden ready marks lie elsewhere, so the whole
    // view is invalidated.
    if (GetSafeHwnd())
        Invalidate(false);
}

void CTableView::OnRandomTableAssigned()
{
    m_wait.Set(false);
    m_plates.LoadSeatNames();
}

void CTableView::DrawBannerLayer(CDC* dc, const CRect& rect)
{
    m_marks.DrawBannerLayer(dc, rect, GetMarksState());
}

void CTableView::DrawScorePanelLayer(CDC* dc, const CRect& rect)
{
    PanelFigures figures;
    // The overlap test comes first, so the figures are gathered only when the repaint touches the
    // panel. While the panel is hidden StatePanelFigures answers false and nothing is painted.
    if (RectsOverlap(rect, m_scorePanel.GetPanelRect()) && StatePanelFigures(m_state, GetOwnChair(), &figures))
        m_scorePanel.PaintScorePanel(dc, figures);
}

void CTableView::DrawScorePanel()
{
    if (!GetSafeHwnd())
        return;
    // Nothing is drawn here: the invalid rectangle brings a later paint, which reads the figures
    // afresh.
    const CRect panel = m_scorePanel.GetPanelRect();
    InvalidateRect(&panel, false);
}

// A snapshot gathered from the clock, the driver and the flow for each banner paint, so the marks
// keep no copy that could go stale.
TableMarksState CTableView::GetMarksState()
{
    TableMarksState state;
    state.autoPlay = GetClock().IsAutoPlay() != 0;
    state.autoPlayCount = m_driver.GetAutoPlayCount();
    state.pointsInPlay = m_flow.GetPointsInPlay();
    state.readyShown = m_flow.AreReadyMarksShown();
    state.readyAllowed = m_flow.AreReadyMarksAllowed();
    for (int chair = 0; chair < 4; ++chair)
        state.places[chair] = m_flow.GetFinishPlace(chair);
    return state;
}
