// Choosing a skin in the main frame's skin menu: the current skin and ids
// beyond the found skins change nothing; another skin is made current, the
// window goes down while it is applied and comes back.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "framework/app/comm_messages.h"
#include "framework/views/common/skin_menu_ids.h"
#include "framework/views/skin_settings.h"

namespace
{

// Records what would be saved instead of writing the program's settings.
class CRecordingSkins : public CSkinSettings
{
public:
    void SaveSkinPath(const char* path) override { m_saved.push_back(path); }
    std::vector<std::string> m_saved;
};

class CSkinApp : public CGameApp
{
public:
    CSkinApp() : CGameApp("Vorn", 31377, 4, 1) {}
    CSkinSettings* GetSkinSettings() override { return &m_skins; }
    CRecordingSkins m_skins;
};

class CSkinFrame : public CGameFrameWnd
{
public:
    int m_changes = 0;

protected:
    void OnSkinChanged() override { ++m_changes; }
};

std::string WriteSkin(const std::string& folder, const char* name)
{
    const std::string dir = folder + name + "\\";
    ::CreateDirectoryA(dir.c_str(), nullptr);
    const std::string ini = dir + "skin.ini";
    ::WritePrivateProfileStringA("Skin", "Name", name, ini.c_str());
    return ini;
}

void Pump(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    MSG msg;
    while (std::chrono::steady_clock::now() < end)
    {
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        ::Sleep(5);
    }
}

TEST(FrameSkinTest, OnlyAnotherFoundSkinIsSwitchedTo)
{
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "vorn-frame-skins-" + std::to_string(::GetCurrentProcessId()) + "\\";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    const std::string first = WriteSkin(folder, "first");
    const std::string second = WriteSkin(folder, "second");
    CSkinApp app;
    app.m_skins.m_skinMap[0] = first.c_str();
    app.m_skins.m_skinMap[1] = second.c_str();
    app.m_skins.m_skinMap[2] = (folder + "gone\\skin.ini").c_str();
    CString current(first.c_str());
    current.MakeUpper();
    app.m_skins.m_currentSkinPath = current;
    CSkinFrame frame;
    ASSERT_TRUE(frame.CreateFrame("skins"));
    frame.ShowWindow(SW_SHOWNORMAL);

    // The current skin (in other letters), a skin whose file is gone, an id past the list.
    for (UINT id : {UINT(ID_SKIN_FIRST), UINT(ID_SKIN_FIRST + 2), UINT(ID_SKIN_FIRST + 9), UINT(ID_SKIN_LAST + 1)})
    {
        frame.SendMessage(WM_SKIN_SELECT, id);
        Pump(50);
        EXPECT_EQ(current, app.m_skins.m_currentSkinPath) << id;
    }
    EXPECT_TRUE(app.m_skins.m_saved.empty());
    EXPECT_EQ(0, frame.m_changes);

    frame.SendMessage(WM_SKIN_SELECT, ID_SKIN_FIRST + 1);
    EXPECT_TRUE(::IsIconic(frame.m_hWnd));
    EXPECT_EQ(CString(second.c_str()), app.m_skins.m_currentSkinPath);
    // The switch ends on the frame's timer, with the frame restored; the wait only bounds a hang.
    for (int i = 0; i < 6000 && ::IsIconic(frame.m_hWnd); ++i)
        Pump(5);
    ASSERT_EQ(1u, app.m_skins.m_saved.size());
    EXPECT_EQ(second, app.m_skins.m_saved[0]);
    EXPECT_EQ(1, frame.m_changes);
    EXPECT_FALSE(::IsIconic(frame.m_hWnd));
    frame.DestroyWindow();
}

}  // namespace
