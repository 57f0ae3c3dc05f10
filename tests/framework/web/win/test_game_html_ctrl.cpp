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
#include "framework/app/machine_settings.h"
#include "framework/views/common/host_list_file.h"
#include "framework/views/game_html_ctrl.h"
#include "framework/views/html_link.h"
#include "platform/html/page_fetch.h"
#include "tests/common/temp_file.h"
#include "tests/platform/html/win/page_service_peer.h"
#include "tests/platform/mfc/win/pump.h"

namespace
{
// Upper limit for one wait; a wait ends as soon as its condition holds.
const DWORD kWaitMs = 60000;
const UINT kPlaceholderId = 1092;
const char kKeyText[] = "00112233445566778899aabbccddeeff";

// The user id 4711 comes back in the tests as uid=4711 in signed addresses and as the wParam of
// the hall messages.
class CProbeApp : public CGameApp
{
public:
    CProbeApp() : CGameApp("Vorn", 31377, 4, 1) { m_launch.userId = 4711; }
};

// One application object serves all the tests. It is made at the first call, which SetUpTestSuite
// makes before any control exists.
CProbeApp& App()
{
    static CProbeApp app;
    return app;
}

// Stands in for the hall's frame window: counts what the page links post.
std::vector<UINT> g_hallMessages;
// Grows together with g_hallMessages, so the entries at one index belong to the same message.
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
    std::vector<std::string> m_commands;

protected:
    void OnDocumentComplete(const char* url) override { m_completed.push_back(url); }
    // Keeps the status only and leaves the BOOL as it was.
    void OnNavigateError(const char*, const char*, DWORD status, BOOL*) override { m_errors.push_back(status); }
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        // Kept, and executed, except that no external browser is started here.
        if (msg == WM_PAGE_COMMAND && wp)
        {
            // The message carries a pointer to a link object that its receiver has to delete. The
            // address is copied first; a new-scheme link stops here and is deleted here, while
            // another goes on to the base class with its pointer and must not be touched
            // afterwards.
            CHtmlLink* link = reinterpret_cast<CHtmlLink*>(wp);
            m_commands.push_back(link->GetUrl().GetString());
            if (link->IsNewScheme())
            {
                delete link;
                return 0;
            }
        }
        return CGameHtmlCtrl::WindowProc(msg, wp, lp);
    }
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
            // The close command is noted as a fixed word, other links by their address. The text
            // is copied before the link is deleted.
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
        // The application has to be there before the first control is made.
        App();
        WNDCLASSA cls = {};
        cls.lpfnWndProc = HallFrameProc;
        cls.hInstance = GetModuleHandleA(nullptr);
        cls.lpszClassName = "GameHallFrame";
        RegisterClassA(&cls);
        // No test hands this window to the control or the application, so its class name and title
        // are all it can be known by. Keep them as they are.
        s_hall = CreateWindowA("GameHallFrame", "hall", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                               cls.hInstance, nullptr);
    }
    static void TearDownTestSuite()
    {
        DestroyWindow(s_hall);
    }

    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so each test can count on a
        // working page service, popup and control.
        ASSERT_EQ(Peer().Error(), "");
        ASSERT_TRUE(m_popup.CreateEx(0, nullptr, "popup", WS_OVERLAPPEDWINDOW, RECT{0, 0, 340, 300}, nullptr, 0));
        // The placeholder must exist before CreateInPlaceOf, which takes over its position, size
        // and id.
        CreateWindowA("STATIC", "", WS_CHILD, 3, 30, 320, 230, m_popup.m_hWnd, HMENU(UINT_PTR(kPlaceholderId)),
                      nullptr, nullptr);
        ASSERT_TRUE(m_ctrl.CreateInPlaceOf(kPlaceholderId, &m_popup));
        // The hall window lives through the whole suite, so messages left from an earlier test are
        // dropped here.
        g_hallMessages.clear();
        g_hallParams.clear();
    }

    static CPageServicePeer& Peer() { return CPageServicePeer::Get(); }

    // Lets posted messages that should not come have their chance.
    static void Settle() { PumpUntil([] { return false; }, 300); }

    // An allowed-host file with these hosts and deployment settings holding
    // its key, for the control and, as the hall's file, for signatures.
    void ListHosts(const std::vector<std::string>& hosts, const char* keyText = kKeyText)
    {
        // The settings reach the program through an environment variable that names this file, so
        // it must be written and set before the list is read.
        const std::string deploy = TestTempPath("deploy.ini");
        WritePrivateProfileStringA("Web", "HostListKey", keyText, deploy.c_str());
        SetEnvironmentVariableA("VORN_DEPLOY_SETTINGS", deploy.c_str());
        unsigned char key[16];
        // The records are encrypted with kKeyText whatever keyText says. Passing another text
        // therefore gives a file that the key in the settings cannot read, which is how the test
        // with the unreadable list is set up. A failed ASSERT in this helper leaves only the
        // helper; the calling test goes on.
        ASSERT_TRUE(ParseHostListKey(kKeyText, key));
        const std::vector<unsigned char> file = MakeHostRecords(key, hosts);
        m_hostFile = TestTempPath("domain.dat");
        FILE* out = std::fopen(m_hostFile.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(file.data(), 1, file.size(), out);
        std::fclose(out);
        m_ctrl.SetAllowedHostFile(m_hostFile.c_str());
        const std::string hall = TestTempPath("hall\\");
        // CreateDirectory makes one level at a time, so the parents come first.
        for (const std::string& folder : {hall, hall + "Share\\", hall + "Share\\advert\\"})
            ::CreateDirectoryA(folder.c_str(), nullptr);
        ::CopyFileA(m_hostFile.c_str(), (hall + "Share\\advert\\domain.dat").c_str(), FALSE);
        ::WritePrivateProfileStringA("SYSTEM", "ExePath", (hall + "vorn-hall.exe").c_str(), GetMachineIniPath());
    }

    // ListHosts alone leaves the URL filter off: pages of unlisted hosts still load, and the list
    // decides only about private links and signatures. This variant also switches the filter on,
    // so the list decides what loads.
    void WriteHostList(const std::vector<std::string>& hosts, const char* keyText)
    {
        ListHosts(hosts, keyText);
        m_ctrl.EnableUrlFilter(TRUE);
    }

    // The port belongs to the host text, so a list entry for the page service has to include it.
    std::string Port() const { return std::to_string(Peer().Port()); }

    static HWND s_hall;
    CPopup m_popup;
    // Declared after the popup and so destroyed before it, while its parent window still exists.
    CRecordingCtrl m_ctrl;
    std::string m_hostFile;
};

