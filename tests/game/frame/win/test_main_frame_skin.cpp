// The skin button of the operation pane opens the skin menu below it at the
// window's right edge; the second installed skin chosen there is applied and
// the play area and the panes are drawn from it.
#include "tests/game/frame/win/main_frame_fixture.h"

#include <atomic>
#include <thread>

#include "framework/views/common/skin_menu_ids.h"
#include "game/views/operate_view.h"
#include "game/views/operate_view_ids.h"
#include "game/views/table_view.h"

namespace
{
struct MenuSeen
{
    HWND window = nullptr;
    RECT place = {};
};

BOOL CALLBACK FindMenu(HWND window, LPARAM param)
{
    char name[16] = {};
    ::GetClassNameA(window, name, sizeof name);
    if (std::string(name) != "#32768" || !::IsWindowVisible(window))
        return TRUE;
    reinterpret_cast<MenuSeen*>(param)->window = window;
    return FALSE;
}

// From a second thread, as a user with the keyboard: waits (bounded) for
// the UI thread's popup menu and chooses the item with the command id.
class CMenuChooser
{
public:
    CMenuChooser(DWORD uiThread, UINT command)
        : m_thread([this, uiThread, command] {
              for (int i = 0; i < 1500 && !m_stop; ++i)
              {
                  MenuSeen menu;
                  ::EnumThreadWindows(uiThread, FindMenu, reinterpret_cast<LPARAM>(&menu));
                  if (menu.window)
                  {
                      ::GetWindowRect(menu.window, &menu.place);
                      seen = menu;
                      Choose(menu.window, command);
                      return;
                  }
                  ::Sleep(20);
              }
          })
    {
    }
    ~CMenuChooser()
    {
        m_stop = true;
        m_thread.join();
    }
    MenuSeen seen;

private:
    static void Choose(HWND window, UINT command)
    {
        HMENU menu = reinterpret_cast<HMENU>(::SendMessageA(window, MN_GETHMENU, 0, 0));
        int downs = 0;
        for (int i = 0; menu && i < ::GetMenuItemCount(menu); ++i)
        {
            if (::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR)
                continue;
            ++downs;
            if (::GetMenuItemID(menu, i) == command)
                break;
        }
        for (int i = 0; i < downs; ++i)
            ::PostMessageA(window, WM_KEYDOWN, VK_DOWN, 0);
        ::PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
    }

    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// One pixel of the play area's background as the view draws it.
COLORREF TablePixel(CTableView* table)
{
    HDC screen = ::GetDC(nullptr);
    CDC memory;
    memory.Attach(::CreateCompatibleDC(screen));
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 64, 64);
    HGDIOBJ old = ::SelectObject(memory.GetSafeHdc(), bitmap);
    table->OnDrawBackground(&memory, CRect(0, 0, 64, 64));
    const COLORREF pixel = ::GetPixel(memory.GetSafeHdc(), 20, 20);
    ::SelectObject(memory.GetSafeHdc(), old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory.Detach());
    ::ReleaseDC(nullptr, screen);
    return pixel;
}

TEST_F(MainFrameHallTest, TheSkinButtonOpensTheMenuAndTheChosenSkinIsApplied)
{
    CCardGameSkinSettings& skins = m_app.GetCardSkinSettings();
    skins.EnumSkins();
    const CString first = skins.m_currentSkinPath;
    int second = -1;
    for (const auto& skin : skins.m_skinMap)
    {
        CString path = skin.second;
        path.MakeLower();
        if (path.Find("\\skin2\\") >= 0)
            second = skin.first;
    }
    ASSERT_GE(second, 0) << "the second skin is not installed beside the program";
    // By their folders' names, whatever order the file system lists them in.
    EXPECT_EQ(1, second) << "the skin menu's order";
    const CString secondPath = skins.m_skinMap[second];
    m_frame->GetGameTableView()->LoadSkinImages();
    const COLORREF before = TablePixel(m_frame->GetGameTableView());

    HWND button = ::GetDlgItem(m_frame->GetOperateView()->m_hWnd, IDC_OPERATE_SKIN);
    ASSERT_NE(button, nullptr);
    // The menu goes below the button, at the window's right edge.
    CRect window;
    m_frame->GetWindowRect(&window);
    CRect buttonPlace;
    ::GetWindowRect(button, &buttonPlace);
    m_frame->ScreenToClient(&buttonPlace);
    CRect place;
    {
        CMenuChooser chooser(::GetCurrentThreadId(), ID_SKIN_FIRST + second);
        ::SendMessageA(button, BM_CLICK, 0, 0);
        ASSERT_TRUE(PumpUntil([&] { return skins.m_currentSkinPath.CompareNoCase(secondPath) == 0; }, 30000))
            << "no skin was chosen";
        place = chooser.seen.place;
    }
    EXPECT_EQ(window.top + buttonPlace.bottom, place.top);
    EXPECT_GE(place.right, window.right - 2);

    ASSERT_TRUE(PumpUntil([&] { return TablePixel(m_frame->GetGameTableView()) != before; }, 30000))
        << "the play area kept the first skin's background";
    skins.SaveSkinPath(first);
}
} // namespace
