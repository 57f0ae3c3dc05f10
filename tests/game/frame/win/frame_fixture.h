#pragma once
// The game's application with a seat of its own, the default skin from
// beside the program, and a bounded message pump.
#include <windows.h>

#include <string>

#include "game/app/card_game_app.h"
#include "game/views/main_frame.h"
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

    // The default skin from beside the program, and the own player in chair 0
    // with a partner beside him, as every frame case starts.
    void LoadDefaultSkinAndSeats()
    {
        const std::string skin = std::string(GetExeFolder().GetString()) + "skins\\skin1\\skin.ini";
        skinppLoadSkin(skin.c_str(), 1);
        GetCardSkinSettings().m_currentSkinPath = skin.c_str();
        m_launch.userId = 501;
        m_launch.chairNo = 0;
        Seat(0, 501, "甲");
        Seat(1, 502, "乙");
    }

    // The real main frame over the whole screen, hidden: under Wine without a
    // window manager every hide of a shown top-level window waits 2 seconds.
    CMainFrame* MakeHiddenFrame()
    {
        CMainFrame* frame = new CMainFrame;
        if (!frame->LoadFrame(0, WS_OVERLAPPEDWINDOW))
        {
            delete frame;
            return nullptr;
        }
        m_pMainWnd = frame;
        frame->MoveWindow(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
        frame->InitialUpdateFrame(nullptr, false);
        return frame;
    }
    void DestroyFrame(CMainFrame*& frame)
    {
        m_pMainWnd = nullptr;
        if (frame && ::IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        delete frame;
        frame = nullptr;
    }

protected:
    void StartGameSound(UINT soundId, DWORD) override { sounds.push_back(soundId); }
};


inline bool HasStyle(HWND window, DWORD style)
{
    return (::GetWindowLongA(window, GWL_STYLE) & style) == style;
}
