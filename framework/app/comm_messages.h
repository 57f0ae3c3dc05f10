#pragma once
// The communication thread's and the wait dialog's own messages.
#include <windows.h>

// To the communication thread: wParam the window that receives the server's messages.
constexpr UINT WM_COMM_SET_TARGET = 0x854D;
// To the wait dialog (sent): wParam a heap copy (new[]) of a skin.ini path, freed by the receiver.
constexpr UINT WM_SKIN_SELECT = 0x85B4;
// The wait dialog's auto-hide timer.
constexpr UINT_PTR IDT_WAIT_HIDE = 100;
