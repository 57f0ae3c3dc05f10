// Sizes, places and colours of the icon menu's owner-drawn items.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/controls/common/ctl_rect.h"

// Pads every label (text before the first TAB) that has an accelerator with
// blanks until label plus one blank measures at least as wide as the widest
// such measure of the level; measure gives a text's width.
void AlignAccelerators(std::vector<std::u16string>& texts,
                       const std::function<int(const std::u16string&)>& measure);

struct MenuItemSize
{
    int width;
    int height;
};

MenuItemSize MeasureMenuItem(bool separator, int textWidth, int menuHeight, int iconWidth, int iconHeight);

// The room a row of extra images takes after the text: count images of
// imageWidth, spacing between them, gap before the first; 0 without images.
int ExtraImagesWidth(int count, int imageWidth, int spacing, int gap);

// The image index of a command's button in a toolbar resource (version,
// width, height, count, then one command word per button, 0 a separator):
// its place among the buttons that are not separators; -1 when the command
// is not there or the resource is cut short.
int ToolbarImageIndex(const uint8_t* data, size_t size, unsigned command);

// The operating system's class: 0 Win32s (not NT, before 4), 1 the 9x
// family (not NT, 4 or later), 2 NT before 4, 3 NT 4 or later.
int ClassifySystem(bool ntFamily, unsigned majorVersion);
// Classes 1 and 3.
bool IsWindows4OrLater(int systemClass);

struct MenuItemPlaces
{
    CtlRect imageBox;
    CtlRect largerBox;
    CtlRect text;
    int imageX; // where the image is drawn: classic look; the flat look adds 1
    int imageY;
};

MenuItemPlaces PlaceMenuItem(const CtlRect& item, int iconWidth, int iconHeight, bool hasTab);

// Each component c moves to c + (255 - c) x, truncated; x outside (0, 1]
// leaves the colour as it is. Colours are 0x00BBGGRR.
uint32_t BlendTowardsWhite(uint32_t colour, double x);

// The label before the first TAB and the accelerator after the last one.
std::u16string MenuLabel(const std::u16string& text);
std::u16string MenuAccelerator(const std::u16string& text);

// The tick: seven strokes of 3 pixels, tops below the origin by these.
extern const int TICK_STROKE_TOPS[7];
