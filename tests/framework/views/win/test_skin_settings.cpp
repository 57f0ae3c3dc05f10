// The skin settings in a program folder of their own: the default skin and
// a second one in skins\, the saved choice, the skin menu and the values a
// pane reads.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/views/skin_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "framework/controls/icon_menu.h"
#include "framework/views/common/skin_menu_ids.h"

namespace
{
namespace fs = std::filesystem;

// Opens the application's protected skin calls to the tests and gives it a settings object of its
// own through GetSkinSettings, so the tests can look at what LoadSkin did to m_skin.
class CProbeApp : public CGameApp
{
public:
    CProbeApp() : CGameApp("VornSkinTest", 31377, 4, 1) {}
    CSkinSettings* GetSkinSettings() override { return &m_skin; }
    using CGameApp::LoadSkin;
    using CGameApp::UnloadSkin;

    CSkinSettings m_skin;
};

// Makes FillSkinMenu callable, so the entries can be checked without showing the menu.
class CProbeSkinSettings : public CSkinSettings
{
public:
    using CSkinSettings::FillSkinMenu;
};

// Mixes good values with ones that must fall back: BTNHeight is too large, RightOut is empty and
// CommDlgBK points out of the folder. HorHeight is left out on purpose, and Back has spaces to
// trim.
const char kBlueIni[] =
    "[SKIN]\r\nName=Blue\r\n"
    "[DLGBAR]\r\nAdvertLeft=11\r\nAdvertTop=12\r\nBTNWidth=40\r\nBTNHeight=99999999999\r\n"
    "[SPLITTER]\r\nVerWidth=5\r\n"
    "[FRAMECOLOR]\r\nLeftIn=255 0 0\r\nRightOut=\r\n"
    "[BitmapResource]\r\nTableCloth=cloth.bmp\r\nCommDlgBK=..\\skin1\\CommDlgBK.bmp\r\n"
    "[JPGResource]\r\nBack= back.jpg \r\n";

class SkinSettingsTest : public ::testing::Test
{
protected:
    // Works in the program folder the application reports, and clears what an interrupted run may
    // have left there. It then sets up three folders: blue with the text above, no_ini without a
    // skin.ini, and skin1 copied from the art folder.
    void SetUp() override
    {
        m_folder = fs::path(std::string(m_app.GetExeFolder().GetString()));
        m_skins = m_folder / "skins";
        fs::remove_all(m_skins);
        // A skin path saved by an earlier test would otherwise decide which skin loads.
        fs::remove(Settings());
        fs::create_directories(m_skins / "blue");
        fs::create_directories(m_skins / "no_ini");
        fs::copy(fs::path(VORN_ART_DIR) / "skins" / "skin1", m_skins / "skin1", fs::copy_options::recursive);
        std::ofstream(m_skins / "blue" / "skin.ini", std::ios::binary) << kBlueIni;
    }

    void TearDown() override
    {
        fs::remove_all(m_skins);
        fs::remove(Settings());
    }

    fs::path Settings() { return fs::path(std::string(m_app.GetSettingsIniPath().GetString())); }
    // Spelled with backslashes because the tests compare these paths as text. The program folder
    // already ends with a separator.
    std::string SkinIni(const char* folder) { return m_app.GetExeFolder().GetString() + std::string("skins\\") + folder + "\\skin.ini"; }
    // Writes the saved choice straight into the settings file, so a test can start from a path
    // that CSkinSettings did not save itself.
    void SaveInSettings(const std::string& path)
    {
        ASSERT_TRUE(::WritePrivateProfileStringA("SKIN", "Path", path.c_str(), Settings().string().c_str()));
    }

