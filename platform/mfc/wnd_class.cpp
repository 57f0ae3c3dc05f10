/*
 * Registers one window class per distinct combination of style, cursor, brush and icon, and
 * answers repeated requests with the same name.
 */
#include <cstdio>
#include <set>
#include <string>

#include "platform/mfc/wnd.h"

// Classes run DefWindowProc until the binding routes a window through its object.
const char* AfxRegisterWndClass(UINT style, HCURSOR cursor, HBRUSH background, HICON icon)
{
    static std::set<std::string> names;
    char name[96];
    std::snprintf(name, sizeof name, "Vorn:%x:%p:%p:%p", style, static_cast<void*>(cursor),
                  static_cast<void*>(background), static_cast<void*>(icon));
    auto found = names.find(name);
    if (found != names.end())
        return found->c_str();
    WNDCLASSA wc = {};
    wc.style = style;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = name;
    // An already registered name counts as success. Another failure stores nothing, so the next
    // call tries again.
    if (!::RegisterClassA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return nullptr;
    // Set elements do not move on insertion, which keeps earlier returned pointers valid.
    return names.insert(name).first->c_str();
}
