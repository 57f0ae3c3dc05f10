#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/html/html_view.h"
#include "platform/html/page_fetch.h"
#include "tests/platform/html/win/page_service_peer.h"
#include "tests/platform/mfc/win/pump.h"

namespace
{
const DWORD kWaitMs = 60000;

// Records every event; cancels the navigations whose address contains m_refuse.
class CRecordingView : public CHtmlView
{
public:
    std::vector<std::string> m_asked;
    std::vector<DWORD> m_flags;
    std::vector<std::string> m_targets;
    std::vector<std::string> m_completed;
    std::vector<DWORD> m_errors;
    std::string m_refuse;
    BOOL m_cancelErrors = FALSE;

protected:
    void OnBeforeNavigate2(const char* url, DWORD flags, const char* target, const std::vector<unsigned char>&,
                           const char*, BOOL* cancel) override
    {
        m_asked.push_back(url);
        m_flags.push_back(flags);
        m_targets.push_back(target ? target : "");
        if (!m_refuse.empty() && std::string(url).find(m_refuse) != std::string::npos)
            *cancel = TRUE;
    }
    void OnDocumentComplete(const char* url) override
    {
        m_completed.push_back(url);
    }
    void OnNavigateError(const char*, const char*, DWORD status, BOOL* cancel) override
    {
        m_errors.push_back(status);
        *cancel = m_cancelErrors;
    }
};

class HtmlViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(Peer().Error(), "");
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "page host", WS_OVERLAPPEDWINDOW, RECT{0, 0, 400, 300}, nullptr, 0));
        ASSERT_TRUE(m_view.Create(WS_VISIBLE, RECT{0, 0, 380, 260}, &m_parent, 133));
    }

    static CPageServicePeer& Peer()
    {
        return CPageServicePeer::Get();
    }

    bool WaitCompleted(size_t count)
    {
        return PumpUntil([&] { return m_view.m_completed.size() >= count; }, kWaitMs);
    }
    bool WaitError(size_t count)
    {
        return PumpUntil([&] { return m_view.m_errors.size() >= count; }, kWaitMs);
    }
    // Lets posted results that should not come have their chance.
    void Settle()
    {
        PumpUntil([] { return false; }, 300);
    }

    CWnd m_parent;
    CRecordingView m_view;
};

TEST_F(HtmlViewTest, ShowsALocalPageWithItsLinksAndRunsNoScript)
{
    const std::string url = Peer().Url("/links.html");
    m_view.Navigate2(url.c_str());
    ASSERT_TRUE(WaitCompleted(1));
    Settle();
    EXPECT_EQ(m_view.m_asked, std::vector<std::string>{url});
    EXPECT_EQ(m_view.m_completed, std::vector<std::string>{url});
    EXPECT_EQ(std::string(m_view.GetLocationURL()), url);
    ASSERT_EQ(m_view.GetLinkCount(), 3);
    EXPECT_STREQ(m_view.GetLinkText(0), "下一页");
    EXPECT_EQ(std::string(m_view.GetLinkHref(0)), Peer().Url("/second.html"));
    EXPECT_STREQ(m_view.GetLinkHref(1), "");
    EXPECT_STREQ(m_view.GetLinkHref(2), "brvold://127.0.0.1/x");
    EXPECT_STREQ(m_view.GetLinkText(5), "");
    m_view.UpdateWindow();
}

TEST_F(HtmlViewTest, AClickedLinkIsAskedForFirstAndACancelFetchesNothing)
{
    m_view.Navigate2(Peer().Url("/links.html").c_str());
    ASSERT_TRUE(WaitCompleted(1));
    m_view.m_refuse = "second";
    const int before = Peer().Requests();
    m_view.ClickLink(0);
    m_view.ClickLink(1);
    ASSERT_TRUE(PumpUntil([&] { return m_view.m_asked.size() >= 2; }, kWaitMs));
    Settle();
    EXPECT_EQ(m_view.m_asked.back(), Peer().Url("/second.html"));
    EXPECT_EQ(m_view.m_asked.size(), 2u);
    EXPECT_EQ(Peer().Requests(), before);
    EXPECT_EQ(m_view.m_completed.size(), 1u);

    m_view.m_refuse.clear();
    m_view.ClickLink(0);
    ASSERT_TRUE(WaitCompleted(2));
    // A GB2312 page: its link text reads the same in the program's code page.
    ASSERT_EQ(m_view.GetLinkCount(), 1);
    EXPECT_STREQ(m_view.GetLinkText(0), "返回");
}

TEST_F(HtmlViewTest, ARedirectIsJudgedLikeAnyNavigation)
{
    const std::string target = Peer().Url("/plain.txt");
    const std::string redirect = Peer().Url("/redirect?to=" + target);
    m_view.Navigate2(redirect.c_str());
    ASSERT_TRUE(WaitCompleted(1));
    EXPECT_EQ(m_view.m_asked, (std::vector<std::string>{redirect, target}));
    EXPECT_EQ(m_view.m_completed.back(), target);
    EXPECT_EQ(m_view.GetLinkCount(), 0);

    m_view.m_refuse = "/links.html";
    const std::string refused = Peer().Url("/redirect?to=%2Flinks.html");
    m_view.Navigate2(refused.c_str());
    ASSERT_TRUE(PumpUntil([&] { return m_view.m_asked.size() >= 4; }, kWaitMs));
    Settle();
    EXPECT_EQ(m_view.m_asked.back(), Peer().Url("/links.html"));
    EXPECT_NE(Peer().LastPath(), "/links.html");
    EXPECT_EQ(m_view.m_completed.size(), 1u);
    EXPECT_TRUE(m_view.m_errors.empty());
}

