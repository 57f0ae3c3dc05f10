// The inner web popup under Wine: only listed hosts load in it, the page's
// close command hides it, its button destroys it, its body drags it.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "game/views/inner_web_dlg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "framework/app/game_frame_wnd.h"
#include "framework/views/common/host_list_file.h"
#include "game/views/inner_web_dlg_ids.h"
#include "tests/common/temp_file.h"
#include "tests/platform/html/win/page_service_peer.h"
#include "tests/platform/mfc/win/pump.h"

namespace
{
// Upper bound for the waits that expect something to happen. The waits that expect nothing use 300
// and 500 ms instead, because they run to their full length on each pass.
const DWORD kWaitMs = 60000;
// One text feeds both sides: it is written to the deploy settings and also parsed into the key
// that encodes the host list, so the two cannot differ.
const char kKeyText[] = "0f0e0d0c0b0a09080706050403020100";

class CProbeApp : public CGameApp
{
public:
    CProbeApp() : CGameApp("Vorn", 31377, 4, 1) {}
};

CProbeApp& App()
{
    // Built on the first call and kept until the process ends, so the tests share one application
    // object. SetUp calls App() before it creates windows.
    static CProbeApp app;
    return app;
}

// Replaces only the location of the host list, so the popup's own filter runs against the file
// that SetUp writes.
class CTestInnerWebDlg : public CInnerWebDlg
{
public:
    CString m_hostFile;

protected:
    CString GetAllowedHostFile() override { return m_hostFile; }
};

char* HeapCopy(const std::string& text)
{
    // The extra byte takes the terminator that c_str() supplies. The block comes from new[], so
    // whoever ends up owning it must use delete[].
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

class InnerWebDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        App();
        ASSERT_EQ(Peer().Error(), "");
        const std::string deploy = TestTempPath("deploy.ini");
        WritePrivateProfileStringA("Web", "HostListKey", kKeyText, deploy.c_str());
        SetEnvironmentVariableA("VORN_DEPLOY_SETTINGS", deploy.c_str());
        unsigned char key[16];
        ASSERT_TRUE(ParseHostListKey(kKeyText, key));
        // The entry carries the port as well as the address. "localhost" is left out on purpose,
        // and the unlisted-host case depends on that.
        const std::vector<unsigned char> file = MakeHostRecords(key, {"127.0.0.1:" + std::to_string(Peer().Port())});
        const std::string hostFile = TestTempPath("domain.dat");
        FILE* out = std::fopen(hostFile.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(file.data(), 1, file.size(), out);
        std::fclose(out);
        m_popup.m_hostFile = hostFile.c_str();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "table", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600}, nullptr, 0));
        // Shown only where a case needs it: under Wine hiding a shown popup takes seconds.
        ASSERT_TRUE(m_popup.Create(&m_parent));
    }

    static CPageServicePeer& Peer() { return CPageServicePeer::Get(); }

    void Open(const std::string& url)
    {
        // A posted message is handled later, when the test pumps, so the address must outlive this
        // call. A pointer into the string argument would dangle by then.
        m_popup.PostMessage(WM_TABLE_ENTERED, reinterpret_cast<WPARAM>(HeapCopy(url)));
    }

    CWnd m_parent;
    CTestInnerWebDlg m_popup;
};

TEST_F(InnerWebDlgTest, TheListedPageShowsInTheFrame)
{
    RECT r;
    m_popup.GetWindowRect(&r);
    // The outer size is the page plus its frame: 3 + 320 + 3 = 326 across and 30 + 230 + 3 = 263
    // down. The page's place is checked below.
    EXPECT_EQ(r.right - r.left, 326);
    EXPECT_EQ(r.bottom - r.top, 263);
    Open(Peer().Url("/close.html"));
    CGameHtmlCtrl& web = m_popup.GetWebControl();
    ASSERT_TRUE(PumpUntil([&] { return web.HasDocument() && !web.GetBusy(); }, kWaitMs));
    EXPECT_EQ(std::string(web.GetLocationURL()), Peer().Url("/close.html"));
    ::GetWindowRect(web.m_hWnd, &r);
    m_popup.ScreenToClient(&r);
    EXPECT_EQ(r.left, 3);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(r.right - r.left, 320);
    EXPECT_EQ(r.bottom - r.top, 230);
    EXPECT_EQ(::GetDlgItem(m_popup.m_hWnd, IDC_INNER_WEB_PAGE), web.m_hWnd);

    // Its body drags it.
    POINT inside = {100, 100};
    m_popup.ClientToScreen(&inside);
    // WM_NCHITTEST takes screen coordinates, hence the conversion above. The answer HTCAPTION
    // makes Windows treat a press there as a press on the title bar, which moves the window.
    EXPECT_EQ(m_popup.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)), HTCAPTION);
}

TEST_F(InnerWebDlgTest, AnUnlistedHostIsNeverAsked)
{
    const int before = Peer().Requests();
    // The same server and port under another name: without the filter the request would arrive and
    // raise the count.
    Open("http://localhost:" + std::to_string(Peer().Port()) + "/close.html");
    // The condition never holds, so this pumps for the whole 500 ms and gives the posted address
    // time to be handled.
    PumpUntil([] { return false; }, 500);
    EXPECT_EQ(Peer().Requests(), before);
    EXPECT_FALSE(m_popup.GetWebControl().HasDocument());
}

TEST_F(InnerWebDlgTest, ThePagesCloseCommandHidesItAndTheButtonDestroysIt)
{
    // The popup must be visible first, or the checks for staying shown and then hiding would prove
    // nothing.
    m_popup.ShowWindow(SW_SHOW);
    Open(Peer().Url("/close.html"));
    CGameHtmlCtrl& web = m_popup.GetWebControl();
    ASSERT_TRUE(PumpUntil([&] { return web.HasDocument() && !web.GetBusy(); }, kWaitMs));
    // Without its final "/" it is no command: refused by the filter, nothing happens.
    web.ClickLinkByText("不是关闭");
    PumpUntil([] { return false; }, 300);
    EXPECT_TRUE(m_popup.IsWindowVisible());
    web.ClickLinkByText("关闭");
    ASSERT_TRUE(PumpUntil([&] { return !m_popup.IsWindowVisible(); }, kWaitMs));
    EXPECT_TRUE(m_popup.IsWindow());

    // Sent, not posted, so the handler has finished by the time the window is checked. Unlike the
    // page's command, which leaves the window existing, the button ends it.
    m_popup.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_INNER_WEB_CLOSE, BN_CLICKED), 0);
    EXPECT_FALSE(m_popup.IsWindow());
}
}
