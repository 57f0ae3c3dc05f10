#pragma once
#include <windows.h>

// Runs the calling thread's messages until done() or the time limit, which
// only bounds a failure: a loaded machine runs everything late.
template <class Done>
bool PumpUntil(Done done, DWORD limitMs = 30000)
{
    const DWORD start = GetTickCount();
    MSG msg;
    while (!done())
    {
        if (GetTickCount() - start > limitMs)
            return false;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (!done())
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}
