/*
 * Computes where a button's image and caption go, without drawing. The image starts centred in the
 * item; a caption then fixes it along one axis, by alignment, and the caption rectangle shrinks to
 * make room.
 */
#include "framework/controls/common/button_layout.h"

ButtonImagePlace PlaceButtonImage(const ButtonImageRequest& r)
{
    const CtlRect& item = r.item;
    ButtonImagePlace place = {0, 0, item};
    const int centreX = item.left + (item.Width() - r.width) / 2;
    const int centreY = item.top + (item.Height() - r.height) / 2;
    place.x = centreX;
    place.y = centreY;
    if (r.hasCaption)
    {
        switch (r.align)
        {
        case BUTTON_IMAGE_ABOVE:
            place.y = r.marginY;
            place.caption.top += r.height;
            break;
        case BUTTON_IMAGE_RIGHT:
            // With client and item 100 wide, margin 4 and image width 16, the image starts at 80
            // and the caption runs from 4 to 80.
            place.x = r.clientWidth - r.marginX - r.width;
            place.caption.left = r.marginX;
            place.caption.right -= r.marginX + item.left + r.width;
            break;
        default:
            place.x = item.left + r.marginX;
            place.caption.left += r.width + r.marginX;
            break;
        }
    }
    // The pressed offset moves the image only; the caption rectangle is returned unshifted.
    if (r.moved)
    {
        place.x += r.pressedX;
        place.y += r.pressedY;
    }
    return place;
}

// A box larger than within gets a negative offset and overhangs on both sides.
CtlRect CentreRect(const CtlRect& measured, const CtlRect& within)
{
    const int w = measured.Width();
    const int h = measured.Height();
    const int left = within.left + (within.Width() - w) / 2;
    const int top = within.top + (within.Height() - h) / 2;
    return {left, top, left + w, top + h};
}
