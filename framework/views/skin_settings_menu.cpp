/*
 * Puts skins into a popup menu as entries, shows the menu and returns the picked command id.
 * TrackSkinMenu loads the template, and FillSkinMenu edits its first submenu before that is
 * tracked. A skin's id is ID_SKIN_FIRST plus its key in m_skinMap, so a caller gets the key back
 * by subtraction.
 */
#include "framework/views/skin_settings.h"

#include "framework/controls/icon_menu.h"
#include "framework/views/common/skin_menu_ids.h"

void CSkinSettings::FillSkinMenu(CIconMenu* menu)
{
    // Each skin goes in at the top, so the last index goes first.
    int added = 0;
    for (auto it = m_skinMap.rbegin(); it != m_skinMap.rend(); ++it)
    {
        // The main frame takes commands up to ID_SKIN_LAST only.
        if (it->first < 0 || ID_SKIN_FIRST + it->first > ID_SKIN_LAST)
            continue;
        const UINT check = IsCurrentSkin(it->second) ? MF_CHECKED : MF_UNCHECKED;
        menu->InsertMenu(0, MF_BYPOSITION | MF_STRING | check, ID_SKIN_FIRST + it->first, GetSkinName(it->second));
        added++;
    }
    // The skins now hold positions 0 to added - 1, so after three skins the separator goes in at
    // 3, ahead of the template's own items.
    if (added)
        menu->InsertMenu(added, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    menu->RemoveMenu(ID_SKIN_MORE_RESOURCE, MF_BYCOMMAND);
    menu->AppendMenu(MF_STRING, ID_SKIN_MORE, "更多皮肤...");
}

UINT CSkinSettings::TrackSkinMenu(int x, int y, CWnd* window)
{
    CIconMenu menu;
    if (!menu.LoadMenu(IDR_SKIN_MENU))
        return 0;
    CIconMenu* submenu = menu.GetSubMenu(0);
    if (!submenu)
        return 0;
    FillSkinMenu(submenu);
    // TPM_RETURNCMD makes the call return the picked id instead of sending WM_COMMAND; 0 means
    // nothing was picked.
    const UINT chosen = submenu->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD, x, y, window);
    menu.DestroyMenu();
    return chosen;
}
