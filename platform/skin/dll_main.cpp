// Unloading the library while windows are still skinned would leave them
// and the button hook pointing at code that is gone: undo both first.
#include "platform/skin/skin_button.h"
#include "platform/skin/skin_windows.h"

#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved)
{
    // reserved is null for FreeLibrary; at process exit nothing is left to undo
    if (reason == DLL_PROCESS_DETACH && !reserved)
    {
        StopSkinningButtons();
        UnskinAllWindows();
    }
    return TRUE;
}
