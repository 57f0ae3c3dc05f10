#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/slide_popup_dlg.h"
#include "tests/framework/markup/win/pump.h"
#include "tests/framework/markup/win/test_popup_ids.h"

namespace
{
int g_shown = 0;
int g_onceHooks = 0;

class CTestPopup : public CSlidePopupDlg
{
protected:
    void OnShown() override { g_shown++; }
    void OnShowHalf() override { g_onceHooks++; }
    void OnHideTwoThirds() override { g_onceHooks++; }
    void OnHideHalf() override { g_onceHooks++; }
};

RECT WorkArea()
{
    RECT r = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
    return r;
}

// Window rectangles of one popup after each of its slide steps, until it is gone.
struct Track
{
    HWND wnd = nullptr;
    std::vector<RECT> steps;
    void Seen(const MSG& msg)
    {
        if (msg.message == WM_TIMER && msg.hwnd == wnd && msg.wParam == SLIDE_TIMER_ID && IsWindow(wnd))
        {
            RECT r;
            GetWindowRect(wnd, &r);
            steps.push_back(r);
        }
    }
};
}

TEST(SlidePopup, GrowsStaysSlidesDownAndStacks)
{
    const RECT work = WorkArea();
    ASSERT_EQ(CSlidePopupDlg::OpenPopups(), 0);
    g_shown = 0;

    CTestPopup* first = new CTestPopup();
    first->SetStayTime(0);
    first->SetStartColor(RGB(0, 80, 160));
    ASSERT_TRUE(first->Show(IDD_TEST_POPUP, nullptr));
    EXPECT_EQ(CSlidePopupDlg::OpenPopups(), 1);
    CTestPopup* second = new CTestPopup();
    second->SetStayTime(0);
    ASSERT_TRUE(second->Show(IDD_TEST_POPUP, nullptr));
    EXPECT_EQ(CSlidePopupDlg::OpenPopups(), 2);
    CTestPopup* third = new CTestPopup();
    third->SetStayTime(0);
    third->SetSize(200, 105);
    ASSERT_TRUE(third->Show(IDD_TEST_POPUP, nullptr));

    Track a, b, c;
    a.wnd = first->m_hWnd;
    b.wnd = second->m_hWnd;
    c.wnd = third->m_hWnd;
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(a.wnd) && !IsWindow(b.wnd) && !IsWindow(c.wnd); },
                          [&](const MSG& msg) {
                              a.Seen(msg);
                              b.Seen(msg);
                              c.Seen(msg);
                          }));
    EXPECT_EQ(CSlidePopupDlg::OpenPopups(), 0);
    EXPECT_EQ(g_shown, 3);
    // the half-way hooks run once in the process, not once per popup
    EXPECT_EQ(g_onceHooks, 3);

    struct Expect
    {
        const Track* track;
        int left;
        int width;
        int height;
        int grownTo;
    };
    const Expect expects[] = {
        {&a, work.right - 250, 240, 120, 115},
        {&b, work.right - 260, 240, 120, 115},
        {&c, work.right - 270, 200, 105, 100},
    };
    for (const Expect& e : expects)
    {
        const std::vector<RECT>& steps = e.track->steps;
        // growing steps, the step that ends the growth, then the slide down
        const int grow = e.grownTo / 5;
        ASSERT_GE(static_cast<int>(steps.size()), grow + 1 + grow - 1) << e.height;
        for (int k = 0; k < grow; k++)
        {
            EXPECT_EQ(steps[k].left, e.left);
            EXPECT_EQ(steps[k].right, e.left + e.width);
            EXPECT_EQ(steps[k].bottom, work.bottom);
            EXPECT_EQ(steps[k].top, work.bottom - 5 * (k + 1)) << k;
        }
        EXPECT_EQ(steps[grow].top, work.bottom - e.grownTo);
        // sliding down starts from the full height: the first step stands where growing ended
        EXPECT_EQ(steps[grow + 1].top, work.bottom - e.grownTo);
        for (size_t k = static_cast<size_t>(grow) + 2; k < steps.size(); k++)
            EXPECT_EQ(steps[k].top, steps[k - 1].top + 5) << k;
        EXPECT_EQ(steps.back().bottom - steps.back().top, 5);
    }

    // with all gone, a new popup stands at the right again
    CTestPopup* again = new CTestPopup();
    again->SetStayTime(0);
    again->SetSize(240, 10);
    ASSERT_TRUE(again->Show(IDD_TEST_POPUP, nullptr));
    RECT r;
    const HWND wnd = again->m_hWnd;
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(wnd); }, [&](const MSG& msg) {
        if (msg.message == WM_TIMER && msg.hwnd == wnd && IsWindow(wnd) && GetWindowRect(wnd, &r))
            EXPECT_EQ(r.left, work.right - 250);
    }));
}

TEST(SlidePopup, StartHidingWhileGrowingSlidesDownFromThere)
{
    const RECT work = WorkArea();
    CTestPopup* popup = new CTestPopup();
    popup->SetStayTime(30);
    ASSERT_TRUE(popup->Show(IDD_TEST_POPUP, nullptr));
    Track t;
    t.wnd = popup->m_hWnd;
    ASSERT_TRUE(PumpUntil([&] { return t.steps.size() >= 4; }, [&](const MSG& msg) { t.Seen(msg); }));
    popup->StartHiding();
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(t.wnd); }, [&](const MSG& msg) { t.Seen(msg); }));
    ASSERT_GE(t.steps.size(), 5u);
    EXPECT_EQ(t.steps[3].top, work.bottom - 20);
    for (size_t k = 5; k < t.steps.size(); k++)
        EXPECT_EQ(t.steps[k].top, t.steps[k - 1].top + 5);
    EXPECT_EQ(CSlidePopupDlg::OpenPopups(), 0);
}
