/*
 * Drives the HTML view in a real window against the local page service, and checks which
 * navigations it asks for, fetches, completes and draws. A recording subclass stores each event; a
 * test starts a navigation or a click, pumps messages until enough events are stored, then
 * compares the lists. The lists grow through a whole test, so waits name totals, while the service
 * is shared by the whole program, so request counts are compared as differences. Drawing is
 * checked on a bitmap the view prints itself into. The last test calls the image decoder directly,
 * without a view.
 */
#include <gtest/gtest.h>
#include <wincodec.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/html/html_view.h"
#include "platform/html/image_decode.h"
#include "platform/html/page_fetch.h"
#include "tests/platform/html/win/page_service_peer.h"
#include "tests/platform/mfc/win/pump.h"

namespace
{
// One minute at most for a single wait, so that an event that never comes fails its test instead
// of hanging the program.
const DWORD kWaitMs = 60000;

// Records every event; cancels the navigations whose address contains m_refuse.
class CRecordingView : public CHtmlView
{
public:
    // Filled together, one entry per question, so the same index in m_asked, m_flags and m_targets
    // belongs to the same navigation.
    std::vector<std::string> m_asked;
    std::vector<DWORD> m_flags;
    std::vector<std::string> m_targets;
    std::vector<std::string> m_completed;
    std::vector<DWORD> m_errors;
    // Part of an address, not a whole one; empty refuses nothing.
    std::string m_refuse;
    BOOL m_cancelErrors = FALSE;

protected:
    void OnBeforeNavigate2(const char* url, DWORD flags, const char* target, const std::vector<unsigned char>&,
                           const char*, BOOL* cancel) override
    {
        // Recorded before the decision, so refused navigations are in the lists too and tests can
        // wait for them.
        m_asked.push_back(url);
        m_flags.push_back(flags);
        m_targets.push_back(target ? target : "");
        // The test for empty is needed: find("") matches at position 0 and would cancel every
        // navigation.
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

// Googletest builds a new fixture for each test, so the window and the recorded lists start fresh,
// while Peer() stays the same service throughout.
class HtmlViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first call starts the service. A fatal failure in SetUp skips the test body, so no
        // test runs without its pages or its window.
        ASSERT_EQ(Peer().Error(), "");
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "page host", WS_OVERLAPPEDWINDOW, RECT{0, 0, 400, 300}, nullptr, 0));
        ASSERT_TRUE(m_view.Create(WS_VISIBLE, RECT{0, 0, 380, 260}, &m_parent, 133));
    }

    static CPageServicePeer& Peer()
    {
        return CPageServicePeer::Get();
    }

    // True once at least count pages have completed since the test began, not since the last call:
    // after one page, the next wait must ask for 2.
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
        // The condition never holds, so messages are pumped for the full 300 ms.
        PumpUntil([] { return false; }, 300);
    }

    // The parent is declared first because members are destroyed in reverse order: the child view
    // goes before the window that holds it.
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
    // A link without a usable address still counts and keeps its place, so the indices of the
    // links after it do not shift.
    EXPECT_STREQ(m_view.GetLinkHref(1), "");
    EXPECT_STREQ(m_view.GetLinkHref(2), "brvold://127.0.0.1/x");
    // An index past the last of the three links gives an empty string.
    EXPECT_STREQ(m_view.GetLinkText(5), "");
    m_view.UpdateWindow();
}