    // Tests with a CSkinSettings of their own also need this object: they read the saved choice
    // back through its GetSkinPath.
    CProbeApp m_app;
    fs::path m_folder;
    fs::path m_skins;
};

TEST_F(SkinSettingsTest, WithoutASavedSkinTheDefaultIsLoadedAndSavedAndTheInstalledSkinsAreListed)
{
    CSkinSettings skin;
    skin.LoadSkin();
    EXPECT_TRUE(skin.IsSkinLoaded());
    EXPECT_STREQ(SkinIni("skin1").c_str(), skin.GetSkinPath());
    EXPECT_STREQ(SkinIni("skin1").c_str(), m_app.GetSkinPath());

    // The folder without a skin.ini takes no index; the others are 0 and 1.
    ASSERT_EQ(2u, skin.m_skinMap.size());
    std::set<std::string> listed;
    // Which skin gets index 0 is not fixed, so the indexes and the paths are checked separately.
    for (const auto& entry : skin.m_skinMap)
    {
        EXPECT_TRUE(entry.first == 0 || entry.first == 1);
        listed.insert(entry.second.GetString());
    }
    EXPECT_EQ((std::set<std::string>{SkinIni("blue"), SkinIni("skin1")}), listed);
    const int current = skin.GetCurrentSkinIndex();
    // -1 stands for no current skin and must not be used as an index below.
    ASSERT_GE(current, 0);
    EXPECT_STREQ(SkinIni("skin1").c_str(), skin.m_skinMap[current]);

    // Paths compare without case.
    CString upper = SkinIni("SKIN1").c_str();
    EXPECT_TRUE(skin.IsCurrentSkin(upper));
    // Set directly to a path that differs only in case. The index lookup has to find the same
    // entry.
    skin.m_currentSkinPath = upper;
    EXPECT_EQ(current, skin.GetCurrentSkinIndex());

    skin.UnloadSkin();
    EXPECT_FALSE(skin.IsSkinLoaded());
}

TEST_F(SkinSettingsTest, TheApplicationLoadsAndUnloadsTheSkinOfItsSettings)
{
    SaveInSettings(SkinIni("blue"));
    // Nothing is passed in: the path comes from the settings file, and the result shows up in
    // m_skin.
    ASSERT_TRUE(m_app.LoadSkin());
    EXPECT_STREQ(SkinIni("blue").c_str(), m_app.m_skin.GetSkinPath());
    EXPECT_EQ(2u, m_app.m_skin.m_skinMap.size());
    m_app.UnloadSkin();
    EXPECT_FALSE(m_app.m_skin.IsSkinLoaded());
}

TEST_F(SkinSettingsTest, ASavedSkinThatIsGoneFallsBackToTheDefaultAndIsRewritten)
{
    // No folder of this name is created. After the fallback the settings must name skin1, so the
    // missing path is not tried again.
    SaveInSettings(SkinIni("removed"));
    CSkinSettings skin;
    skin.LoadSkin();
    EXPECT_STREQ(SkinIni("skin1").c_str(), skin.GetSkinPath());
    EXPECT_STREQ(SkinIni("skin1").c_str(), m_app.GetSkinPath());
    skin.UnloadSkin();
}

TEST_F(SkinSettingsTest, AChosenSkinIsSavedAndLoadedAtTheNextStart)
{
    {
        // This object is gone before the next one loads, so the choice can reach the second only
        // through the settings file.
        CSkinSettings skin;
        skin.LoadSkin();
        skin.SaveSkinPath(SkinIni("blue").c_str());
        EXPECT_STREQ(SkinIni("blue").c_str(), m_app.GetSkinPath());
        skin.UnloadSkin();
    }
    CSkinSettings next;
    next.LoadSkin();
    EXPECT_STREQ(SkinIni("blue").c_str(), next.GetSkinPath());
    ASSERT_GE(next.GetCurrentSkinIndex(), 0);
    EXPECT_STREQ(SkinIni("blue").c_str(), next.m_skinMap[next.GetCurrentSkinIndex()]);
    next.UnloadSkin();
}

TEST_F(SkinSettingsTest, APaneReadsTheCurrentSkinsValuesWithDefaultsForWhatIsMissingOrRefused)
{
    SaveInSettings(SkinIni("blue"));
    CSkinSettings skin;
    skin.LoadSkin();
    EXPECT_EQ(11, skin.GetAdvertLeft());
    EXPECT_EQ(12, skin.GetAdvertTop());
    EXPECT_EQ(40, skin.GetButtonWidth());
    // 99999999999 is refused and gives the default, just as the missing HorHeight does below.
    EXPECT_EQ(0, skin.GetButtonHeight());
    EXPECT_EQ(5, skin.GetSplitterWidth());
    EXPECT_EQ(6, skin.GetSplitterHeight());
    EXPECT_EQ(0, skin.GetDlgBarLeftWidth());
    COLORREF frame[4] = {};
    skin.GetFrameColors(frame);
    // LeftIn is the first of the four colours and RightOut the last. RightOut is empty and the two
    // between are absent, so those three are defaults.
    EXPECT_EQ(RGB(255, 0, 0), frame[0]);
    EXPECT_EQ(8421504u, frame[1]);
    EXPECT_EQ(13160660u, frame[2]);
    EXPECT_EQ(16777215u, frame[3]);
    EXPECT_EQ(16384u, skin.GetColor("CommColors", "TableColor", 16384));
    const std::string folder = m_app.GetExeFolder().GetString() + std::string("skins\\blue\\");
    EXPECT_STREQ((folder + "cloth.bmp").c_str(), skin.GetBitmapResourcePath("TableCloth"));
    EXPECT_STREQ((folder + "back.jpg").c_str(), skin.GetJpgResourcePath("Back"));
    // The file named there does exist in skin1, but the path leaves the blue folder and so comes
    // back empty.
    EXPECT_STREQ("", skin.GetBitmapResourcePath("CommDlgBK"));
    EXPECT_STREQ(folder.c_str(), skin.GetSkinFolder());

    // The name is read from the skin.ini passed in, not from the loaded skin, which lets the menu
    // name skins that are not current. Without a file the default name is returned.
    EXPECT_STREQ("Blue", skin.GetSkinName(SkinIni("blue").c_str()));
    EXPECT_STREQ("绿呢牌桌", skin.GetSkinName(SkinIni("skin1").c_str()));
    EXPECT_STREQ("方案", skin.GetSkinName(SkinIni("no_ini").c_str()));
    // The caller owns the icon and has to destroy it. The blue folder has no skin.ico, so it gives
    // null.
    HICON icon = skin.LoadSkinIcon(SkinIni("skin1").c_str());
    EXPECT_NE(nullptr, icon);
    ::DestroyIcon(icon);
    EXPECT_EQ(nullptr, skin.LoadSkinIcon(SkinIni("blue").c_str()));
    skin.UnloadSkin();
}

// Returns the record that a menu entry carries in its item data. pos is a position, not a command
// id. The structure starts zeroed, so a failed query gives null, which the callers check.
const CIconMenuItem* RecordAt(HMENU menu, int pos)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_DATA;
    ::GetMenuItemInfoW(menu, pos, TRUE, &info);
    return reinterpret_cast<const CIconMenuItem*>(info.dwItemData);
}

