#pragma once
#include <windows.h>

// Runs the calling thread's messages until done() or the time limit; each
// message is passed to seen() after it was dispatched. The limit only bounds a
// failure: timers run late on a loaded machine, and the tests check steps, not time.
template <class Done, class Seen>
bool PumpUntil(Done done, Seen seen, DWORD limitMs = 30000)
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
            seen(msg);
        }
        if (!done())
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}
