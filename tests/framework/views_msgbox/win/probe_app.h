#pragma once
// An application object with a window title and a main window of the test's own.
#include <cstring>

#include "framework/app/game_app.h"
#include "tests/common/win/pump_until.h"

class CProbeApp : public CGameApp
{
public:
    CProbeApp() : CGameApp("Vorn", 31377, 4, 1) { std::strcpy(m_launch.title, "测试桌"); }
    EnterTables& Tables() { return m_tables; }
};

