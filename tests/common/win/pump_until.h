#pragma once
// Runs the calling thread's messages, through the class layer's
// PreTranslateMessage as the program's loop does, until done() or the limit
// (which only bounds a failure).
#include <windows.h>

#include "platform/mfc/winthread.h"

template <class Done>
bool PumpUntil(Done done, DWORD limitMs = 30000)
{
    const DWORD start = ::GetTickCount();
    MSG msg;
    while (!done())
    {
        if (::GetTickCount() - start > limitMs)
            return false;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if (!AfxPreTranslateMessage(&msg))
            {
                ::TranslateMessage(&msg);
                ::DispatchMessageA(&msg);
            }
        }
        if (!done())
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}
