// Sizes shared by everything painted straight into the play area, in pixels.
#pragma once

constexpr int PLATE_LENGTH = 240;     // a seat plate along its side
constexpr int PLATE_THICKNESS = 24;
constexpr int INNER_MARGIN = 10;

constexpr int GetSideMargin(bool smallScreen)
{
    return smallScreen ? 10 : 20;
}