TEST_F(HtmlViewTest, FailuresAreReportedWithTheirStatus)
{
    m_view.Navigate2(Peer().Url("/status/404").c_str());
    ASSERT_TRUE(WaitError(1));
    EXPECT_EQ(m_view.m_errors[0], 404u);
    // Not cancelled: the view shows its own error page.
    EXPECT_TRUE(m_view.HasDocument());
    EXPECT_EQ(m_view.GetLinkCount(), 0);

    m_view.Navigate2("http://127.0.0.1:1/");
    ASSERT_TRUE(WaitError(2));
    EXPECT_EQ(m_view.m_errors[1], NAVIGATE_NOT_FOUND);

    const char* unloadable[] = {"brvapp://other/", "file:///c:/windows/win.ini", "http://user@127.0.0.1/"};
    for (size_t i = 0; i < 3; ++i)
    {
        m_view.Navigate2(unloadable[i]);
        ASSERT_TRUE(WaitError(3 + i)) << unloadable[i];
    }
    EXPECT_EQ(m_view.m_errors[2], NAVIGATE_UNKNOWN_PROTOCOL);
    EXPECT_EQ(m_view.m_errors[3], NAVIGATE_UNKNOWN_PROTOCOL);
    EXPECT_EQ(m_view.m_errors[4], NAVIGATE_INVALID_URL);
    EXPECT_TRUE(m_view.m_completed.empty());
}

TEST_F(HtmlViewTest, OnlyTheLatestNavigationArrivesAndJavascriptDoesNothing)
{
    m_view.Navigate2(Peer().Url("/links.html").c_str());
    m_view.Navigate2("about:blank");
    ASSERT_TRUE(WaitCompleted(1));
    Settle();
    EXPECT_EQ(m_view.m_completed, std::vector<std::string>{"about:blank"});
    EXPECT_EQ(m_view.GetLinkCount(), 0);

    m_view.Navigate2("javascript:alert(1)");
    Settle();
    EXPECT_EQ(m_view.m_completed.size(), 1u);
    EXPECT_TRUE(m_view.m_errors.empty());
    EXPECT_STREQ(m_view.GetLocationURL(), "about:blank");

    m_view.Navigate2(Peer().Url("/links.html").c_str());
    ASSERT_TRUE(WaitCompleted(2));
    const int before = Peer().Requests();
    m_view.Refresh2(REFRESH_COMPLETELY);
    ASSERT_TRUE(WaitCompleted(3));
    EXPECT_EQ(Peer().Requests(), before + 1);
}
}

namespace
{
TEST_F(HtmlViewTest, TheHookTellsAClickFromARedirect)
{
    m_view.Navigate2(Peer().Url("/links.html").c_str());
    ASSERT_TRUE(WaitCompleted(1));
    m_view.ClickLink(0);
    ASSERT_TRUE(WaitCompleted(2));
    m_view.Navigate2(Peer().Url("/redirect?to=%2Fplain.txt").c_str());
    ASSERT_TRUE(WaitCompleted(3));
    EXPECT_EQ(m_view.m_flags, (std::vector<DWORD>{0, NAVIGATE_LINK_CLICK, 0, NAVIGATE_REDIRECT}));
}

TEST_F(HtmlViewTest, AMetaRefreshPassesTheHookAsARedirect)
{
    m_view.Navigate2(Peer().Url("/refresh.html").c_str());
    ASSERT_TRUE(WaitCompleted(2));
    EXPECT_EQ(m_view.m_completed, (std::vector<std::string>{Peer().Url("/refresh.html"), Peer().Url("/second.html")}));
    EXPECT_EQ(m_view.m_flags.back(), NAVIGATE_REDIRECT);

    // A refused refresh fetches nothing.
    m_view.m_refuse = "second";
    const int before = Peer().Requests();
    m_view.Navigate2(Peer().Url("/refresh.html").c_str());
    ASSERT_TRUE(WaitCompleted(3));
    Settle();
    EXPECT_EQ(Peer().Requests(), before + 1);
    EXPECT_EQ(m_view.m_asked.back(), Peer().Url("/second.html"));
}

TEST_F(HtmlViewTest, APageThatRefreshesToItselfStopsAtTheCap)
{
    const std::string url = Peer().Url("/self_refresh.html");
    m_view.Navigate2(url.c_str());
    ASSERT_TRUE(WaitError(1));
    Settle();
    EXPECT_EQ(m_view.m_errors, std::vector<DWORD>{NAVIGATE_REDIRECT_FAILED});
    EXPECT_EQ(m_view.m_completed.size(), 6u);
    EXPECT_FALSE(m_view.GetBusy());
}

TEST_F(HtmlViewTest, ALinkToANewWindowIsJudgedByTheHookWithItsTarget)
{
    m_view.Navigate2(Peer().Url("/blank.html").c_str());
    ASSERT_TRUE(WaitCompleted(1));
    m_view.m_refuse = "second";
    m_view.ClickLink(0);
    Settle();
    EXPECT_EQ(m_view.m_targets.back(), "_blank");
    EXPECT_EQ(m_view.m_flags.back(), NAVIGATE_LINK_CLICK);
    EXPECT_EQ(m_view.m_completed.size(), 1u);
    m_view.m_refuse.clear();
    m_view.ClickLink(0);
    ASSERT_TRUE(WaitCompleted(2));
    EXPECT_EQ(m_view.m_completed.back(), Peer().Url("/second.html"));
}
}  // namespace
