// The menu resource template: a version word, a header-size word, then items.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct MenuTemplateItem
{
    unsigned flags; // as written, less the end-of-level flag
    unsigned id;    // 0 for popups and separators
    std::u16string text;
    std::vector<MenuTemplateItem> children; // popups only
};

const unsigned MENU_TEMPLATE_POPUP = 0x10;
const unsigned MENU_TEMPLATE_END = 0x80;

// The first level of the template. False, with nothing promised in out,
// when the data end before the template does or nest too deep.
bool ParseMenuTemplate(const uint8_t* data, size_t size, std::vector<MenuTemplateItem>* out);
