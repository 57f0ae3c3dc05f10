#include "framework/views/common/form_view_size.h"

bool AcceptViewSize(int cx, int cy, int& width, int& height)
{
    // When refused, width and height keep their old values, so one zero side never replaces a
    // usable size.
    if (cx == 0 || cy == 0 || (cx == width && cy == height))
        return false;
    width = cx;
    height = cy;
    return true;
}

void GrowPanePlace(int& x, int& y, int& cx, int& cy, bool noMove, bool noSize)
{
    if (!noMove)
    {
        x -= 1;
        y -= 1;
    }
    // Two pixels, one for each side: a place of 10,20 sized 100 by 50 becomes 9,19 sized 102 by
    // 52.
    if (!noSize)
    {
        cx += 2;
        cy += 2;
    }
}
