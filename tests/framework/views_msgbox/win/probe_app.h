#pragma once
// An application object with a window title and a main window of the test's own.
#include <cstring>

#include "framework/app/game_app.h"

class CProbeApp : public CGameApp
{
public:
    CProbeApp() : CGameApp("Vorn", 31377, 4, 1) { std::strcpy(m_launch.title, "测试桌"); }
    EnterTables& Tables() { return m_tables; }
};

// Runs the calling thread's messages, through the layer's PreTranslateMessage,
// until done() or the time limit.
template <class Done>
bool PumpUntil(Done done, DWORD limitMs)
{
    const DWORD start = GetTickCount();
    MSG msg;
    while (!done())
    {
        if (GetTickCount() - start > limitMs)
            return false;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if (!AfxPreTranslateMessage(&msg))
            {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        if (!done())
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}
