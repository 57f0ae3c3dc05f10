#include "platform/mfc/winapp.h"

// Linked only into programs that are Windows applications and have no WinMain of their own.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR cmdLine, int cmdShow)
{
    return AfxWinMain(instance, previous, cmdLine, cmdShow);
}
