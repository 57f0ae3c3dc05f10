// A menu resource template as the skin's menus read it: items and popups to
// any depth the reader allows, never past the data.
#include "framework/controls/common/menu_template.h"
#include "fuzz/targets/fuzz_bytes.h"

namespace
{

std::size_t CountItems(const std::vector<MenuTemplateItem>& items, int depth)
{
    FUZZ_CHECK(depth < 64);
    std::size_t n = items.size();
    for (const MenuTemplateItem& item : items)
    {
        if (!(item.flags & MENU_TEMPLATE_POPUP))
            FUZZ_CHECK(item.children.empty());
        FUZZ_CHECK(!(item.flags & MENU_TEMPLATE_END));
        n += CountItems(item.children, depth + 1);
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::vector<std::uint8_t> bytes = in.Rest();
    std::vector<MenuTemplateItem> items;
    if (ParseMenuTemplate(bytes.data(), bytes.size(), &items))
        FUZZ_CHECK(CountItems(items, 0) <= bytes.size());
    return 0;
}