TEST_F(HtmlViewTest, AClickedLinkIsAskedForFirstAndACancelFetchesNothing)
{
    m_view.Navigate2(Peer().Url("/links.html").c_str());
    ASSERT_TRUE(WaitCompleted(1));
    m_view.m_refuse = "second";
    // Earlier tests have already raised this count, so only the difference from here on means
    // anything.
    const int before = Peer().Requests();
    m_view.ClickLink(0);
    m_view.ClickLink(1);
    ASSERT_TRUE(PumpUntil([&] { return m_view.m_asked.size() >= 2; }, kWaitMs));
    Settle();
    EXPECT_EQ(m_view.m_asked.back(), Peer().Url("/second.html"));
    // One question for the page and one for link 0; link 1 has an empty address and does not reach
    // the hook at all.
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

// Both the first address and the one it redirects to pass the hook, but only the final one is
// reported as complete and becomes the page.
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
    // Two questions came from the first redirect, so the third and fourth are this address and its
    // target. The target is refused there, before it is requested.
    ASSERT_TRUE(PumpUntil([&] { return m_view.m_asked.size() >= 4; }, kWaitMs));
    Settle();
    EXPECT_EQ(m_view.m_asked.back(), Peer().Url("/links.html"));
    EXPECT_NE(Peer().LastPath(), "/links.html");
    EXPECT_EQ(m_view.m_completed.size(), 1u);
    // A navigation cancelled by the hook counts neither as completed nor as failed.
    EXPECT_TRUE(m_view.m_errors.empty());
}

// An HTTP answer is reported with its own status number, and a navigation without one with a
// NAVIGATE_ code. Each failure must be waited for before the next starts, so that the errors
// arrive in the order they are indexed below.
TEST_F(HtmlViewTest, FailuresAreReportedWithTheirStatus)
{
    m_view.Navigate2(Peer().Url("/status/404").c_str());
    ASSERT_TRUE(WaitError(1));
    EXPECT_EQ(m_view.m_errors[0], 404u);
    // Not cancelled: the view shows its own error page.
    EXPECT_TRUE(m_view.HasDocument());
    EXPECT_EQ(m_view.GetLinkCount(), 0);

    // Nothing is expected to listen on port 1, so the connection itself fails.
    m_view.Navigate2("http://127.0.0.1:1/");
    ASSERT_TRUE(WaitError(2));
    EXPECT_EQ(m_view.m_errors[1], NAVIGATE_NOT_FOUND);

    const char* unloadable[] = {"brvapp://other/", "file:///c:/windows/win.ini", "http://user@127.0.0.1/"};
    for (size_t i = 0; i < 3; ++i)
    {
        m_view.Navigate2(unloadable[i]);
        // Two errors are already recorded, so entry i is the (3 + i)th. The first two fail on
        // their scheme; the third is http, but its user name makes the address invalid.
        ASSERT_TRUE(WaitError(3 + i)) << unloadable[i];
    }
    EXPECT_EQ(m_view.m_errors[2], NAVIGATE_UNKNOWN_PROTOCOL);
    EXPECT_EQ(m_view.m_errors[3], NAVIGATE_UNKNOWN_PROTOCOL);
    EXPECT_EQ(m_view.m_errors[4], NAVIGATE_INVALID_URL);
    EXPECT_TRUE(m_view.m_completed.empty());
}

// The second call comes before any message is pumped, so the first page is still on its way and
// its late result must be dropped.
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
    // The script address leaves the current page in place: no event, and no change of location.
    EXPECT_STREQ(m_view.GetLocationURL(), "about:blank");

    m_view.Navigate2(Peer().Url("/links.html").c_str());
    ASSERT_TRUE(WaitCompleted(2));
    const int before = Peer().Requests();
    m_view.Refresh2(REFRESH_COMPLETELY);
    ASSERT_TRUE(WaitCompleted(3));
    // The refresh must go to the service again, exactly once, rather than redraw what is already
    // held.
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
    // Three completed pages make four questions, as the redirect adds one. Calls from the program
    // carry 0, the click and the redirect their own flags.
    EXPECT_EQ(m_view.m_flags, (std::vector<DWORD>{0, NAVIGATE_LINK_CLICK, 0, NAVIGATE_REDIRECT}));
}

