// The game's web control against the local page service: private links are
// routed, not loaded; the host filter refuses what its list does not hold.
// The application (and with it the socket headers) comes before <windows.h>.
#include "framework/app/game_app.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/app/common/hall_messages.h"
#include "framework/views/common/host_list_file.h"
#include "framework/views/game_html_ctrl.h"
#include "framework/views/html_link.h"
#include "platform/html/page_fetch.h"
#include "tests/common/temp_file.h"
#include "tests/platform/html/win/page_service_peer.h"
#include "tests/platform/mfc/win/pump.h"

namespace
{
const DWORD kWaitMs = 60000;
const UINT kPlaceholderId = 1092;
const char kKeyText[] = "00112233445566778899aabbccddeeff";

class CProbeApp : public CGameApp
{
public:
    CProbeApp() : CGameApp("Vorn", 31377, 4, 1) { m_launch.userId = 4711; }
};

CProbeApp& App()
{
    static CProbeApp app;
    return app;
}

// Stands in for the hall's frame window: counts what the page links post.
std::vector<UINT> g_hallMessages;
std::vector<WPARAM> g_hallParams;

LRESULT CALLBACK HallFrameProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_HALL_CHANGE_CLOTHING || msg == WM_HALL_BECOME_MEMBER)
    {
        g_hallMessages.push_back(msg);
        g_hallParams.push_back(wp);
        return 0;
    }
    return DefWindowProcA(wnd, msg, wp, lp);
}

class CRecordingCtrl : public CGameHtmlCtrl
{
public:
    std::vector<std::string> m_completed;
    std::vector<DWORD> m_errors;

protected:
    void OnDocumentComplete(const char* url) override { m_completed.push_back(url); }
    void OnNavigateError(const char*, const char*, DWORD status, BOOL*) override { m_errors.push_back(status); }
};

// The popup that shows the control: keeps the links forwarded to it.
class CPopup : public CWnd
{
public:
    std::vector<std::string> m_commands;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg == WM_PAGE_COMMAND)
        {
            CHtmlLink* link = reinterpret_cast<CHtmlLink*>(wp);
            m_commands.push_back(link->IsMemberClose() ? "memberclose" : link->GetUrl().GetString());
            delete link;
            return 0;
        }
        return CWnd::WindowProc(msg, wp, lp);
    }
};

class GameHtmlCtrlTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        App();
        WNDCLASSA cls = {};
        cls.lpfnWndProc = HallFrameProc;
        cls.hInstance = GetModuleHandleA(nullptr);
        cls.lpszClassName = "GameHallFrame";
        RegisterClassA(&cls);
        s_hall = CreateWindowA("GameHallFrame", "hall", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                               cls.hInstance, nullptr);
    }
    static void TearDownTestSuite()
    {
        DestroyWindow(s_hall);
    }

    void SetUp() override
    {
        ASSERT_EQ(Peer().Error(), "");
        ASSERT_TRUE(m_popup.CreateEx(0, nullptr, "popup", WS_OVERLAPPEDWINDOW, RECT{0, 0, 340, 300}, nullptr, 0));
        CreateWindowA("STATIC", "", WS_CHILD, 3, 30, 320, 230, m_popup.m_hWnd, HMENU(UINT_PTR(kPlaceholderId)),
                      nullptr, nullptr);
        ASSERT_TRUE(m_ctrl.CreateInPlaceOf(kPlaceholderId, &m_popup));
        g_hallMessages.clear();
        g_hallParams.clear();
    }

    static CPageServicePeer& Peer() { return CPageServicePeer::Get(); }

    // Lets posted messages that should not come have their chance.
    static void Settle() { PumpUntil([] { return false; }, 300); }

    // An allowed-host file with these hosts and deployment settings holding its key.
    void WriteHostList(const std::vector<std::string>& hosts, const char* keyText)
    {
        const std::string deploy = TestTempPath("deploy.ini");
        WritePrivateProfileStringA("Web", "HostListKey", keyText, deploy.c_str());
        SetEnvironmentVariableA("VORN_DEPLOY_SETTINGS", deploy.c_str());
        unsigned char key[16];
        ASSERT_TRUE(ParseHostListKey(kKeyText, key));
        const std::vector<unsigned char> file = MakeHostRecords(key, hosts);
        m_hostFile = TestTempPath("domain.dat");
        FILE* out = std::fopen(m_hostFile.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(file.data(), 1, file.size(), out);
        std::fclose(out);
        m_ctrl.EnableUrlFilter(TRUE);
        m_ctrl.SetAllowedHostFile(m_hostFile.c_str());
    }

    static HWND s_hall;
    CPopup m_popup;
    CRecordingCtrl m_ctrl;
    std::string m_hostFile;
};

HWND GameHtmlCtrlTest::s_hall = nullptr;

TEST_F(GameHtmlCtrlTest, TakesThePlaceholdersPlaceAndId)
{
    RECT r;
    ::GetWindowRect(m_ctrl.m_hWnd, &r);
    m_popup.ScreenToClient(&r);
    EXPECT_EQ(r.left, 3);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(r.right - r.left, 320);
    EXPECT_EQ(::GetDlgItem(m_popup.m_hWnd, kPlaceholderId), m_ctrl.m_hWnd);
    CGameHtmlCtrl other;
    EXPECT_FALSE(other.CreateInPlaceOf(kPlaceholderId + 1, &m_popup));
    // The filtering view can be made by its class record; the control cannot.
    EXPECT_TRUE(RUNTIME_CLASS(CFixHtmlView)->IsCreatable());
    EXPECT_FALSE(RUNTIME_CLASS(CHtmlCtrl)->IsCreatable());
    EXPECT_TRUE(m_ctrl.GetRuntimeClass()->IsDerivedFrom(RUNTIME_CLASS(CHtmlView)));
    EXPECT_STREQ(RUNTIME_CLASS(CHtmlCtrl)->m_lpszClassName, "CHtmlCtrl");
}

