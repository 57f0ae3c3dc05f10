/*
 * Maps menu handles back to their CMenu objects, so that owner-draw messages reach the right
 * object. Attach enters a menu in the map of the current thread and Detach takes it out; the two
 * Dispatch functions look there, so they must run on the thread that attached the menu.
 */
#include "platform/mfc/menu.h"

#include <unordered_map>

namespace
{
// Menus belong to the user-interface thread that made them.
thread_local std::unordered_map<HMENU, CMenu*>* t_menus = nullptr;

std::unordered_map<HMENU, CMenu*>& Menus()
{
    if (!t_menus)
        t_menus = new std::unordered_map<HMENU, CMenu*>();
    return *t_menus;
}

bool HoldsItemData(HMENU menu, ULONG_PTR data)
{
    // A failed count is -1, so the loop is skipped. Items of submenus are not searched.
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; i++)
    {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_DATA;
        if (::GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info) && info.dwItemData == data)
            return true;
    }
    return false;
}
}

CMenu::~CMenu()
{
    // Only the map entry goes, so that no lookup returns a dead object; the menu handle is not
    // destroyed.
    Detach();
}

bool CMenu::Attach(HMENU menu)
{
    if (!menu || m_hMenu)
        return false;
    m_hMenu = menu;
    Menus()[menu] = this;
    return true;
}

HMENU CMenu::Detach()
{
    HMENU menu = m_hMenu;
    if (menu && t_menus)
    {
        auto it = t_menus->find(menu);
        // Another CMenu may have attached the same handle since and replaced the entry, which must
        // then stay.
        if (it != t_menus->end() && it->second == this)
            t_menus->erase(it);
    }
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::DestroyMenu()
{
    // Unmapped before it is destroyed, since Windows may reuse the handle value.
    HMENU menu = Detach();
    return menu ? ::DestroyMenu(menu) : FALSE;
}

CMenu* CMenu::FromHandlePermanent(HMENU menu)
{
    if (!menu || !t_menus)
        return nullptr;
    auto it = t_menus->find(menu);
    return it == t_menus->end() ? nullptr : it->second;
}

void CMenu::MeasureItem(MEASUREITEMSTRUCT*) {}
void CMenu::DrawItem(DRAWITEMSTRUCT*) {}

bool CMenu::DispatchMeasureItem(MEASUREITEMSTRUCT* mis)
{
    if (!mis || mis->CtlType != ODT_MENU || !t_menus)
        return false;
    // The message names no menu: find the one that holds the item.
    for (auto& entry : *t_menus)
    {
        // The first match wins, so item data must be distinct among attached menus.
        if (HoldsItemData(entry.first, mis->itemData))
        {
            entry.second->MeasureItem(mis);
            return true;
        }
    }
    return false;
}

bool CMenu::DispatchDrawItem(DRAWITEMSTRUCT* dis)
{
    if (!dis || dis->CtlType != ODT_MENU)
        return false;
    // For menus, hwndItem carries the menu handle.
    CMenu* menu = FromHandlePermanent(reinterpret_cast<HMENU>(dis->hwndItem));
    if (!menu)
        return false;
    menu->DrawItem(dis);
    return true;
}