TEST_F(HtmlViewTest, AMetaRefreshPassesTheHookAsARedirect)
{
    m_view.Navigate2(Peer().Url("/refresh.html").c_str());
    ASSERT_TRUE(WaitCompleted(2));
    // Unlike an HTTP redirect, the refreshing page is itself shown and completed before its target
    // is asked for.
    EXPECT_EQ(m_view.m_completed, (std::vector<std::string>{Peer().Url("/refresh.html"), Peer().Url("/second.html")}));
    EXPECT_EQ(m_view.m_flags.back(), NAVIGATE_REDIRECT);

    // A refused refresh fetches nothing.
    m_view.m_refuse = "second";
    const int before = Peer().Requests();
    m_view.Navigate2(Peer().Url("/refresh.html").c_str());
    // The third completion is refresh.html itself; its refresh follows later, so settling is
    // needed before counting. The one new request is for that page, none for the refused target.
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
    // The first load and five refreshes complete; the next refresh is reported as an error
    // instead, and the view comes to rest.
    EXPECT_EQ(m_view.m_completed.size(), 6u);
    EXPECT_FALSE(m_view.GetBusy());
}

// The hook sees "_blank" and may refuse it. When it allows the link, the page opens in this same
// view, as the second completion shows.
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

namespace
{
// The view's client area as it paints it (WM_PRINTCLIENT), whatever covers its window.
class CPrintedView
{
public:
    explicit CPrintedView(CWnd& view)
    {
        RECT client;
        view.GetClientRect(&client);
        HDC screen = ::GetDC(nullptr);
        m_dc = ::CreateCompatibleDC(screen);
        // Made from the screen DC, since a new memory DC holds a single monochrome pixel and a
        // bitmap compatible with it would have no colours. It is as large as the client area, so
        // only what lies within that can be examined.
        m_bitmap = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
        ::ReleaseDC(nullptr, screen);
        // Kept to be put back before deletion, as a bitmap cannot be deleted while it is selected
        // into a DC.
        m_old = ::SelectObject(m_dc, m_bitmap);
        ::SendMessageA(view.m_hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(m_dc), PRF_CLIENT);
    }
    ~CPrintedView()
    {
        ::SelectObject(m_dc, m_old);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    // A copy would free the same DC and bitmap twice.
    CPrintedView(const CPrintedView&) = delete;
    CPrintedView& operator=(const CPrintedView&) = delete;
    // Outside the bitmap GetPixel returns CLR_INVALID, which equals no RGB colour, so a misplaced
    // point fails its comparison.
    COLORREF At(int x, int y) const { return ::GetPixel(m_dc, x, y); }

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
};

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

class HtmlViewImageTest : public HtmlViewTest
{
protected:
    // images.html: PNG (drawn at 40 x 20, then as a link at its own size),
    // GIF and BMP of the same left-red, right-blue picture, then images that
    // cannot be shown: a cut PNG, one of 60000 x 60000, a missing one, a text.
    void LoadImagesPage()
    {
        m_view.Navigate2(Peer().Url("/images.html").c_str());
        ASSERT_TRUE(WaitCompleted(1));
        ASSERT_EQ(m_view.GetImageCount(), 8);
        // The document completes while pictures may still be loading, so their states are waited
        // for separately. Failed ones count as settled, since half of this page's pictures can
        // never be shown.
        ASSERT_TRUE(PumpUntil(
            [&] {
                for (int i = 0; i < m_view.GetImageCount(); ++i)
                    if (m_view.GetImageStatus(i) == HTML_IMAGE_PENDING)
                        return false;
                return true;
            },
            kWaitMs));
    }