HWND GameHtmlCtrlTest::s_hall = nullptr;

TEST_F(GameHtmlCtrlTest, TakesThePlaceholdersPlaceAndId)
{
    RECT r;
    ::GetWindowRect(m_ctrl.m_hWnd, &r);
    // GetWindowRect gives screen coordinates; the placeholder was placed in the popup's client
    // coordinates.
    m_popup.ScreenToClient(&r);
    EXPECT_EQ(r.left, 3);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(r.right - r.left, 320);
    EXPECT_EQ(::GetDlgItem(m_popup.m_hWnd, kPlaceholderId), m_ctrl.m_hWnd);
    CGameHtmlCtrl other;
    // No child of the popup has this id, so there is no place to take.
    EXPECT_FALSE(other.CreateInPlaceOf(kPlaceholderId + 1, &m_popup));
    // The filtering view can be made by its class record; the control cannot.
    EXPECT_TRUE(RUNTIME_CLASS(CFixHtmlView)->IsCreatable());
    EXPECT_FALSE(RUNTIME_CLASS(CHtmlCtrl)->IsCreatable());
    EXPECT_TRUE(m_ctrl.GetRuntimeClass()->IsDerivedFrom(RUNTIME_CLASS(CHtmlView)));
    EXPECT_STREQ(RUNTIME_CLASS(CHtmlCtrl)->m_lpszClassName, "CHtmlCtrl");
}

