// Where the skin button puts its icon and caption (icon left of the caption).
#pragma once
#include "framework/controls/common/ctl_rect.h"

struct ButtonImagePlace
{
    int x;
    int y;
    CtlRect caption; // what is left for the caption
};

// item: the rectangle being drawn; margin: the icon's distance from the left
// edge; pressed offset applies when moved is true (pressed, not check-box).
ButtonImagePlace PlaceButtonImage(const CtlRect& item, bool hasCaption, int width, int height, int margin,
                                  bool moved, int pressedX, int pressedY);

// The measured text box centred inside the caption rectangle.
CtlRect CentreRect(const CtlRect& measured, const CtlRect& within);
