// The main window as the program makes it: maximised over the work area,
// the play area with its bottom row of buttons and the own plate inside
// what the window shows, and no other window over the buttons.
#include "tests/game/frame/win/frame_fixture.h"
#include "tests/common/win/screen_pixels.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/views/main_frame.h"
#include "game/views/table_view.h"

namespace
{
BOOL CALLBACK CollectChildButton(HWND child, LPARAM list)
{
    char name[16] = "";
    ::GetClassNameA(child, name, sizeof name);
    if (lstrcmpiA(name, "Button") == 0)
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

CRect ClientOnScreen(HWND wnd)
{
    CRect r;
    ::GetClientRect(wnd, &r);
    ::MapWindowPoints(wnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The rows of a screen rectangle that are wholly black: there the screen
// shows nothing of the window.
int BlackRows(const CRect& r)
{
    const std::vector<COLORREF> pixels = ScreenPixels(r);
    if (pixels.empty())
        return -1;
    int black = 0;
    for (int y = 0; y < r.Height(); ++y)
    {
        bool all = true;
        for (int x = 0; x < r.Width() && all; ++x)
            all = pixels[static_cast<size_t>(y) * r.Width() + x] == RGB(0, 0, 0);
        black += all ? 1 : 0;
    }
    return black;
}

bool Inside(const CRect& inner, const CRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}
} // namespace

class MainFramePlaceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ::LoadLibraryA("riched20.dll"); }

    void SetUp() override
    {
        m_app.LoadDefaultSkinAndSeats();
        ASSERT_TRUE(m_app.CreateMainWindow());
        m_frame = dynamic_cast<CMainFrame*>(m_app.m_pMainWnd);
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override
    {
        m_app.m_pMainWnd = nullptr;
        if (m_frame && ::IsWindow(m_frame->m_hWnd))
            m_frame->DestroyWindow();
        skinppRemoveSkin();
        MSG msg;
        ::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    }

    CProbeCardApp m_app;
    CMainFrame* m_frame = nullptr;
};

TEST_F(MainFramePlaceTest, ThePlayAreaAndItsBottomButtonsLieInsideTheShownWindow)
{
    CTableView* view = m_frame->GetGameTableView();
    ASSERT_NE(view, nullptr);
    view->ShowSortButtons(true);
    PumpUntil([] { return false; }, 300);

    EXPECT_TRUE(::IsZoomed(m_frame->m_hWnd));
    RECT work = {};
    ASSERT_TRUE(::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    const CRect frameClient = ClientOnScreen(m_frame->m_hWnd);
    const CRect tableClient = ClientOnScreen(view->m_hWnd);
    EXPECT_TRUE(Inside(frameClient, CRect(work)))
        << "frame client " << frameClient.left << "," << frameClient.top << "," << frameClient.right << ","
        << frameClient.bottom << " work " << work.right << "x" << work.bottom;
    EXPECT_TRUE(Inside(tableClient, frameClient))
        << "table client " << tableClient.left << "," << tableClient.top << "," << tableClient.right << ","
        << tableClient.bottom;
    EXPECT_EQ(view->GetViewHeight(), tableClient.Height()) << "the buttons are placed for the shown height";

    // Every plate, the own one at the bottom too, within the play area.
    for (int seat = 0; seat < 4; ++seat)
    {
        const CRect plate = view->GetSeatPlates()->GetPlateRect(seat);
        EXPECT_LE(plate.bottom, tableClient.Height()) << "seat " << seat;
    }

    std::vector<HWND> buttons;
    ::EnumChildWindows(view->m_hWnd, CollectChildButton, reinterpret_cast<LPARAM>(&buttons));
    int shownInBottomRow = 0;
    for (HWND button : buttons)
    {
        if (!::IsWindowVisible(button))
            continue;
        CRect r;
        ::GetWindowRect(button, &r);
        const int id = ::GetDlgCtrlID(button);
        EXPECT_TRUE(Inside(r, tableClient)) << "button " << id << " at " << r.left << "," << r.top << ","
                                            << r.right << "," << r.bottom;
        // Covered by a window of this program; other programs share the display.
        const POINT centre = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        HWND over = ::WindowFromPoint(centre);
        DWORD owner = 0;
        ::GetWindowThreadProcessId(over, &owner);
        if (owner == ::GetCurrentProcessId())
            EXPECT_EQ(button, over) << "button " << id << " is covered";
        if (r.bottom == tableClient.bottom)
            ++shownInBottomRow;
    }
    // What the screen shows of the play area's bottom: the cloth and the
    // buttons, no band where the window does not reach.
    const CRect bottom(tableClient.left, tableClient.bottom - 30, tableClient.right, tableClient.bottom);
    PumpUntil([&] { return BlackRows(bottom) == 0; });
    EXPECT_EQ(0, BlackRows(bottom)) << "rows of the play area's bottom show nothing";
    EXPECT_GE(shownInBottomRow, 7) << "the sort and selection buttons stand on the bottom edge";
}
