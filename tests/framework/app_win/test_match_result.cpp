// A match result from the server: the connection closes and a final link
// box offers the results page; whichever way it goes, the main window is
// told to close.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/net/common/notify_ids.h"
#include "framework/net/common/notify_records.h"
#include "framework/net/game_notify_handler.h"
#include "framework/views/msg_box_ids.h"
#include "platform/mfc/wnd.h"

namespace
{

class CResultApp : public CGameApp
{
public:
    CResultApp() : CGameApp("Vorn", 31377, 4, 1) {}
    CGameConnection* GetConnection() override { return &m_connection; }
    CGameConnection m_connection{nullptr, 0, 0, 0};
};

// The main window: counts the closes it is told to make.
class CMainProbe : public CWnd
{
public:
    int m_closes = 0;

protected:
    void OnClose() override { ++m_closes; }
};

BOOL CALLBACK FindDialog(HWND window, LPARAM found)
{
    char name[16] = {};
    ::GetClassNameA(window, name, sizeof name);
    if (std::string(name) == "#32770" && ::IsWindowVisible(window))
    {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

std::string ItemText(HWND box, int id)
{
    char text[256] = {};
    ::GetDlgItemTextA(box, id, text, sizeof text);
    return text;
}

// The main window and the application around one match result.
class MatchResultTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_main.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
        m_app.m_pMainWnd = &m_main;
    }

    void TearDown() override
    {
        m_app.m_pMainWnd = nullptr;
        m_main.DestroyWindow();
    }

    // The box the handler shows for this body.
    HWND Dispatch(const std::vector<unsigned char>& body)
    {
        CGameNotifyHandler handler;
        handler.Dispatch(REQ_MATCH_RESULT, body.data(), static_cast<int>(body.size()));
        HWND box = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&box));
        return box;
    }

    // "退出": no page, and the main window is told to close.
    void Leave(HWND box)
    {
        ::SendMessageA(box, WM_COMMAND, IDCANCEL, 0);
        EXPECT_FALSE(::IsWindow(box));
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        EXPECT_EQ(1, m_main.m_closes);
    }

    CResultApp m_app;
    CMainProbe m_main;
};

TEST_F(MatchResultTest, TheLinkBoxOffersTheResultsAndClosesTheMainWindow)
{
    const std::string text = "本场比赛已经结束|http://127.0.0.1/result";
    std::vector<unsigned char> body(MATCH_RESULT_TEXT_OFFSET + text.size() + 1, 0);
    std::copy(text.begin(), text.end(), body.begin() + MATCH_RESULT_TEXT_OFFSET);

    HWND box = Dispatch(body);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("本场比赛已经结束", ItemText(box, IDC_MSGBOX_TEXT));
    EXPECT_EQ("查看成绩", ItemText(box, IDOK));
    EXPECT_EQ("退出", ItemText(box, IDCANCEL));
    EXPECT_EQ("60", ItemText(box, IDC_MSGBOX_COUNTDOWN));
    Leave(box);
}

TEST_F(MatchResultTest, ABodyThatEndsBeforeItsTextStillEndsTheClientWithTheBox)
{
    // The missing bytes read as zeros: an empty message and no link.
    HWND box = Dispatch(std::vector<unsigned char>(12, 0));
    ASSERT_NE(nullptr, box) << "a short match result shows its box";
    EXPECT_EQ("", ItemText(box, IDC_MSGBOX_TEXT));
    EXPECT_EQ("查看成绩", ItemText(box, IDOK));
    Leave(box);
}

}  // namespace
