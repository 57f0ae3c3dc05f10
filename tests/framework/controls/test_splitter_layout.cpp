/*
 * Checks how a splitter divides a length among tracks and turns the result into pane and bar
 * rectangles. LayoutTracks is fed a table of sizes and rewrites each track's current size in
 * place, which Sizes then extracts for comparison. The second test runs columns and rows together
 * through LayoutSplitter and probes the resulting bars with HitBar.
 */
#include <gtest/gtest.h>

#include "framework/controls/common/splitter_layout.h"

namespace
{
std::vector<int> Sizes(const std::vector<SplitterTrack>& tracks)
{
    std::vector<int> out;
    for (const SplitterTrack& t : tracks)
        out.push_back(t.current);
    return out;
}

TEST(SplitterLayout, TracksShareTheSpace)
{
    // A gap of 5 lies between neighbouring tracks and the last track takes the rest: 398 - 100 - 5
    // = 293. When the last track cannot have its minimum it drops to 0 and the first gets the size
    // less 3, so 105 gives 102.
    struct Case
    {
        const char* name;
        std::vector<SplitterTrack> tracks;
        int size;
        std::vector<int> expected;
    } cases[] = {
        {"first fits", {{100, 10, 0}, {0, 10, 0}}, 398, {100, 293}},
        {"first wider than all", {{500, 10, 0}, {0, 10, 0}}, 398, {395, 0}},
        {"first below its minimum", {{5, 10, 0}, {0, 10, 0}}, 398, {0, 393}},
        {"negative size", {{100, 0, 0}, {0, 0, 0}}, -7, {0, 0}},
        {"one track takes all", {{30, 0, 0}}, 200, {200}},
        {"space just equal to the gap", {{95, 0, 0}, {0, 0, 0}}, 100, {97, 0}},
        {"last too small for its minimum", {{90, 0, 0}, {0, 20, 0}}, 105, {102, 0}},
        {"three columns", {{50, 0, 0}, {60, 0, 0}, {0, 0, 0}}, 300, {50, 60, 180}},
    };
    for (Case& c : cases)
    {
        LayoutTracks(c.tracks, c.size, 5);
        EXPECT_EQ(Sizes(c.tracks), c.expected) << c.name;
    }
}

TEST(SplitterLayout, PanesAndBarsFromTheInsideTopLeft)
{
    std::vector<SplitterTrack> columns = {{100, 0, 0}, {0, 0, 0}};
    std::vector<SplitterTrack> rows = {{60, 0, 0}, {0, 0, 0}};
    // With an inset of 1 the width 400 leaves 398: 100 for the first column, 5 for the bar and 293
    // for the second, which ends at 399. The bars ignore the inset and run from edge to edge.
    const SplitterGeometry g = LayoutSplitter(columns, rows, 400, 300, 1, 1, 5, 5);
    ASSERT_EQ(g.panes.size(), 4u);
    EXPECT_EQ(g.panes[0], (CtlRect{1, 1, 101, 61}));
    EXPECT_EQ(g.panes[1], (CtlRect{106, 1, 399, 61}));
    EXPECT_EQ(g.panes[2], (CtlRect{1, 66, 101, 299}));
    EXPECT_EQ(g.panes[3], (CtlRect{106, 66, 399, 299}));
    ASSERT_EQ(g.columnBars.size(), 1u);
    EXPECT_EQ(g.columnBars[0], (CtlRect{101, 0, 106, 300}));
    ASSERT_EQ(g.rowBars.size(), 1u);
    EXPECT_EQ(g.rowBars[0], (CtlRect{0, 61, 400, 66}));
    EXPECT_EQ(HitBar(g.columnBars, 103, 150), 0);
    // The right edge is exclusive, so 106 already belongs to the next pane, while the top edge 61
    // below still hits.
    EXPECT_EQ(HitBar(g.columnBars, 106, 150), -1);
    EXPECT_EQ(HitBar(g.rowBars, 10, 61), 0);
}
}
