// The score panel in the top left corner of the play area: the base score
// and the two teams' points, drawn as cells of a skin digit strip.
#pragma once

#include <vector>

class CCardGameState;

constexpr int PANEL_KEY_COLOUR = 0xFF00FF;
constexpr int PANEL_DIGIT_WIDTH = 13;    // cell in the strip; digit d at x = 13 * d
constexpr int PANEL_DIGIT_HEIGHT = 20;
constexpr int PANEL_DIGIT_STEP = 12;     // neighbouring cells overlap by one pixel

constexpr int PANEL_BASE_SCORE_X = 84;
constexpr int PANEL_BASE_SCORE_Y = 12;
constexpr int PANEL_OWN_TEAM_X = 70;
constexpr int PANEL_OWN_TEAM_Y = 62;
constexpr int PANEL_OTHER_TEAM_X = 70;
constexpr int PANEL_OTHER_TEAM_Y = 85;

// The three numbers the panel shows for a viewer at own chair: the own
// team is the own chair and its partner, the other team the two beside.
struct PanelFigures
{
    int baseScore = 0;
    int ownTeam = 0;
    int otherTeam = 0;
};

PanelFigures GetPanelFigures(const CCardGameState& state, int own);

// One cell to draw: at x on the row, the digit's cell of the strip.
struct PanelDigit
{
    int x;
    int digit;
};

// The cells of a number drawn from x, most significant digit first; 0 is the
// single cell 0. The strip has no minus sign: a negative number shows as 0.
std::vector<PanelDigit> GetPanelDigits(int x, int value);
