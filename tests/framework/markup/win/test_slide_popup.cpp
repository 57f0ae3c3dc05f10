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

// Runs one popup's timer handler step by step, as its timers would, without
// running the message loop: the window rectangle after each slide step, until
// the popup is gone. The stay ends the moment the popup is shown.
std::vector<RECT> DriveSteps(HWND wnd)
{
    std::vector<RECT> steps;
    for (int k = 0; k < 1000 && IsWindow(wnd); k++)
    {
        const int shown = g_shown;
        SendMessageA(wnd, WM_TIMER, SLIDE_TIMER_ID, 0);
        RECT r;
        if (!IsWindow(wnd) || !GetWindowRect(wnd, &r))
            break;
        steps.push_back(r);
        if (g_shown != shown)
            SendMessageA(wnd, WM_TIMER, STAY_TIMER_ID, 0);
    }
    return steps;
}

// Window rectangles of one popup seen after its slide timer's messages, until
// it is gone. A loaded machine runs the timer late and may run steps the loop
// does not see, so these show the road, not each step.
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

// Every seen rectangle stands at left with its bottom on the baseline, and
// its top moves by whole steps: up while growing (growing), then only down.
void ExpectWholeSteps(const std::vector<RECT>& steps, int left, int width, int baseline, bool growing)
{
    for (size_t k = 0; k < steps.size(); k++)
    {
        EXPECT_EQ(steps[k].left, left) << k;
        EXPECT_EQ(steps[k].right, left + width) << k;
        EXPECT_EQ(steps[k].bottom, baseline) << k;
        EXPECT_EQ((baseline - steps[k].top) % SLIDE_STEP_PIXELS, 0) << k;
        if (k == 0)
            continue;
        const int moved = steps[k].top - steps[k - 1].top;
        if (moved < 0)
            EXPECT_TRUE(growing) << "grew again at " << k;
        else if (moved > 0)
            growing = false;
    }
}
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

    struct Expect
    {
        HWND wnd;
        int left;
        int width;
        int height;
        int grownTo;
    };
    const Expect expects[] = {
        {first->m_hWnd, work.right - 250, 240, 120, 115},
        {second->m_hWnd, work.right - 260, 240, 120, 115},
        {third->m_hWnd, work.right - 270, 200, 105, 100},
    };
    for (const Expect& e : expects)
    {
        const std::vector<RECT> steps = DriveSteps(e.wnd);
        EXPECT_FALSE(IsWindow(e.wnd));
        // growing steps, the step that ends the growth, then the slide down
        const int grow = e.grownTo / 5;
        ASSERT_EQ(static_cast<int>(steps.size()), grow + 1 + grow) << e.height;
        ExpectWholeSteps(steps, e.left, e.width, work.bottom, true);
        for (int k = 0; k < grow; k++)
            EXPECT_EQ(steps[k].top, work.bottom - 5 * (k + 1)) << k;
        EXPECT_EQ(steps[grow].top, work.bottom - e.grownTo);
        // sliding down starts from the full height: the first step stands where growing ended
        EXPECT_EQ(steps[grow + 1].top, work.bottom - e.grownTo);
        for (size_t k = static_cast<size_t>(grow) + 2; k < steps.size(); k++)
            EXPECT_EQ(steps[k].top, steps[k - 1].top + 5) << k;
        EXPECT_EQ(steps.back().bottom - steps.back().top, 5);
    }
    EXPECT_EQ(CSlidePopupDlg::OpenPopups(), 0);
    EXPECT_EQ(g_shown, 3);
    // the half-way hooks run once in the process, not once per popup
    EXPECT_EQ(g_onceHooks, 3);

    // With all gone, a new popup stands at the right again, and its own
    // timers carry it up, keep it and take it down.
    CTestPopup* again = new CTestPopup();
    again->SetStayTime(0);
    again->SetSize(240, 30);
    ASSERT_TRUE(again->Show(IDD_TEST_POPUP, nullptr));
    Track t;
    t.wnd = again->m_hWnd;
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(t.wnd); }, [&](const MSG& msg) { t.Seen(msg); }));
    EXPECT_EQ(g_shown, 4);
    EXPECT_EQ(CSlidePopupDlg::OpenPopups(), 0);
    ASSERT_FALSE(t.steps.empty());
    ExpectWholeSteps(t.steps, work.right - 250, 240, work.bottom, true);
    for (const RECT& r : t.steps)
        EXPECT_GE(r.top, work.bottom - 25);
}

TEST(SlidePopup, StartHidingWhileGrowingSlidesDownFromThere)
{
    const RECT work = WorkArea();
    CTestPopup* popup = new CTestPopup();
    popup->SetStayTime(30);
    ASSERT_TRUE(popup->Show(IDD_TEST_POPUP, nullptr));
    const HWND wnd = popup->m_hWnd;
    for (int k = 0; k < 4; k++)
        SendMessageA(wnd, WM_TIMER, SLIDE_TIMER_ID, 0);
    RECT r;
    ASSERT_TRUE(GetWindowRect(wnd, &r));
    EXPECT_EQ(r.top, work.bottom - 20);
    popup->StartHiding();
    const std::vector<RECT> steps = DriveSteps(wnd);
    ASSERT_EQ(steps.size(), 3u);
    for (size_t k = 0; k < steps.size(); k++)
        EXPECT_EQ(steps[k].top, work.bottom - 15 + 5 * static_cast<int>(k)) << k;
    EXPECT_FALSE(IsWindow(wnd));
    EXPECT_EQ(CSlidePopupDlg::OpenPopups(), 0);
}

TEST(SlidePopup, StartHidingOnTheTimersEndsTheStay)
{
    // The stay is far longer than the wait below: the popup goes only
    // because hiding started.
    const RECT work = WorkArea();
    CTestPopup* popup = new CTestPopup();
    popup->SetStayTime(3600);
    ASSERT_TRUE(popup->Show(IDD_TEST_POPUP, nullptr));
    Track t;
    t.wnd = popup->m_hWnd;
    ASSERT_TRUE(PumpUntil([&] { return t.steps.size() >= 4; }, [&](const MSG& msg) { t.Seen(msg); }));
    RECT hidingAt;
    ASSERT_TRUE(GetWindowRect(t.wnd, &hidingAt));
    popup->StartHiding();
    const size_t grown = t.steps.size();
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(t.wnd); }, [&](const MSG& msg) { t.Seen(msg); }));
    ExpectWholeSteps(t.steps, work.right - 250, 240, work.bottom, true);
    for (size_t k = grown; k < t.steps.size(); k++)
        EXPECT_GE(t.steps[k].top, hidingAt.top) << k;
    EXPECT_EQ(CSlidePopupDlg::OpenPopups(), 0);
}
