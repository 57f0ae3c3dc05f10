#include "framework/controls/common/button_layout.h"

ButtonImagePlace PlaceButtonImage(const CtlRect& item, bool hasCaption, int width, int height, int margin,
                                  bool moved, int pressedX, int pressedY)
{
    ButtonImagePlace place = {0, 0, item};
    if (hasCaption)
    {
        place.x = item.left + margin;
        place.caption.left += width + margin;
    }
    else
    {
        place.x = item.left + (item.Width() - width) / 2;
    }
    place.y = item.top + (item.Height() - height) / 2;
    if (moved)
    {
        place.x += pressedX;
        place.y += pressedY;
    }
    return place;
}

CtlRect CentreRect(const CtlRect& measured, const CtlRect& within)
{
    const int w = measured.Width();
    const int h = measured.Height();
    const int left = within.left + (within.Width() - w) / 2;
    const int top = within.top + (within.Height() - h) / 2;
    return {left, top, left + w, top + h};
}
