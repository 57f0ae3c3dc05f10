// The modeless timed box is a final notice: however it goes, the main window
// closes after it.
#include "framework/views/msg_box_link.h"

#include <gtest/gtest.h>

#include "framework/views/msg_box_ids.h"
#include "tests/framework/views_msgbox/win/probe_app.h"

namespace
{
// Stands in for the main frame: counts the WM_CLOSE it gets and then goes.
class CMainProbe : public CWnd
{
public:
    int closes = 0;

protected:
    void OnClose() override
    {
        closes++;
        DestroyWindow();
    }
};

struct Fixture
{
    CProbeApp app;
    CMainProbe main;
    Fixture()
    {
        main.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 520, 400), nullptr, 0);
        app.m_pMainWnd = &main;
    }
    ~Fixture() { app.m_pMainWnd = nullptr; }
};
}

TEST(LinkMessageBox, ClosesTheMainWindowWhenAnsweredOrTimedOut)
{
    enum How
    {
        BY_OK,
        BY_CANCEL,
        BY_COUNTDOWN,
        BY_SPACE,
    };
    for (How how : {BY_OK, BY_CANCEL, BY_COUNTDOWN, BY_SPACE})
    {
        Fixture f;
        ASSERT_TRUE(f.main.IsWindow());
        CLinkMessageBox* box = new CLinkMessageBox();
        box->SetText("本局已结束");
        box->SetStyle(how == BY_CANCEL ? 65 : 0);
        box->SetCountdown(how == BY_COUNTDOWN ? 2 : 30);
        box->SetCountdown(-3);  // ignored: only positive counts are taken
        ASSERT_TRUE(box->Show(&f.main));
        HWND wnd = box->m_hWnd;
        EXPECT_TRUE(IsWindowVisible(wnd));
        char caption[64] = {};
        GetWindowTextA(wnd, caption, sizeof caption);
        EXPECT_STREQ("测试桌", caption);
        // centred on the main window
        CRect r;
        GetWindowRect(wnd, &r);
        EXPECT_NEAR(280, (r.left + r.right) / 2, 2);
        EXPECT_NEAR(220, (r.top + r.bottom) / 2, 2);

        const DWORD start = GetTickCount();
        if (how == BY_OK)
            SendMessageA(GetDlgItem(wnd, IDOK), BM_CLICK, 0, 0);
        else if (how == BY_CANCEL)
            SendMessageA(GetDlgItem(wnd, IDCANCEL), BM_CLICK, 0, 0);
        else if (how == BY_SPACE)
            PostMessageA(GetDlgItem(wnd, IDOK), WM_KEYDOWN, VK_SPACE, 0);
        ASSERT_TRUE(PumpUntil([&] { return !f.main.IsWindow(); })) << how;
        EXPECT_FALSE(IsWindow(wnd));
        EXPECT_EQ(1, f.main.closes);
        if (how == BY_COUNTDOWN)
        {
            EXPECT_GE(GetTickCount() - start, 1500u);
        }
    }
}

TEST(LinkMessageBox, AnAddressThatIsNoWebPageIsNotOpened)
{
    Fixture f;
    CLinkMessageBox* box = new CLinkMessageBox();
    box->SetText("详情请看");
    box->SetUrl("C:\\windows\\system32\\winver.exe", FALSE);
    box->SetStyle(0);
    ASSERT_TRUE(box->Show(&f.main));
    SendMessageA(GetDlgItem(box->m_hWnd, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !f.main.IsWindow(); }));
    // no program was started in its place
    Sleep(300);
    EXPECT_EQ(nullptr, FindWindowA(nullptr, "About Wine"));
}

TEST(LinkMessageBox, TheApplicationsBoxesAreTheTimedOnes)
{
    Fixture f;
    // modal: a question left alone ends as its second button, the seconds left come back
    int seconds = 1;
    EXPECT_EQ(2, f.app.MessageBoxModal("从保险箱划银？", "确定", "取消", &seconds, 33));
    EXPECT_EQ(0, seconds);
    EXPECT_EQ(0, f.main.closes);
    // modeless: a final notice that closes the main window
    f.app.MessageBoxModeless("客官您的银子不够啦，取点银子再来吧！", "确定", "取消", 1, 65);
    ASSERT_TRUE(PumpUntil([&] { return !f.main.IsWindow(); }));
    EXPECT_EQ(1, f.main.closes);
}