TEST_F(SkinSettingsTest, TheMenuListsTheSkinsInIndexOrderWithTheCurrentOneTickedThenMoreSkins)
{
    CProbeSkinSettings skin;
    skin.LoadSkin();
    CIconMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_SKIN_MENU));
    CIconMenu* sub = menu.GetSubMenu(0);
    ASSERT_NE(nullptr, sub);
    skin.FillSkinMenu(sub);
    // Two skins, the separator and the entry for more skins.
    ASSERT_EQ(4, sub->GetMenuItemCount());
    for (int i = 0; i < 2; ++i)
    {
        // Position, skin index and command id run in step: skin i is entry i with the command
        // ID_SKIN_FIRST + i. A chosen command can be turned back into an index by subtraction.
        EXPECT_EQ(static_cast<UINT>(ID_SKIN_FIRST + i), sub->GetMenuItemID(i));
        const bool current = i == skin.GetCurrentSkinIndex();
        EXPECT_EQ(current, (sub->GetMenuState(i, MF_BYPOSITION) & MF_CHECKED) != 0) << i;
        const CIconMenuItem* record = RecordAt(*sub, i);
        ASSERT_NE(nullptr, record);
        // The expected text follows from the path, because either skin may have index 0.
        const std::wstring expected = skin.m_skinMap[i].Find("blue") >= 0 ? L"Blue" : L"绿呢牌桌";
        EXPECT_EQ(expected, record->text);
    }
    EXPECT_TRUE(sub->GetMenuState(2, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(static_cast<UINT>(ID_SKIN_MORE), sub->GetMenuItemID(3));
    skin.UnloadSkin();
}

TEST_F(SkinSettingsTest, WithNoSkinsInstalledNothingLoadsAndTheMenuOffersOnlyMoreSkins)
{
    // SetUp has already installed the skins, so they must go before LoadSkin looks for them.
    fs::remove_all(m_skins);
    CProbeSkinSettings skin;
    skin.LoadSkin();
    EXPECT_FALSE(skin.IsSkinLoaded());
    EXPECT_TRUE(skin.m_skinMap.empty());
    EXPECT_EQ(-1, skin.GetCurrentSkinIndex());
    // The getters still work without a loaded skin: numbers give their defaults and file names
    // give "".
    EXPECT_EQ(3, skin.GetAdvertLeft());
    EXPECT_STREQ("", skin.GetBitmapResourcePath("TableCloth"));
    CIconMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_SKIN_MENU));
    CIconMenu* sub = menu.GetSubMenu(0);
    skin.FillSkinMenu(sub);
    // With no skins listed the separator is left out too.
    ASSERT_EQ(1, sub->GetMenuItemCount());
    EXPECT_EQ(static_cast<UINT>(ID_SKIN_MORE), sub->GetMenuItemID(0));
    const CIconMenuItem* record = RecordAt(*sub, 0);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(L"更多皮肤...", record->text);
}
}

namespace
{
// Timer callback that dismisses the open menu. The timer has no window and would keep firing, so
// it is killed by the id passed in.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    ::EndMenu();
}

// TrackSkinMenu does not return while its menu is open, so the timer has to be started first. The
// menu's own message loop dispatches it after 300 ms, and a menu closed without a choice must
// answer 0.
TEST_F(SkinSettingsTest, ADismissedMenuAnswersNoCommand)
{
    CSkinSettings skin;
    skin.LoadSkin();
    CWnd owner;
    // The menu needs a real window as its owner. A bare STATIC window is enough, with its handle
    // put into the CWnd by hand.
    owner.m_hWnd = ::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                     ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, owner.m_hWnd);
    ::SetForegroundWindow(owner.m_hWnd);
    ::SetTimer(nullptr, 0, 300, CloseMenu);
    EXPECT_EQ(0u, skin.TrackSkinMenu(10, 10, &owner));
    ::DestroyWindow(owner.m_hWnd);
    // The window is already destroyed, so the handle is cleared before owner goes out of scope.
    owner.m_hWnd = nullptr;
    skin.UnloadSkin();
}
}