TEST_F(GameHtmlCtrlTest, PrivateLinksAreRoutedAndNeverLoaded)
{
    const int before = Peer().Requests();
    for (const char* url : {"brvapp://changeclothing/", "BRVAPP://BECOMEMEMBER/", "brvapp://memberclose/"})
        m_ctrl.Navigate(url);
    ASSERT_TRUE(PumpUntil([&] { return g_hallMessages.size() >= 2; }, kWaitMs));
    Settle();
    EXPECT_EQ(g_hallMessages, (std::vector<UINT>{WM_HALL_CHANGE_CLOTHING, WM_HALL_BECOME_MEMBER}));
    EXPECT_EQ(g_hallParams, (std::vector<WPARAM>{4711, 4711}));
    // Without forwarding the close command only cancels.
    EXPECT_TRUE(m_popup.m_commands.empty());
    EXPECT_TRUE(m_ctrl.m_errors.empty());
    EXPECT_TRUE(m_ctrl.m_completed.empty());
    EXPECT_EQ(Peer().Requests(), before);

    // An old-scheme link opens its http page, signed, in the same pane.
    const std::string old = "BRVOLD://127.0.0.1:" + std::to_string(Peer().Port()) + "/links.html?a=1";
    m_ctrl.Navigate(old.c_str());
    ASSERT_TRUE(PumpUntil([&] { return !m_ctrl.m_completed.empty(); }, kWaitMs));
    EXPECT_EQ(Peer().LastPath(), "/links.html?a=1&uid=4711&sign=");

    // An unknown app command is an ordinary navigation, which our view cannot load.
    m_ctrl.Navigate("brvapp://memberclose");
    ASSERT_TRUE(PumpUntil([&] { return !m_ctrl.m_errors.empty(); }, kWaitMs));
    EXPECT_EQ(m_ctrl.m_errors[0], NAVIGATE_UNKNOWN_PROTOCOL);
}

TEST_F(GameHtmlCtrlTest, TheCloseCommandGoesToThePopupWhenForwarded)
{
    m_ctrl.SetForwardMemberClose(TRUE);
    m_ctrl.Navigate("brvapp://memberclose/");
    ASSERT_TRUE(PumpUntil([&] { return !m_popup.m_commands.empty(); }, kWaitMs));
    EXPECT_EQ(m_popup.m_commands, std::vector<std::string>{"memberclose"});
    m_ctrl.Navigate("brvapp://becomemember/");
    Settle();
    EXPECT_EQ(m_popup.m_commands.size(), 1u);
}

TEST_F(GameHtmlCtrlTest, AFilteringPaneLoadsOnlyListedHosts)
{
    WriteHostList({"127.0.0.1:" + std::to_string(Peer().Port())}, kKeyText);
    m_ctrl.Navigate(Peer().Url("/links.html").c_str());
    ASSERT_TRUE(PumpUntil([&] { return !m_ctrl.m_completed.empty(); }, kWaitMs));

    const int before = Peer().Requests();
    const std::string port = std::to_string(Peer().Port());
    const std::vector<std::string> refused = {"http://localhost:" + port + "/links.html",
                                   "http://127.0.0.1:" + port + "@127.0.0.1:" + port + "/links.html",
                                   "https://127.0.0.1:" + port + "/", "file:///c:/windows/win.ini",
                                   "http://127.0.0.1:1/"};
    for (const std::string& url : refused)
        m_ctrl.Navigate(url.c_str());
    // A redirect off the list is refused too.
    m_ctrl.Navigate(Peer().Url("/redirect?to=http://localhost:" + port + "/links.html").c_str());
    ASSERT_TRUE(PumpUntil([&] { return Peer().Requests() > before; }, kWaitMs));
    Settle();
    Settle();
    EXPECT_EQ(Peer().Requests(), before + 1);
    EXPECT_EQ(Peer().LastPath().compare(0, 9, "/redirect"), 0);
    EXPECT_EQ(m_ctrl.m_completed.size(), 1u);
    EXPECT_TRUE(m_ctrl.m_errors.empty());

    // A listed link is clicked by its text.
    m_ctrl.ClickLinkByText("下一页");
    ASSERT_TRUE(PumpUntil([&] { return m_ctrl.m_completed.size() == 2; }, kWaitMs));
    EXPECT_EQ(m_ctrl.m_completed.back(), Peer().Url("/second.html"));
}

TEST_F(GameHtmlCtrlTest, WithoutAReadableListEveryHostIsRefused)
{
    WriteHostList({"127.0.0.1:" + std::to_string(Peer().Port())}, "ffeeddccbbaa99887766554433221100");
    const int before = Peer().Requests();
    m_ctrl.Navigate(Peer().Url("/links.html").c_str());
    m_ctrl.SetAllowedHostFile(TestTempPath("missing.dat").c_str());
    m_ctrl.Navigate(Peer().Url("/links.html").c_str());
    Settle();
    EXPECT_EQ(Peer().Requests(), before);
    EXPECT_TRUE(m_ctrl.m_completed.empty());
    EXPECT_TRUE(m_ctrl.IsUrlAllowed("javascript:void(0)"));
}

TEST_F(GameHtmlCtrlTest, AnUnreachablePageIsReported)
{
    m_ctrl.Navigate("http://127.0.0.1:1/notice.html");
    ASSERT_TRUE(PumpUntil([&] { return !m_ctrl.m_errors.empty(); }, kWaitMs));
    EXPECT_EQ(m_ctrl.m_errors[0], NAVIGATE_NOT_FOUND);
}
}