    RECT ImageRect(int index)
    {
        // Starts at zero so that a failed call still returns a defined, empty rectangle. EXPECT is
        // used because ASSERT needs a function returning void.
        RECT rect = {};
        EXPECT_TRUE(m_view.GetImageRect(index, &rect)) << index;
        return rect;
    }
};

TEST_F(HtmlViewImageTest, ImagesAreDrawnWhereTheyAreLaidOut)
{
    LoadImagesPage();
    const SIZE sizes[] = {{40, 20}, {20, 10}, {20, 10}, {20, 10}};
    // A snapshot of this moment, so it has to be taken after the pictures have settled.
    CPrintedView printed(m_view);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(m_view.GetImageStatus(i), HTML_IMAGE_SHOWN) << i;
        const RECT rect = ImageRect(i);
        EXPECT_EQ(rect.right - rect.left, sizes[i].cx) << i;
        EXPECT_EQ(rect.bottom - rect.top, sizes[i].cy) << i;
        const int middle = (rect.top + rect.bottom) / 2;
        // Sampled at a quarter and three quarters of the width, x = 10 and 30 for the 40-wide
        // picture, well away from the edge at 20 where scaling may mix the colours.
        EXPECT_EQ(printed.At(rect.left + sizes[i].cx / 4, middle), kRed) << i;
        EXPECT_EQ(printed.At(rect.left + sizes[i].cx * 3 / 4, middle), kBlue) << i;
    }
    // Side by side in their cells: the first cell is 100 wide.
    EXPECT_GE(ImageRect(1).left, ImageRect(0).left + 100);
    EXPECT_EQ(ImageRect(1).top, ImageRect(2).top);
    // Those that cannot be shown take no room: their alt text stands in.
    for (int i = 4; i < 8; ++i)
    {
        EXPECT_EQ(m_view.GetImageStatus(i), HTML_IMAGE_FAILED) << i;
        RECT rect;
        EXPECT_FALSE(m_view.GetImageRect(i, &rect)) << i;
    }
    EXPECT_STREQ(m_view.GetLinkText(0), "Go");
}

TEST_F(HtmlViewImageTest, AClickOnAnImageLinkPassesTheHookAsALinkClick)
{
    LoadImagesPage();
    const size_t asked = m_view.m_asked.size();
    const RECT plain = ImageRect(0);
    ::SendMessageA(m_view.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(plain.left + 2, plain.top + 2));
    // SendMessage returns only after the view has handled the click, so the count can be checked
    // at once. The first picture is no link and must ask nothing.
    EXPECT_EQ(m_view.m_asked.size(), asked);

    const RECT link = ImageRect(1);
    // The middle of the linked picture. The point is used again for the second click, which works
    // because the refused one leaves the page as it was.
    const LPARAM at = MAKELPARAM((link.left + link.right) / 2, (link.top + link.bottom) / 2);
    m_view.m_refuse = "second";
    ::SendMessageA(m_view.m_hWnd, WM_LBUTTONUP, 0, at);
    ASSERT_EQ(m_view.m_asked.size(), asked + 1);
    EXPECT_EQ(m_view.m_asked.back(), Peer().Url("/second.html"));
    EXPECT_EQ(m_view.m_flags.back(), NAVIGATE_LINK_CLICK);
    Settle();
    EXPECT_EQ(m_view.m_completed.size(), 1u);

    m_view.m_refuse.clear();
    ::SendMessageA(m_view.m_hWnd, WM_LBUTTONUP, 0, at);
    ASSERT_TRUE(WaitCompleted(2));
    EXPECT_EQ(m_view.m_completed.back(), Peer().Url("/second.html"));
    EXPECT_EQ(m_view.GetImageCount(), 0);
}

// 1024 * 1024 is 1,048,576 pixels, so four pictures fill 4,194,304 and a fifth would pass it. Only
// the numbers shown and failed are checked, not which one fails, as that depends on the order of
// arrival.
TEST_F(HtmlViewImageTest, APageHoldsAtMostFourMillionImagePixels)
{
    // Five addresses of one 1024 x 1024 picture: the four that come first are shown.
    m_view.Navigate2(Peer().Url("/many.html").c_str());
    ASSERT_TRUE(WaitCompleted(1));
    ASSERT_EQ(m_view.GetImageCount(), 5);
    int shown = 0;
    int failed = 0;
    ASSERT_TRUE(PumpUntil(
        [&] {
            // The condition runs many times, so each round counts afresh; otherwise pictures seen
            // in earlier rounds would be added again.
            shown = failed = 0;
            for (int i = 0; i < 5; ++i)
            {
                shown += m_view.GetImageStatus(i) == HTML_IMAGE_SHOWN;
                failed += m_view.GetImageStatus(i) == HTML_IMAGE_FAILED;
            }
            return shown + failed == 5;
        },
        kWaitMs));
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(failed, 1);
}

// The heights of the bands of rows above limit that hold pixels other than
// the background, top to bottom, with the widest such row of each band.
std::vector<SIZE> TextBands(const CPrintedView& printed, int right, int limit, COLORREF background)
{
    // The size here holds the widest row in cx and the number of rows in cy. An empty row closes a
    // band, so lines of text are told apart by the gap between them.
    std::vector<SIZE> bands;
    bool inBand = false;
    for (int y = 0; y < limit; ++y)
    {
        int first = -1;
        int last = -1;
        for (int x = 0; x < right; ++x)
            if (printed.At(x, y) != background)
            {
                if (first < 0)
                    first = x;
                last = x;
            }
        if (first < 0)
        {
            inBand = false;
            continue;
        }
        if (!inBand)
            bands.push_back(SIZE{0, 0});
        inBand = true;
        // Both end columns count: text from x = 10 to x = 59 is 50 wide. The type is given to max
        // because cx is a LONG and the columns are int.
        bands.back().cx = std::max<LONG>(bands.back().cx, last - first + 1);
        ++bands.back().cy;
    }
    return bands;
}

TEST_F(HtmlViewImageTest, HeadingsBackgroundsAndSpanningCellsAreDrawn)
{
    // panes.html: a yellow page, an h1 and a paragraph of the same text, then
    // a blue table 200 wide: a green cell 50 wide and 80 high spanning two
    // rows, beside a red row (its colour) and a row of none, with the image
    // in the middle of the green cell; in the red row, a picture whose left
    // half is transparent.
    m_view.Navigate2(Peer().Url("/panes.html").c_str());
    ASSERT_TRUE(WaitCompleted(1));
    ASSERT_EQ(m_view.GetImageCount(), 2);
    const COLORREF yellow = RGB(255, 255, 0);
    const COLORREF green = RGB(0, 255, 0);
    struct Spot
    {
        int dx, dy;  // from the table's top left
        COLORREF colour;
        const char* what;
    };
    // The points avoid the picture: at dx 45 they lie right of its 40 pixels but still in the
    // 50-wide cell. The points at 250 across and 85 down lie just outside the 200 x 80 table.
    const Spot spots[] = {
        {250, 40, yellow, "the page beside the table"},  {45, 5, green, "the spanning cell, top"},
        {45, 75, green, "the spanning cell, second row"}, {100, 20, kRed, "the first row's colour"},
        {100, 62, kBlue, "the table's colour under the second row"}, {100, 85, yellow, "the page below the table"},
        {10, 40, kRed, "the image's left half"},         {30, 40, kBlue, "the image's right half"},
    };
    // Holds the result of the latest round. The starting text makes the test fail with a reason if
    // the pictures never load and no round gets as far as drawing.
    std::string wrong = "not drawn";
    std::vector<SIZE> bands;
    // The display of a busy machine catches up in its own time.
    PumpUntil(
        [&] {
            RECT image;
            RECT clear;
            if (m_view.GetImageStatus(0) != HTML_IMAGE_SHOWN || !m_view.GetImageRect(0, &image) ||
                m_view.GetImageStatus(1) != HTML_IMAGE_SHOWN || !m_view.GetImageRect(1, &clear))
                return false;
            const int left = image.left;
            // The table's corner is found from the picture, which stands at its left edge and, 20
            // high and centred in 80, (80 - 20) / 2 = 30 below its top.
            const int top = image.top - 30;
            CPrintedView printed(m_view);
            wrong.clear();
            for (const Spot& spot : spots)
                if (printed.At(left + spot.dx, top + spot.dy) != spot.colour)
                    wrong += std::string(spot.what) + "; ";
            // The transparent half shows the colour the picture stands on.
            const int middle = (clear.top + clear.bottom) / 2;
            // Five pixels in from each side: the clear half must show the red of its row, not the
            // table's blue or the page's yellow.
            if (printed.At(clear.left + 5, middle) != kRed || printed.At(clear.right - 5, middle) != kBlue)
                wrong += "the transparent picture; ";
            // Only the part above the table is scanned, which holds the heading and the paragraph.
            bands = TextBands(printed, left + 200, top, yellow);
            return wrong.empty();
        },
        kWaitMs);
    EXPECT_EQ(wrong, "");
    // The heading's text stands higher and wider than the same text in a paragraph.
    ASSERT_EQ(bands.size(), 2u);
    // At least one and a half times as large, written without fractions: 18 rows against 12 just
    // pass, as 36 >= 36.
    EXPECT_GE(bands[0].cy * 2, bands[1].cy * 3);
    EXPECT_GE(bands[0].cx * 2, bands[1].cx * 3);
}

TEST_F(HtmlViewTest, TextIsDrawnInTheColoursOfItsFontAndThePage)
{
    // colours.html: a table 300 wide, without padding or spacing, of four rows
    // 40 high on a dark page whose text is white and links yellow: the
    // page's text on a navy cell, green font text on a maroon cell, a link
    // inside a red font on a green cell (links keep the page's colour), a
    // link holding a magenta font on the page.
    m_view.Navigate2(Peer().Url("/colours.html").c_str());
    ASSERT_TRUE(WaitCompleted(1));
    ASSERT_EQ(m_view.GetLinkCount(), 2);
    const struct
    {
        COLORREF background, text;
        const char* what;
    } rows[] = {
        {RGB(0, 0, 0x40), RGB(255, 255, 255), "the page's text colour"},
        {RGB(0x40, 0, 0), RGB(0, 255, 0), "a font's colour"},
        {RGB(0, 0x40, 0), RGB(255, 255, 0), "the page's link colour"},
        {RGB(0x20, 0x20, 0x20), RGB(255, 0, 255), "a font's colour inside a link"},
    };
    // Colours the text must not take: the defaults and the font around the link.
    const COLORREF wrong[] = {RGB(0, 0, 0), RGB(0, 0, 204), kRed};
    std::string missing = "not drawn";
    // The display of a busy machine catches up in its own time.
    PumpUntil(
        [&] {
            CPrintedView printed(m_view);
            missing.clear();
            for (size_t r = 0; r < 4; ++r)
            {
                // The rows follow each other without gaps, so the third one starts 80 below the
                // margin.
                const int top = kFlowMargin + 40 * int(r);
                int shown = 0;
                int strays = 0;
                // The first and last pixel line of each row are left out, so that a neighbouring
                // row cannot add to the counts.
                for (int y = top + 1; y < top + 39; ++y)
                    for (int x = kFlowMargin; x < kFlowMargin + 300; ++x)
                    {
                        const COLORREF at = printed.At(x, y);
                        shown += at == rows[r].text;
                        for (COLORREF bad : wrong)
                            strays += at == bad;
                    }
                // The background is read near the lower right corner, away from the text. At least
                // 20 pixels must match the text colour exactly, and a single one in a wrong colour
                // fails the row.
                if (printed.At(kFlowMargin + 295, top + 38) != rows[r].background || shown < 20 || strays > 0)
                    missing += std::string(rows[r].what) + "; ";
            }
            return missing.empty();
        },
        kWaitMs);
    EXPECT_EQ(missing, "");
}

// A picture written by the system's own JPEG encoder.
std::string EncodeJpeg(int width, int height, const std::vector<BYTE>& bgr)
{
    std::string out;
    // All start as null, so the release loop below works wherever the chain of calls stops.
    IWICImagingFactory* factory = nullptr;
    IStream* stream = nullptr;
    IWICBitmapEncoder* encoder = nullptr;
    IWICBitmapFrameEncode* frame = nullptr;
    IPropertyBag2* options = nullptr;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    // The first failing call ends the chain and leaves the result empty. The order matters: the
    // frame's size and format come before its pixels, and the frame is committed before the
    // encoder. Rows are packed without padding, width * 3 bytes each, or 96 for 32 pixels.
    // SetPixelFormat may replace the format by one it prefers, so it is compared again before any
    // bytes are written.
    if (SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                     reinterpret_cast<void**>(&factory))) &&
        SUCCEEDED(::CreateStreamOnHGlobal(nullptr, TRUE, &stream)) &&
        SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatJpeg, nullptr, &encoder)) &&
        SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
        SUCCEEDED(encoder->CreateNewFrame(&frame, &options)) && SUCCEEDED(frame->Initialize(options)) &&
        SUCCEEDED(frame->SetSize(width, height)) && SUCCEEDED(frame->SetPixelFormat(&format)) &&
        IsEqualGUID(format, GUID_WICPixelFormat24bppBGR) &&
        SUCCEEDED(frame->WritePixels(height, width * 3, UINT(bgr.size()), const_cast<BYTE*>(bgr.data()))) &&
        SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit()))
    {
        STATSTG stat = {};
        stream->Stat(&stat, STATFLAG_NONAME);
        out.resize(size_t(stat.cbSize.QuadPart));
        LARGE_INTEGER start = {};
        ULONG read = 0;
        // Writing has moved the stream's position, so it goes back to the start before the bytes
        // are read.
        stream->Seek(start, STREAM_SEEK_SET, nullptr);
        stream->Read(&out[0], ULONG(out.size()), &read);
        out.resize(read);
    }
    for (IUnknown* p : std::initializer_list<IUnknown*>{options, frame, encoder, stream, factory})
        if (p)
            p->Release();
    return out;
}

