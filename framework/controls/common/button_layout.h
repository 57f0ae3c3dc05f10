// Where the skin button puts its image and caption.
#pragma once
#include "framework/controls/common/ctl_rect.h"

// Where the image stands against the caption.
enum
{
    BUTTON_IMAGE_LEFT = 0,
    BUTTON_IMAGE_ABOVE = 1,
    BUTTON_IMAGE_RIGHT = 2
};

struct ButtonImageRequest
{
    CtlRect item;    // the rectangle being drawn
    int clientWidth; // the button's client width (an image on the right keys off it)
    bool hasCaption;
    int width;
    int height;
    int align;
    int marginX;
    int marginY;
    bool moved; // pressed outside check-box mode: the pressed offset applies
    int pressedX;
    int pressedY;
};

struct ButtonImagePlace
{
    int x;
    int y;
    CtlRect caption; // what is left for the caption
};

ButtonImagePlace PlaceButtonImage(const ButtonImageRequest& r);

// The measured text box centred inside the caption rectangle.
CtlRect CentreRect(const CtlRect& measured, const CtlRect& within);
