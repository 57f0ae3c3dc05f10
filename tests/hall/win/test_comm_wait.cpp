/*
 * Tests the wait dialog on a thread of its own, with its skin, its turning bar and the signature
 * exchange that passes through it. The fixture starts the thread, steers it by posted messages and
 * reads the window from outside. For signatures the test thread blocks in RequestSign while the
 * fake hall sends its reply to the dialog, whose thread must stay free to take it. The hall link
 * is one object for the whole process, so each signature test gives it the current hall window and
 * key.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "fake_hall.h"
#include "tests/common/win/bitmap_file.h"
#include "framework/app/comm_wait_dlg.h"
#include "framework/app/comm_wait_ids.h"
#include "framework/app/hall_link.h"
#include "platform/mfc/winthread.h"

namespace
{
// Thread messages, not window messages: they reach CWaitThread::OnThreadMessage.
const UINT WM_TEST_SHOW = WM_APP + 1;
const UINT WM_TEST_QUIT = WM_APP + 2;
const unsigned char kKey[HALL_KEY_BYTES] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88,
                                             0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xF0, 0x01};
// Fills the skin's bitmap, so a pixel of this colour shows that the background came from the file.
const COLORREF kBackColour = RGB(10, 200, 30);

std::string TempFolder()
{
    char path[MAX_PATH];
    ::GetTempPathA(sizeof path, path);
    // One folder per process. Creating it again on later calls fails without harm, and the path
    // ends in a backslash so names can be appended directly.
    std::string folder = std::string(path) + "vorn_hall_wait_" + std::to_string(::GetCurrentProcessId()) + "\\";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

// The bitmap is written whatever bitmapLine says, so the line alone decides whether the dialog
// finds it. The two bar colours differ in red and blue, which lets the turning of the bar be seen
// in one pixel.
std::string WriteSkin(const std::string& name, const char* bitmapLine)
{
    const std::string folder = TempFolder() + name + "\\";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    WriteSolidBitmapFile(folder + "wait.bmp", 32, 9, kBackColour);
    std::ofstream ini(folder + "skin.ini");
    ini << "[BitmapResource]\r\n" << bitmapLine << "\r\n[CommColors]\r\nWaitBarfg=200 0 0\r\nWaitBarbg=0 0 200\r\n";
    return folder + "skin.ini";
}

// The wait dialog on a thread of its own, as the communication thread holds it.
class CWaitThread : public CWinThread
{
public:
    // Manual reset, so the signal holds however late Start begins to wait.
    explicit CWaitThread(const std::string& skin) : m_skin(skin) { m_ready = ::CreateEventA(nullptr, TRUE, FALSE, nullptr); }
    ~CWaitThread() override { ::CloseHandle(m_ready); }

    // The windows are created here because a window's messages go to the thread that made it. The
    // event is set last: once it is seen, the dialog's handle can be read from outside.
    BOOL InitInstance() override
    {
        m_hidden.CreateEx(0, AfxRegisterWndClass(0), "", 0, CRect(0, 0, 0, 0), nullptr, 0);
        m_pMainWnd = &m_hidden;
        m_dialog.Create(&m_hidden, m_skin.c_str());
        ::SetEvent(m_ready);
        return TRUE;
    }
    BOOL OnThreadMessage(MSG* msg) override
    {
        if (msg->message == WM_TEST_SHOW)
        {
            // The thread owns the text from here on. It is deleted right after ShowText, and
            // deleting the null of a hide does nothing.
            char* text = reinterpret_cast<char*>(msg->wParam);
            if (text)
                m_dialog.ShowText(text, static_cast<int>(msg->lParam));
            else
                m_dialog.Hide();
            delete[] text;
            return TRUE;
        }
        if (msg->message == WM_TEST_QUIT)
        {
            // A window can be destroyed only by its own thread, so the test cannot do this from
            // outside. The dialog goes before the window it was created under, then the loop is
            // told to end.
            m_dialog.DestroyWindow();
            m_hidden.DestroyWindow();
            ::PostQuitMessage(0);
            return TRUE;
        }
        return CWinThread::OnThreadMessage(msg);
    }

    HANDLE m_ready;
    std::string m_skin;
    CWnd m_hidden;
    CCommWaitDlg m_dialog;
};

class WaitDialogTest : public ::testing::Test
{
protected:
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Start(const std::string& skin)
    {
        m_thread = new CWaitThread(skin);
        m_thread->m_bAutoDelete = false;
        ASSERT_TRUE(m_thread->CreateThread());
        ASSERT_EQ(::WaitForSingleObject(m_thread->m_ready, 10000), WAIT_OBJECT_0);
        m_dialog = m_thread->m_dialog.GetSafeHwnd();
        ASSERT_TRUE(::IsWindow(m_dialog));
    }
    void TearDown() override
    {
        // Lets the call after a test do nothing when the test has already torn down its last
        // thread and cleared the pointer.
        if (!m_thread)
            return;
        m_thread->PostThreadMessage(WM_TEST_QUIT, 0, 0);
        ::WaitForSingleObject(m_thread->m_hThread, 10000);
        // Auto-delete is off, so the object is released here, after the wait for its thread.
        delete m_thread;
    }
    void Show(const char* text, int seconds)
    {
        // Stays null for a null text, which the thread takes as the order to hide. Otherwise the
        // copy passes to the thread, with the seconds in the second parameter.
        char* copy = nullptr;
        if (text)
        {
            copy = new char[strlen(text) + 1];
            strcpy(copy, text);
        }
        ASSERT_TRUE(m_thread->PostThreadMessage(WM_TEST_SHOW, reinterpret_cast<WPARAM>(copy), seconds));
    }
    bool WaitVisible(bool visible, int ms)
    {
        // Counts only the sleeps, so the real limit is somewhat longer than ms.
        for (int waited = 0; waited < ms; waited += 20)
        {
            if ((::IsWindowVisible(m_dialog) != 0) == visible)
                return true;
            ::Sleep(20);
        }
        return false;
    }
    // Until the dialog's thread has painted all of it: nothing left to
    // paint, and that thread back at its message loop.
    bool WaitPainted(int ms)
    {
        for (int waited = 0; waited < ms; waited += 20)
        {
            // The update region is already empty once painting begins, so that alone does not
            // prove the drawing is finished. The WM_NULL sent next returns only when the dialog's
            // thread takes messages again, after its paint handler is done.
            if (!::GetUpdateRect(m_dialog, nullptr, FALSE))
            {
                ::SendMessageA(m_dialog, WM_NULL, 0, 0);
                return true;
            }
            ::Sleep(20);
        }
        return false;
    }
    COLORREF Pixel(int x, int y)
    {
        // Reads what is on the window now, so the dialog must be visible and painted first.
        HDC dc = ::GetDC(m_dialog);
        const COLORREF colour = ::GetPixel(dc, x, y);
        ::ReleaseDC(m_dialog, dc);
        return colour;
    }
    // The centre of a band of the bar, in the dialog's client coordinates.
    POINT BandCentre(int band)
    {
        RECT bar;
        ::GetWindowRect(::GetDlgItem(m_dialog, IDC_WAIT_BAR), &bar);
        ::MapWindowPoints(nullptr, m_dialog, reinterpret_cast<POINT*>(&bar), 2);
        // The same whole-number sixth as the bar's own spans: a bar 200 wide has bands of 33, and
        // the centre of band 0 lies 16 from its left edge.
        const int width = (bar.right - bar.left) / 6;
        return POINT{bar.left + width * band + width / 2, (bar.top + bar.bottom) / 2};
    }

    CWaitThread* m_thread = nullptr;
    HWND m_dialog = nullptr;
};
}  // namespace

TEST_F(WaitDialogTest, ShownByAWaitTextAndHiddenByItsTimeOut)
{
    Start(WriteSkin("timeout", "CommDlgBK=wait.bmp"));
    EXPECT_FALSE(::IsWindowVisible(m_dialog));
    // One second is the dialog's own time-out, while the 30 seconds below are only this test's
    // patience.
    Show("正在连接游戏服务器......", 1);
    ASSERT_TRUE(WaitVisible(true, 30000));
    char text[128] = {};
    ::GetDlgItemTextA(m_dialog, IDC_WAIT_TEXT, text, sizeof text);
    EXPECT_STREQ(text, "正在连接游戏服务器......");
    EXPECT_TRUE(WaitVisible(false, 30000)) << "the one-second time-out should hide it";

    // A null text hides at once; the pending time-out then finds nothing to do.
    Show("x", 15);
    ASSERT_TRUE(WaitVisible(true, 30000));
    // Comes while the 15-second time-out is still running.
    Show(nullptr, 0);
    EXPECT_TRUE(WaitVisible(false, 30000));
}

TEST_F(WaitDialogTest, BackgroundFromTheSkinElseTheButtonFace)
{
    struct Case
    {
        const char* name;
        const char* line;
        COLORREF expected;
    } cases[] = {
        {"withback", "CommDlgBK=wait.bmp", kBackColour},
        {"noback", "Other=wait.bmp", ::GetSysColor(COLOR_BTNFACE)},
        {"missingfile", "CommDlgBK=absent.bmp", ::GetSysColor(COLOR_BTNFACE)},
    };
    for (const Case& c : cases)
    {
        // A new thread and dialog for each row, because the skin is given only when the dialog is
        // created.
        Start(WriteSkin(c.name, c.line));
        Show("等待", 0);
        ASSERT_TRUE(WaitVisible(true, 30000));
        ASSERT_TRUE(WaitPainted(30000)) << c.name;
        EXPECT_EQ(Pixel(2, 2), c.expected) << c.name;
        EXPECT_EQ(m_thread->m_dialog.HasBackground(), c.expected == kBackColour) << c.name;
        TearDown();
        // Without this the fixture's own TearDown would use the deleted thread again.
        m_thread = nullptr;
    }
}

TEST_F(WaitDialogTest, BarKeepsTurningWhileTheCallerWaitsForTheHall)
{
    Start(WriteSkin("turning", "CommDlgBK=wait.bmp"));
    Show("正在打开网页...", 0);
    ASSERT_TRUE(WaitVisible(true, 30000));
    CFakeHall hall(kKey);
    // A silent hall makes RequestSign wait its full time, which gives the bar time to turn.
    hall.m_mode = FAKE_HALL_SILENT;
    CHallLink& link = CHallLink::Instance();
    link.SetHallWindow(hall.Window());
    link.SetKey(kKey);

    // This thread blocks in the signature wait; another one watches the bar.
    std::set<COLORREF> seen;
    std::atomic<bool> done{false};
    // Taken before the wait starts, since this thread is blocked afterwards.
    const POINT band0 = BandCentre(0);
    std::thread watcher([&] {
        // Samples every 100 ms, twice per turn of the bar, until the caller is done or 600
        // samples, about a minute, have passed. Only this thread touches the set until the join,
        // so it needs no lock.
        for (int i = 0; i < 600 && !done; ++i)
        {
            seen.insert(Pixel(band0.x, band0.y));
            ::Sleep(100);
        }
    });
    const auto start = std::chrono::steady_clock::now();
    const std::string sign = link.RequestSign(m_dialog, 4242);
    const auto waited = std::chrono::steady_clock::now() - start;
    done = true;
    watcher.join();
    EXPECT_EQ(sign, "");
    // The caller gives up after about six seconds: not before 5.9 here, and before the 6.5 at
    // which the late hall answers.
    EXPECT_GE(waited, std::chrono::milliseconds(5900));
    EXPECT_EQ(hall.m_signRequests, 1);
    // Six bands turn every 200 ms: the first band shows several of them, among them the peak.
    EXPECT_GE(seen.size(), 3u);
    // With the foreground as first colour, ComputeWaitBarBands makes four different bands of this
    // skin: (200,0,0), (134,0,66), (68,0,132) and (2,0,198). Only the first colour itself comes
    // through without rounding loss, so the peak can be asked for exactly.
    EXPECT_EQ(seen.count(RGB(200, 0, 0)), 1u);
    EXPECT_EQ(link.SignRequests().PendingCount(), 0u);
}

TEST_F(WaitDialogTest, SignatureRepliesAreCheckedBeforeTheyCount)
{
    Start(WriteSkin("sign", "CommDlgBK=wait.bmp"));
    // Destroyed at the end of the test body, before TearDown ends the dialog's thread, so a reply
    // still being sent finds the dialog alive.
    CFakeHall hall(kKey);
    CHallLink& link = CHallLink::Instance();
    link.SetHallWindow(hall.Window());
    link.SetKey(kKey);
    // The hall counts a reply once its send returned, which may be after the caller went on.
    auto repliesReach = [&](int count) {
        // Waits up to about 30 seconds. The comparison for equality also catches a hall that sent
        // more replies than expected.
        for (int i = 0; i < 300 && hall.m_repliesSent < count; ++i)
            ::Sleep(100);
        return hall.m_repliesSent == count;
    };

    hall.m_mode = FAKE_HALL_ANSWER;
    EXPECT_EQ(link.RequestSign(m_dialog, 4242), "7f3a9c");
    EXPECT_TRUE(repliesReach(1));

    // Another user's reply releases the caller, with nothing: the own reply
    // right behind it finds no request left.
    hall.m_mode = FAKE_HALL_WRONG_USER;
    EXPECT_EQ(link.RequestSign(m_dialog, 4242), "");
    // One reply from the first request and two from this one make 3.
    EXPECT_TRUE(repliesReach(3));
    EXPECT_EQ(link.SignRequests().PendingCount(), 0u);

    // A block from another process or a short one is dropped: the wait runs out.
    int replies = 3;
    for (int mode : {FAKE_HALL_WRONG_SENDER, FAKE_HALL_SHORT_BLOCK})
    {
        // Each of these modes costs a full wait, as the dropped block leaves the request open
        // until it times out.
        hall.m_mode = mode;
        EXPECT_EQ(link.RequestSign(m_dialog, 4242), "") << mode;
        EXPECT_TRUE(repliesReach(++replies)) << mode;
    }
    // Another window of the hall's process, or a reply longer than its 272
    // bytes, still gives the sign.
    for (int mode : {FAKE_HALL_OTHER_WINDOW, FAKE_HALL_LONG_BLOCK})
    {
        hall.m_mode = mode;
        EXPECT_EQ(link.RequestSign(m_dialog, 4242), "7f3a9c") << mode;
        EXPECT_TRUE(repliesReach(++replies)) << mode;
    }

    // A late reply finds no request and changes nothing.
    hall.m_mode = FAKE_HALL_LATE;
    EXPECT_EQ(link.RequestSign(m_dialog, 4242), "");
    // Waits until the late reply has really been delivered, so the pending count below is read
    // after it and not before.
    EXPECT_TRUE(repliesReach(++replies));
    EXPECT_EQ(link.SignRequests().PendingCount(), 0u);

    hall.m_mode = FAKE_HALL_ANSWER;
    // A normal request still works after the dropped and late replies, so none of them left the
    // link in a bad state.
    EXPECT_EQ(link.RequestSign(m_dialog, 4242), "7f3a9c");
}
