/*
 * Registers and removes the window class, with one flag under a mutex so that several threads may
 * call in.
 */
#include "support/win/socket_window.h"

#include <mutex>

namespace {

std::mutex g_classLock;
bool g_registered = false;

} // namespace

BOOL RegisterSocketWindowClass()
{
    std::lock_guard<std::mutex> hold(g_classLock);
    if (g_registered)
        return TRUE;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = SOCKET_WINDOW_CLASS;
    // A class already present under this name counts as registered. After any other error the flag
    // stays false, so a later call tries again.
    g_registered = RegisterClassA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    return g_registered ? TRUE : FALSE;
}

void UnregisterSocketWindowClass()
{
    std::lock_guard<std::mutex> hold(g_classLock);
    if (!g_registered)
        return;
    UnregisterClassA(SOCKET_WINDOW_CLASS, GetModuleHandleA(nullptr));
    g_registered = false;
}
