/*
 * Computes pane sizes, button and popup places and the rules page address from plain numbers and
 * strings, without touching a window. Each function stands alone, and the callers apply the
 * results.
 */
#include "game/common/main_frame_layout.h"

MainFrameLayout ComputeMainFrameLayout(int screenWidth, int screenHeight, bool smallScreen)
{
    MainFrameLayout layout = {};
    // Multiplied before dividing, so the fraction is dropped only once: a width of 1366 gives 1024
    // + 10 = 1034, or 1064 on a small screen.
    const int left = (3 * screenWidth) / 4 + (smallScreen ? 40 : 10);
    layout.leftWidth = left < 0 ? 0 : left;
    layout.topAdvertHeight = TOP_ADVERT_HEIGHT;
    layout.tableHeight = screenHeight - TOP_ADVERT_HEIGHT;
    layout.operateHeight = OPERATE_PANE_HEIGHT;
    layout.advertHeight = ADVERT_PANE_HEIGHT;
    layout.playerHeight = smallScreen ? PLAYER_PANE_HEIGHT_SMALL : PLAYER_PANE_HEIGHT;
    return layout;
}

PaneRect PlaceOperateButton(int index, int cx, int cy, int w, int h)
{
    // Four buttons leave five gaps, counting both ends: cx = 300 and w = 60 give gaps of 12 and
    // buttons at 12, 84, 156 and 228. Pixels lost in the division widen the right end.
    const int gap = (cx - OPERATE_BUTTON_COUNT * w) / (OPERATE_BUTTON_COUNT + 1);
    const int top = (cy - h) / 2;
    return {(index + 1) * gap + index * w, top, w, h};
}

PaneRect PlacePlayerInfo(int playerViewLeft, int tableViewTop, int popupWidth, int popupHeight)
{
    return {playerViewLeft - popupWidth - 5, tableViewTop, popupWidth, popupHeight};
}

std::string RulesPageUrl(const std::string& portalBase, const std::string& appName)
{
    std::string base = portalBase;
    // An empty base gets no slash, which keeps the result relative, "rules/..." and not
    // "/rules/...".
    if (!base.empty() && base.back() != '/')
        base += '/';
    return base + "rules/" + appName + ".html";
}
