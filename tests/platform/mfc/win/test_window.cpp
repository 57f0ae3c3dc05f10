/*
 * Tests the window object against real windows: creation, destruction, timers, handle lookup and
 * subclassing. A counting window records the messages that reach its handlers, and the tests
 * compare those counts with what Windows must have sent. Permanent objects own the link to a
 * handle, while temporary ones stand in for windows made elsewhere until the temporary map is
 * cleared.
 */
#include <gtest/gtest.h>

#include "platform/mfc/afxwin.h"
#include "tests/platform/mfc/win/pump.h"

namespace
{
class CCountingWnd : public CWnd
{
public:
    bool m_sawNcCreate = false;
    int m_creates = 0;
    int m_ticks = 0;
    int m_paints = 0;
    int m_destroys = 0;
    bool m_postNcDestroy = false;
    bool m_refuseCreate = false;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        // WM_NCCREATE arrives while the creating call is still running, so seeing it proves the
        // object was bound before that call returned.
        if (msg == WM_NCCREATE)
            m_sawNcCreate = true;
        return CWnd::WindowProc(msg, wp, lp);
    }
    int OnCreate(CREATESTRUCTA* cs) override
    {
        m_creates++;
        // Answering WM_CREATE with -1 makes Windows destroy the window and fail the creation.
        return m_refuseCreate ? -1 : CWnd::OnCreate(cs);
    }
    void OnTimer(UINT_PTR id) override
    {
        if (id == 3)
            m_ticks++;
    }
    void OnPaint() override
    {
        // Needed even with nothing to draw: BeginPaint validates the window, and without it
        // WM_PAINT would keep coming.
        CPaintDC dc(this);
        m_paints++;
    }
    void OnDestroy() override
    {
        m_destroys++;
    }
    void PostNcDestroy() override
    {
        // Just a flag: these objects are locals and must not delete themselves here.
        m_postNcDestroy = true;
    }
};
}

TEST(Window, CreationBindsBeforeTheFirstMessage)
{
    CCountingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "窗口", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    EXPECT_TRUE(wnd.m_sawNcCreate);
    EXPECT_EQ(wnd.m_creates, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    wnd.ShowWindow(SW_SHOW);
    // Sends WM_PAINT directly, so no message loop is needed before the count is checked.
    wnd.UpdateWindow();
    EXPECT_GE(wnd.m_paints, 1);

    // A child of a system class is routed through its object too.
    CCountingWnd button;
    ASSERT_TRUE(button.Create("BUTTON", "按钮", WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 5, 60, 30), &wnd, 77));
    EXPECT_TRUE(button.m_sawNcCreate);
    EXPECT_EQ(button.GetDlgCtrlID(), 77);
    EXPECT_EQ(wnd.GetDlgItem(77), &button);

    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_destroys, 1);
    EXPECT_TRUE(wnd.m_postNcDestroy);
    // Children are destroyed with their parent, and the button's object hears of it too.
    EXPECT_TRUE(button.m_postNcDestroy);
    EXPECT_EQ(wnd.m_hWnd, nullptr);
}

TEST(Window, RefusedCreateLeavesNoHandle)
{
    CCountingWnd wnd;
    wnd.m_refuseCreate = true;
    EXPECT_FALSE(wnd.CreateEx(0, nullptr, "x", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
}

TEST(Window, TimerFires)
{
    CCountingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "t", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    ASSERT_NE(wnd.SetTimer(3, 10), 0u);
    // Timer messages need a running loop; two ticks show that the timer repeats.
    EXPECT_TRUE(PumpUntil([&] { return wnd.m_ticks >= 2; }));
    wnd.KillTimer(3);
    wnd.DestroyWindow();
}

TEST(Window, ForeignWindowsGetTemporaryObjects)
{
    HWND raw = ::CreateWindowExA(0, "STATIC", "外", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(raw), nullptr);
    CWnd* temp = CWnd::FromHandle(raw);
    ASSERT_NE(temp, nullptr);
    // A second lookup gives the same temporary object, not a new one.
    EXPECT_EQ(CWnd::FromHandle(raw), temp);
    CString text;
    temp->GetWindowText(text);
    EXPECT_STREQ(text, "外");
    // From here on temp must not be used; the window itself is untouched.
    CWnd::DeleteTempMap();
    EXPECT_TRUE(::IsWindow(raw));

    // Subclassing routes it; unsubclassing gives it back unharmed.
    CCountingWnd wnd;
    ASSERT_TRUE(wnd.SubclassWindow(raw));
    EXPECT_EQ(CWnd::FromHandlePermanent(raw), &wnd);
    // A handle already bound to a permanent object cannot be taken by another.
    EXPECT_FALSE(CCountingWnd().SubclassWindow(raw));
    EXPECT_EQ(wnd.UnsubclassWindow(), raw);
    EXPECT_EQ(CWnd::FromHandlePermanent(raw), nullptr);
    ::DestroyWindow(raw);
}

TEST(Window, ExceptionsStayInsideTheHandler)
{
    class CThrowing : public CWnd
    {
    protected:
        void OnTimer(UINT_PTR) override { throw 1; }
    } wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "e", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    // The message is sent by hand, without a real timer. The exception is caught before it can
    // cross the window procedure into Windows, and the sender gets 0.
    EXPECT_EQ(wnd.SendMessage(WM_TIMER, 1), 0);
    wnd.DestroyWindow();
}