TEST_F(GameHtmlCtrlTest, PrivateLinksActOnlyWhenClickedOnAPageOfAListedHost)
{
    // Handed to the pane as an address (a server's, a page's), they do nothing.
    const int before = Peer().Requests();
    // This one points at the page service, so the unchanged request count below shows that it was
    // not quietly loaded as http.
    const std::string old = "BRVOLD://127.0.0.1:" + Port() + "/links.html?a=1";
    for (const std::string& url : {std::string("brvapp://changeclothing/"), std::string("BRVAPP://BECOMEMEMBER/"),
                                   std::string("brvnew://evil.example/x"), old})
        m_ctrl.Navigate(url.c_str());
    Settle();
    EXPECT_TRUE(g_hallMessages.empty());
    EXPECT_TRUE(m_ctrl.m_commands.empty());
    EXPECT_EQ(Peer().Requests(), before);

    // An unknown app command is an ordinary navigation, which our view cannot load.
    m_ctrl.Navigate("brvapp://memberclose");
    // Without its final slash the text is no command, so it goes the way of an ordinary address
    // and fails on its scheme.
    ASSERT_TRUE(PumpUntil([&] { return !m_ctrl.m_errors.empty(); }, kWaitMs));
    EXPECT_EQ(m_ctrl.m_errors[0], NAVIGATE_UNKNOWN_PROTOCOL);

    // Clicked on a page of a host that is not listed, they do nothing either.
    ListHosts({"games.example.com"});
    // The filter is off, so the page loads although its host is not listed. Only its private links
    // are dead.
    m_ctrl.Navigate(Peer().Url("/private.html").c_str());
    ASSERT_TRUE(PumpUntil([&] { return m_ctrl.m_completed.size() == 1; }, kWaitMs));
    for (const char* text : {"换装", "成为会员", "签名页"})
        m_ctrl.ClickLinkByText(text);
    Settle();
    EXPECT_TRUE(g_hallMessages.empty());
    EXPECT_TRUE(m_ctrl.m_commands.empty());

    // On a listed page a click routes them.
    ListHosts({"127.0.0.1:" + Port()});
    for (const char* text : {"换装", "成为会员", "关闭"})
        m_ctrl.ClickLinkByText(text);
    ASSERT_TRUE(PumpUntil([&] { return g_hallMessages.size() >= 2; }, kWaitMs));
    // Two messages are already there; the extra wait gives a third one, say from the close link,
    // time to show up.
    Settle();
    EXPECT_EQ(g_hallMessages, (std::vector<UINT>{WM_HALL_CHANGE_CLOTHING, WM_HALL_BECOME_MEMBER}));
    EXPECT_EQ(g_hallParams, (std::vector<WPARAM>{4711, 4711}));
    // Without forwarding the close command only cancels.
    EXPECT_TRUE(m_popup.m_commands.empty());
    // An old-scheme link opens its http page, signed, in the same pane.
    m_ctrl.ClickLinkByText("签名页");
    ASSERT_TRUE(PumpUntil([&] { return m_ctrl.m_completed.size() == 2; }, kWaitMs));
    // The address already has a query, so the user id and sign are joined with & and not with ?.
    EXPECT_EQ(Peer().LastPath(), "/links.html?a=1&uid=4711&sign=");
    EXPECT_EQ(m_ctrl.m_commands, std::vector<std::string>{"BRVOLD://127.0.0.1:" + Port() + "/links.html?a=1"});
}

TEST_F(GameHtmlCtrlTest, RedirectsToPrivateLinksAreRefusedAndEndTheChain)
{
    ListHosts({"127.0.0.1:" + Port()});
    // The target is again a /redirect address that names a further one. If brvold were followed as
    // http, the page service would be asked a second time and the count at the end would be too
    // high.
    const std::string self = "brvold://127.0.0.1:" + Port() + "/redirect?to=brvold://127.0.0.1:" + Port() + "/redirect";
    const std::vector<std::string> attacks = {"brvnew://evil.example/steal", "brvapp://changeclothing/",
                                              "brvapp://becomemember/", self};
    const int before = Peer().Requests();
    int asked = before;
    for (const std::string& target : attacks)
    {
        m_ctrl.Navigate(Peer().Url("/redirect?to=" + target).c_str());
        // The request is awaited first, because the control may not be busy yet just after
        // Navigate and the second wait would then end at once.
        ASSERT_TRUE(PumpUntil([&] { return Peer().Requests() > asked; }, kWaitMs));
        ASSERT_TRUE(PumpUntil([&] { return !m_ctrl.GetBusy(); }, kWaitMs));
        asked = Peer().Requests();
    }
    Settle();
    EXPECT_TRUE(g_hallMessages.empty());
    EXPECT_TRUE(m_ctrl.m_commands.empty());
    // Each attack page was asked for once; the page that redirects to itself did not come round again.
    EXPECT_EQ(Peer().Requests(), before + int(attacks.size()));
    EXPECT_FALSE(m_ctrl.GetBusy());
}

