/*
 * Supplies the arithmetic of owner-drawn menu items: label padding, item sizes, image and text
 * places, toolbar image lookup and colour blending. Each function works from its arguments alone,
 * and text widths come from the caller's measure function, so nothing here draws.
 */
#include "framework/controls/common/icon_menu_layout.h"

#include <algorithm>

// The tops sink to 4 and rise again to 0, which forms the tick. The header's extern declaration
// gives this const external linkage.
const int TICK_STROKE_TOPS[7] = {2, 3, 4, 3, 2, 1, 0};

void AlignAccelerators(std::vector<std::u16string>& texts,
                       const std::function<int(const std::u16string&)>& measure)
{
    int widest = 0;
    // Items without a TAB count too. If each character measures 1, "Save as" sets widest to 8 and
    // "Open" before a TAB gets 4 blanks.
    for (const std::u16string& t : texts)
        widest = std::max(widest, measure(t.substr(0, t.find(u'\t')) + u' '));
    for (std::u16string& t : texts)
    {
        const size_t tab = t.find(u'\t');
        if (tab == std::u16string::npos)
            continue;
        std::u16string label = t.substr(0, tab);
        const std::u16string rest = t.substr(tab);
        // Bounded: a blank that measures nothing must not loop for ever.
        for (int i = 0; i < 256 && measure(label) < widest; i++)
            label += u' ';
        t = label + rest;
    }
}

MenuItemSize MeasureMenuItem(bool separator, int textWidth, int menuHeight, int iconWidth, int iconHeight)
{
    if (separator)
        return {0, menuHeight / 2};
    // The 4 extra pixels match the box that PlaceMenuItem puts around the image, 2 above and 2
    // below.
    return {textWidth + 2 * iconWidth + 1, std::max(menuHeight, iconHeight + 4)};
}

int ExtraImagesWidth(int count, int imageWidth, int spacing, int gap)
{
    if (count <= 0)
        return 0;
    return count * imageWidth + (count - 1) * spacing + gap;
}

int ToolbarImageIndex(const uint8_t* data, size_t size, unsigned command)
{
    const auto word = [data](size_t at) { return static_cast<unsigned>(data[at] | (data[at + 1] << 8)); };
    if (!data || size < 8)
        return -1;
    const size_t count = word(6);
    // Once count passes, each word read in the loop lies inside the data; 12 bytes hold at most 2
    // commands.
    if (count > (size - 8) / 2)
        return -1;
    int image = 0;
    for (size_t i = 0; i < count; i++)
    {
        const unsigned id = word(8 + 2 * i);
        // Separators have no image, so in 10, 0, 20 the command 20 has image 1. Command 0 is never
        // found.
        if (id == 0)
            continue;
        if (id == command)
            return image;
        image++;
    }
    return -1;
}

int ClassifySystem(bool ntFamily, unsigned majorVersion)
{
    if (ntFamily)
        return majorVersion >= 4 ? 3 : 2;
    return majorVersion >= 4 ? 1 : 0;
}

bool IsWindows4OrLater(int systemClass)
{
    return systemClass == 1 || systemClass == 3;
}

MenuItemPlaces PlaceMenuItem(const CtlRect& item, int w, int h, bool hasTab)
{
    // Centres the image with its margin: a 24 pixel item and a 16 pixel image give 2, so the image
    // starts 4 below the top. Items too low for it start at 0.
    int o = (item.bottom - item.top - h - 4) / 2;
    if (o < 0)
        o = 0;
    MenuItemPlaces p;
    p.imageBox = {item.left + 1, item.top + o + 1, item.left + w + 3, item.top + o + h + 3};
    p.largerBox = {item.left, item.top + o, item.left + w + 4, item.top + o + h + 4};
    p.text = {item.left + w + 9, item.top + 1, item.right - (hasTab ? w : 0), item.bottom - 1};
    p.imageX = item.left + 2;
    p.imageY = item.top + o + 2;
    return p;
}

uint32_t BlendTowardsWhite(uint32_t colour, double x)
{
    // Written as a negation so that NaN also leaves the colour unchanged.
    if (!(x > 0.0 && x <= 1.0))
        return colour;
    uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8)
    {
        const int c = static_cast<int>((colour >> shift) & 0xFF);
        // Stays within 255, so no component spills into the next; 100 with x 0.5 becomes 177.
        const int moved = c + static_cast<int>((255 - c) * x);
        out |= static_cast<uint32_t>(moved) << shift;
    }
    return out;
}

std::u16string MenuLabel(const std::u16string& text)
{
    return text.substr(0, text.find(u'\t'));
}

std::u16string MenuAccelerator(const std::u16string& text)
{
    // Searches from the end, unlike MenuLabel: "A", "B" and "C" parted by TABs give label "A" and
    // accelerator "C".
    const size_t tab = text.rfind(u'\t');
    return tab == std::u16string::npos ? std::u16string() : text.substr(tab + 1);
}
