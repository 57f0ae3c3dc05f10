#pragma once
// The game's real main frame with its panes, hidden, on the default skin,
// and a stand-in hall window whose blocks the frame takes.
#include "framework/app/game_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/common/hall_cipher.h"
#include "framework/app/hall_link.h"
#include "game/views/main_frame.h"
#include "tests/game/frame/win/frame_fixture.h"

class MainFrameHallTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ::LoadLibraryA("riched20.dll"); }

    void SetUp() override
    {
        m_app.LoadDefaultSkinAndSeats();
        m_hall = ::CreateWindowExA(0, "STATIC", "hall", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        CHallLink::Instance().SetHallWindow(m_hall);
        CHallLink::Instance().SetKey(kKey);
        BeforeFrame();
        m_frame = m_app.MakeHiddenFrame();
        ASSERT_NE(nullptr, m_frame);
    }
    void TearDown() override
    {
        m_app.DestroyFrame(m_frame);
        CHallLink::Instance().SetHallWindow(nullptr);
        ::DestroyWindow(m_hall);
        skinppRemoveSkin();
        MSG msg;
        ::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }

    // Settings the frame reads when it is made.
    virtual void BeforeFrame() {}
    void WriteSetting(const char* section, const char* key, const std::string& value)
    {
        ::WritePrivateProfileStringA(section, key, value.c_str(), m_app.GetSettingsIniPath());
    }

    // One block of the given kind from the hall window, as the hall sends it.
    void SendHallBlock(int kind, const unsigned char* plain, size_t size)
    {
        std::vector<unsigned char> block = EncipherHallData(kKey, plain, size);
        COPYDATASTRUCT data = {};
        data.dwData = static_cast<ULONG_PTR>(kind);
        data.cbData = static_cast<DWORD>(block.size());
        data.lpData = block.data();
        m_frame->SendMessage(WM_COPYDATA, reinterpret_cast<WPARAM>(m_hall), reinterpret_cast<LPARAM>(&data));
    }

    static constexpr unsigned char kKey[HALL_KEY_BYTES] = {7, 1, 4, 2, 8, 5, 7, 1, 4, 2, 8, 5, 7, 1, 4, 2};
    CProbeCardApp m_app;
    CMainFrame* m_frame = nullptr;
    HWND m_hall = nullptr;
};