TEST_F(GameHtmlCtrlTest, SignaturesGoOnlyToListedHosts)
{
    ListHosts({"127.0.0.1:" + Port()});
    const std::string listed = Peer().Url("/p");
    // The address has no query, so the fields start with a ?.
    EXPECT_EQ(std::string(App().BuildSignedUrl(listed.c_str(), TRUE)), listed + "?uid=4711&sign=");
    // Each of these comes back unchanged. The second begins with the listed number, but its host
    // is a different one under evil.example.
    for (const char* url : {"http://evil.example/x", "https://127.0.0.1.evil.example/", "brvnew://127.0.0.1/",
                            "javascript:alert(1)"})
        EXPECT_EQ(std::string(App().BuildSignedUrl(url, TRUE)), url);
    // With FALSE even a listed address gets no signature.
    EXPECT_EQ(std::string(App().BuildSignedUrl(listed.c_str(), FALSE)), listed);
}

TEST_F(GameHtmlCtrlTest, TheCloseCommandGoesToThePopupWhenForwarded)
{
    m_ctrl.SetForwardMemberClose(TRUE);
    ListHosts({"127.0.0.1:" + Port()});
    m_ctrl.Navigate(Peer().Url("/private.html").c_str());
    ASSERT_TRUE(PumpUntil([&] { return !m_ctrl.m_completed.empty(); }, kWaitMs));
    m_ctrl.ClickLinkByText("关闭");
    ASSERT_TRUE(PumpUntil([&] { return !m_popup.m_commands.empty(); }, kWaitMs));
    EXPECT_EQ(m_popup.m_commands, std::vector<std::string>{"memberclose"});
    // Forwarding covers the close command alone: this click must leave the popup's count at one.
    m_ctrl.ClickLinkByText("成为会员");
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
    // The first address reaches the same service by another name and is refused, since hosts are
    // compared as text and not by where they lead. The second puts the listed host in the user
    // info as well, which does not help it.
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
    // The one new request is the redirect page itself; its target and the refused addresses were
    // not asked for.
    EXPECT_EQ(Peer().Requests(), before + 1);
    EXPECT_EQ(Peer().LastPath().compare(0, 9, "/redirect"), 0);
    EXPECT_EQ(m_ctrl.m_completed.size(), 1u);
    // A refusal by the filter is silent, unlike a page that cannot be reached.
    EXPECT_TRUE(m_ctrl.m_errors.empty());

    // A listed link is clicked by its text.
    m_ctrl.ClickLinkByText("下一页");
    ASSERT_TRUE(PumpUntil([&] { return m_ctrl.m_completed.size() == 2; }, kWaitMs));
    EXPECT_EQ(m_ctrl.m_completed.back(), Peer().Url("/second.html"));
}

TEST_F(GameHtmlCtrlTest, WithoutAReadableListEveryHostIsRefused)
{
    // The file lists the right host, but the key in the settings does not fit it, so no usable
    // entry comes out. The second try below names a file that does not exist; both must end
    // without a request.
    WriteHostList({"127.0.0.1:" + std::to_string(Peer().Port())}, "ffeeddccbbaa99887766554433221100");
    const int before = Peer().Requests();
    m_ctrl.Navigate(Peer().Url("/links.html").c_str());
    m_ctrl.SetAllowedHostFile(TestTempPath("missing.dat").c_str());
    m_ctrl.Navigate(Peer().Url("/links.html").c_str());
    Settle();
    EXPECT_EQ(Peer().Requests(), before);
    EXPECT_TRUE(m_ctrl.m_completed.empty());
    // A script address is judged without the list, so it passes even when the list cannot be read.
    EXPECT_TRUE(m_ctrl.IsUrlAllowed("javascript:void(0)"));
}

TEST_F(GameHtmlCtrlTest, AnUnreachablePageIsReported)
{
    // The filter is off in this test, so the connection is really tried and its failure reported.
    // With the filter on, an unlisted address on this port is dropped without an error.
    m_ctrl.Navigate("http://127.0.0.1:1/notice.html");
    ASSERT_TRUE(PumpUntil([&] { return !m_ctrl.m_errors.empty(); }, kWaitMs));
    EXPECT_EQ(m_ctrl.m_errors[0], NAVIGATE_NOT_FOUND);
}
}