TEST(WebImageDecode, AJpegDecodesAndBadBytesAreRefusedWithAReason)
{
    // The encoder needs COM on this thread; the decoder sets it up for itself.
    ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const int width = 32;
    const int height = 16;
    std::vector<BYTE> bgr;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Bytes go in as blue, green, red: the left half is 0, 0, 255, which is red, and the
            // right half is blue.
            const bool left = x < width / 2;
            bgr.push_back(left ? 0 : 255);
            bgr.push_back(0);
            bgr.push_back(left ? 255 : 0);
        }
    const std::string jpeg = EncodeJpeg(width, height, bgr);
    ASSERT_FALSE(jpeg.empty());
    WebImagePixels pixels;
    std::string why;
    ASSERT_TRUE(DecodeWebImage(jpeg, 0xFFFFFF, &pixels, &why)) << why;
    ASSERT_EQ(pixels.width, width);
    ASSERT_EQ(pixels.height, height);
    // Row 8, columns 4 and 28, so indices 260 and 284: the middle of each half, far from the
    // colour edge at column 16.
    const std::uint32_t redish = pixels.bgra[size_t(8 * width + 4)];
    const std::uint32_t blueish = pixels.bgra[size_t(8 * width + 28)];
    // JPEG is lossy, so the colours are only held to bounds. Red is in bits 16 to 23 and blue in
    // the lowest eight.
    EXPECT_GT((redish >> 16) & 0xFF, 200u);
    EXPECT_LT(redish & 0xFF, 60u);
    EXPECT_GT(blueish & 0xFF, 200u);
    EXPECT_LT((blueish >> 16) & 0xFF, 60u);

    // Nothing at all, a GIF cut off after eight bytes, one byte more than the limit, and bytes of
    // no picture format. The GIF's length is given because the text contains a zero byte, where a
    // plain literal would end.
    const std::string bad[] = {std::string(), std::string("GIF89a\x10\x00", 8),
                               std::string(kMaxWebImageBytes + 1, '\xFF'), std::string(4096, 'x')};
    for (const std::string& bytes : bad)
    {
        WebImagePixels none;
        std::string reason;
        EXPECT_FALSE(DecodeWebImage(bytes, 0xFFFFFF, &none, &reason)) << bytes.size();
        EXPECT_FALSE(reason.empty());
        EXPECT_TRUE(none.bgra.empty());
    }
}
}  // namespace
