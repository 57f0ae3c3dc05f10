#pragma once
// The main window's panes: the left column (top advert over the play area)
// and the right column (operation pane, advert and score pane, player list,
// chat), and the four buttons of the operation pane.
#include <string>

constexpr int TOP_ADVERT_HEIGHT = 58;
constexpr int OPERATE_PANE_HEIGHT = 58;
constexpr int ADVERT_PANE_HEIGHT = 190;
constexpr int PLAYER_PANE_HEIGHT = 200;
constexpr int PLAYER_PANE_HEIGHT_SMALL = 120;
constexpr int OPERATE_BUTTON_COUNT = 4;

struct MainFrameLayout
{
    int leftWidth;
    int topAdvertHeight;
    int tableHeight;
    int operateHeight;
    int advertHeight;
    int playerHeight;
};

// Screen size in pixels; a small screen is the application's flag.
MainFrameLayout ComputeMainFrameLayout(int screenWidth, int screenHeight, bool smallScreen);

struct PaneRect
{
    int x;
    int y;
    int width;
    int height;
};

// Button index 0..3 over a pane of cx x cy, buttons w x h spread with
// equal gaps and centred in height.
PaneRect PlaceOperateButton(int index, int cx, int cy, int w, int h);

// The details popup: its right edge 5 pixels left of the player list, its
// top at the play area's top (screen coordinates).
PaneRect PlacePlayerInfo(int playerViewLeft, int tableViewTop, int popupWidth, int popupHeight);

// "rules/<application>.html" under the portal's base address; the base
// gets its closing slash when the setting has none.
std::string RulesPageUrl(const std::string& portalBase, const std::string& appName);
