/*
 * Divides a client area into panes and the bars between them. LayoutSplitter runs LayoutTracks
 * once for columns and once for rows, which writes each track's current size, then adds up those
 * sizes and gaps to place the rectangles. HitBar searches the finished bars.
 */
#include "framework/controls/common/splitter_layout.h"

#include <climits>
#include <cstddef>

void LayoutTracks(std::vector<SplitterTrack>& tracks, int size, int gap)
{
    const int count = static_cast<int>(tracks.size());
    if (count == 0)
        return;
    int space = size < 0 ? 0 : size;
    for (int i = 0; i < count - 1; i++)
        tracks[i].current = tracks[i].ideal < tracks[i].min ? 0 : tracks[i].ideal;
    // Larger than any space left, so the last track takes whatever remains.
    tracks[count - 1].current = INT_MAX;

    for (int i = 0; i < count; i++)
    {
        SplitterTrack& t = tracks[i];
        if (space == 0)
        {
            t.current = 0;
            continue;
        }
        // The first track is never dropped, having no neighbour before it to take the space.
        if (space < t.min && i != 0)
        {
            t.current = 0;
            // With size 100, gap 6, a first ideal of 80 and a last minimum of 20, 14 pixels
            // remain; the first track grows to 96 and leaves gap - 2 pixels for the bar.
            tracks[i - 1].current += space + 2;
            space = 0;
            continue;
        }
        if (space < t.current)
        {
            t.current = space;
            space = 0;
        }
        else
        {
            space -= t.current;
        }
        if (i == count - 1)
            continue;
        if (space > gap)
        {
            space -= gap;
        }
        else
        {
            // No room for a further track: this one takes the remainder but leaves the same gap -
            // 2 pixels, so an ideal of 97 in 100 also ends at 96.
            t.current += space;
            if (t.current > gap - 2)
                t.current -= gap - 2;
            space = 0;
        }
    }
}

SplitterGeometry LayoutSplitter(std::vector<SplitterTrack>& columns, std::vector<SplitterTrack>& rows,
                                int clientWidth, int clientHeight, int borderX, int borderY, int gapX, int gapY)
{
    const CtlRect inside = {borderX, borderY, clientWidth - borderX, clientHeight - borderY};
    LayoutTracks(columns, inside.Width(), gapX);
    LayoutTracks(rows, inside.Height(), gapY);

    SplitterGeometry g;
    int y = inside.top;
    for (std::size_t r = 0; r < rows.size(); r++)
    {
        int x = inside.left;
        for (std::size_t c = 0; c < columns.size(); c++)
        {
            // The pane of row r and column c has index r * columns.size() + c.
            g.panes.push_back({x, y, x + columns[c].current, y + rows[r].current});
            x += columns[c].current + gapX;
        }
        y += rows[r].current + gapY;
    }
    int x = inside.left;
    for (std::size_t c = 0; c + 1 < columns.size(); c++)
    {
        x += columns[c].current;
        // Bars start at 0 and span the whole client, border included, while panes stay inside it.
        g.columnBars.push_back({x, 0, x + gapX, clientHeight});
        x += gapX;
    }
    y = inside.top;
    for (std::size_t r = 0; r + 1 < rows.size(); r++)
    {
        y += rows[r].current;
        g.rowBars.push_back({0, y, clientWidth, y + gapY});
        y += gapY;
    }
    return g;
}

int HitBar(const std::vector<CtlRect>& bars, int x, int y)
{
    for (std::size_t i = 0; i < bars.size(); i++)
    {
        const CtlRect& b = bars[i];
        // Right and bottom are exclusive, so a point on the edge shared with the next pane misses
        // the bar.
        if (x >= b.left && x < b.right && y >= b.top && y < b.bottom)
            return static_cast<int>(i);
    }
    return -1;
}
