// Rows and columns of a splitter: sizes over the space, pane and bar rectangles.
#pragma once
#include <vector>

#include "framework/controls/common/ctl_rect.h"

struct SplitterTrack
{
    int ideal;
    int min;
    int current;
};

// Shares size (below 0 counts as 0) among the tracks with gap between
// neighbours: all but the last start at their ideal size (0 when below
// their minimum), the last takes the rest; a track that no longer fits its
// minimum is dropped and its space given to the one before.
void LayoutTracks(std::vector<SplitterTrack>& tracks, int size, int gap);

struct SplitterGeometry
{
    std::vector<CtlRect> panes; // row by row
    std::vector<CtlRect> columnBars; // between columns, client height
    std::vector<CtlRect> rowBars;    // between rows, client width
};

// Lays the tracks out over the client less its border and places panes at
// their current sizes from the inside's top-left, bars in the gaps.
SplitterGeometry LayoutSplitter(std::vector<SplitterTrack>& columns, std::vector<SplitterTrack>& rows,
                                int clientWidth, int clientHeight, int borderX, int borderY, int gapX, int gapY);

// The bar under the point: its index, or -1.
int HitBar(const std::vector<CtlRect>& bars, int x, int y);
