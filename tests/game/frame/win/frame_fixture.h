#pragma once
// The game's application with a seat of its own, the default skin from
// beside the program, and a bounded message pump.
#include <windows.h>

#include "game/app/card_game_app.h"
#include "platform/skin/skin_api.h"
#include "tests/common/win/pump_until.h"

class CProbeCardApp : public CCardGameApp
{
public:
    LaunchRecord& Launch() { return m_launch; }
    EnterTables& Tables() { return m_tables; }
    std::vector<UINT> sounds;

    void Seat(int chair, int userId, const char* name)
    {
        PlayerEntry& entry = m_tables.seats[chair];
        entry.SetUserId(userId);
        entry.SetName(name);
        entry.SetChair(chair);
    }

protected:
    void StartGameSound(UINT soundId, DWORD) override { sounds.push_back(soundId); }
};


inline bool HasStyle(HWND window, DWORD style)
{
    return (::GetWindowLongA(window, GWL_STYLE) & style) == style;
}
