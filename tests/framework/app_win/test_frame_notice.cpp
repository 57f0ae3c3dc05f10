// The room's notice fetched by the main frame from the local page service:
// a file that begins with "<notify>", in any case, reaches the chat pane
// whole; any other file, or none, shows nothing; the local copy goes.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/common/win/helper_process.h"

namespace
{

class CNoticeApp : public CGameApp
{
public:
    CNoticeApp() : CGameApp("Vorn", 31377, 4, 1) {}
    void SetGame(int gameId) { m_launch.gameId = gameId; }
};

class CNoticeFrame : public CGameFrameWnd
{
public:
    std::vector<std::string> m_shown;
    int m_downloads = 0;

protected:
    void ShowNotice(const char* text) override { m_shown.push_back(text); }
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg == WM_NOTICE_DOWNLOADED)
            ++m_downloads;
        return CGameFrameWnd::WindowProc(msg, wp, lp);
    }
};

class FrameNoticeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const std::string command = "/usr/bin/python3 " VORN_SOURCE_DIR "/tools/web/page_service.py"
                                    " --root " VORN_SOURCE_DIR "/tests/framework/app_win/pages";
        if (!s_service.Start(command, &s_error))
            return;
        const std::string line = s_service.ReadLine();
        if (line.compare(0, 5, "port=") == 0)
            s_port = std::atoi(line.c_str() + 5);
    }

    // Fetches game's notice; false when no download came back in time.
    // trickle: the service sends it three bytes at a time.
    bool Fetch(int gameId, bool trickle = false)
    {
        m_app.SetGame(gameId);
        const std::string base = "127.0.0.1:" + std::to_string(s_port) + (trickle ? "/trickle" : "");
        m_app.GetTables().room.SetText(148, 64, base.c_str());
        const int before = m_frame.m_downloads;
        m_frame.StartNotifyDownload();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        MSG msg;
        while (m_frame.m_downloads == before && std::chrono::steady_clock::now() < end)
        {
            while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                ::DispatchMessageA(&msg);
            ::Sleep(10);
        }
        return m_frame.m_downloads > before;
    }

    void SetUp() override
    {
        ASSERT_GT(s_port, 0) << "page service: " << s_error;
        ASSERT_TRUE(m_frame.CreateFrame("notice"));
    }
    void TearDown() override { m_frame.DestroyWindow(); }

    static CHelperProcess s_service;
    static std::string s_error;
    static int s_port;
    CNoticeApp m_app;
    CNoticeFrame m_frame;
};

CHelperProcess FrameNoticeTest::s_service;
std::string FrameNoticeTest::s_error;
int FrameNoticeTest::s_port = 0;

TEST_F(FrameNoticeTest, OnlyATaggedFileReachesTheChatPaneAndItsCopyGoes)
{
    ASSERT_TRUE(Fetch(12));
    ASSERT_EQ(1u, m_frame.m_shown.size());
    EXPECT_EQ("<notify><c=255>今晚八点维护\r\n", m_frame.m_shown[0]);
    const std::string copy = std::string(m_app.GetTempFolder().GetString()) + "0_12.txt";
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(copy.c_str()));

    ASSERT_TRUE(Fetch(14));
    ASSERT_EQ(2u, m_frame.m_shown.size());
    EXPECT_EQ("<NOTIFY>capital tag\r\n", m_frame.m_shown[1]);

    // Not a notice, and no file at all: nothing shown.
    ASSERT_TRUE(Fetch(13));
    ASSERT_TRUE(Fetch(15));
    EXPECT_EQ(2u, m_frame.m_shown.size());
}

TEST_F(FrameNoticeTest, ANoticeInSmallPiecesIsShownWhole)
{
    // The file arrives a few bytes at a time (how many each read brings is
    // WinINet's choice; the judging of the tag across reads is tested natively).
    ASSERT_TRUE(Fetch(12, true));
    ASSERT_EQ(1u, m_frame.m_shown.size());
    EXPECT_EQ("<notify><c=255>今晚八点维护\r\n", m_frame.m_shown[0]);
    ASSERT_TRUE(Fetch(13, true));
    EXPECT_EQ(1u, m_frame.m_shown.size()) << "not a notice, however it arrives";
}

TEST_F(FrameNoticeTest, AnsweredDownloadsLeaveTheFramesList)
{
    for (int round = 0; round < 3; ++round)
    {
        ASSERT_TRUE(Fetch(12));
        ASSERT_TRUE(Fetch(15));
    }
    EXPECT_EQ(0u, m_frame.GetPendingNoticeCount());
    EXPECT_EQ(3u, m_frame.m_shown.size());
}

}  // namespace
