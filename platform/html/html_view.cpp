/*
 * Loads a page, lays it out as boxes, and draws, scrolls and follows links in one child window.
 * Calls, link clicks, redirects and timed refreshes go through BeginNavigation, which asks the
 * hook and then starts a fetch; Refresh2 starts one directly. Results come back as a posted
 * message to OnPageResult, which shows the document and then calls the completion hooks. A result
 * is used only if it carries the current m_serial. ShowPage must run before FetchImages and
 * ScheduleRefresh, which read what it stores. Relayout makes the boxes that painting and hit tests
 * use.
 */
#include "platform/html/html_view.h"

#include <cstring>
#include <memory>
#include <utility>

#include "platform/html/common/page_text.h"
#include "platform/html/common/web_url.h"
#include "platform/html/page_fetch.h"
#include "support/ascii_text.h"
#include "support/log.h"

namespace
{
// Five hops are followed and the sixth fails. Pages count in m_redirects, each image source in a
// counter of its own.
const int kMaxRedirects = 5;
const UINT_PTR kRefreshTimer = 1;
// The code page of the narrow strings handed out as link text and of the error page's words.
const UINT kProgramCodePage = 936;
const int kPageColour = 0xFFFFFF;  // unless the page names its own
const COLORREF kRuleColour = RGB(160, 160, 160);
// Image addresses fetched per page, and the pixels they may hold together;
// further images show their alt text.
const size_t kMaxImageSources = 32;
// Counted in pixels, not bytes: four images of 1024 by 1024 fill it exactly.
const size_t kMaxPagePixels = 4 * 1024 * 1024;

// The first call only measures, the second converts. The length is passed explicitly, so no
// terminator is counted; a length of 0 would make the call fail, hence the early return.
std::wstring Widen(const std::string& text, UINT codePage)
{
    if (text.empty())
        return std::wstring();
    const int n = ::MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(size_t(n > 0 ? n : 0), L'\0');
    if (n > 0)
        ::MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), &out[0], n);
    return out;
}

std::string Narrow(const std::wstring& text, UINT codePage)
{
    if (text.empty())
        return std::string();
    // The last two arguments must stay null, since Windows refuses a default character for
    // CP_UTF8.
    const int n = ::WideCharToMultiByte(codePage, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n > 0 ? n : 0), '\0');
    if (n > 0)
        ::WideCharToMultiByte(codePage, 0, text.data(), int(text.size()), &out[0], n, nullptr, nullptr);
    return out;
}

// Compares only the start, so that "text/html; charset=gbk" still counts as "text/html".
bool IsContentType(const std::string& contentType, const char* type)
{
    return HasPrefixNoCase(contentType, type);
}

int BackgroundOf(const PageText& page)
{
    return page.background != kNoPageColour ? page.background : kPageColour;
}

// COLORREF keeps red in the lowest byte, the page's colours keep it in the highest: 0xFF8000
// becomes RGB(255, 128, 0), which is 0x0080FF.
COLORREF ColourOf(int rgb)
{
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void Fill(HDC dc, const RECT& rect, COLORREF colour)
{
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc, &rect, brush);
    ::DeleteObject(brush);
}
}

IMPLEMENT_DYNAMIC(CHtmlView, CWnd)

CHtmlView::~CHtmlView() = default;

bool CHtmlView::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    const char* cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
    if (!CreateEx(0, cls, "", style | WS_CHILD | WS_VSCROLL | WS_CLIPCHILDREN, rect, parent, id))
        return false;
    CreateFonts();
    return true;
}

// Fills the table indexed by heading, bold and underline, all derived from the GUI font. Layout
// measures with the plain fonts, and DrawPage takes the underlined ones for links.
void CHtmlView::CreateFonts()
{
    LOGFONTA font = {};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    for (int heading = 0; heading <= kMaxHeading; ++heading)
        for (int bold = 0; bold < 2; ++bold)
            for (int underline = 0; underline < 2; ++underline)
            {
                LOGFONTA f = font;
                f.lfHeight = font.lfHeight * HeadingPercent(heading) / 100;
                // A width of 0 lets GDI choose one that suits the scaled height.
                f.lfWidth = 0;
                f.lfWeight = bold ? FW_BOLD : FW_NORMAL;
                f.lfUnderline = BYTE(underline);
                m_fonts[heading][bold][underline].CreateFontIndirect(&f);
            }
}

// Starts a new redirect chain. Null strings count as empty, and the posted data is copied, so the
// caller's buffer is not needed after the return.
void CHtmlView::Navigate2(const char* url, DWORD flags, const char* targetFrame, const char* headers,
                          const void* postData, DWORD postLength)
{
    std::vector<unsigned char> post;
    if (postData && postLength > 0)
        post.assign(static_cast<const unsigned char*>(postData), static_cast<const unsigned char*>(postData) + postLength);
    m_redirects = 0;
    BeginNavigation(url ? url : "", flags, targetFrame ? targetFrame : "", headers ? headers : "", post);
}

void CHtmlView::BeginNavigation(const std::string& url, DWORD flags, const std::string& target,
                                const std::string& headers, const std::vector<unsigned char>& post)
{
    // The hook is asked before anything changes: when it cancels, the shown page keeps its refresh
    // timer, its serial and the fetches under way.
    BOOL cancel = FALSE;
    OnBeforeNavigate2(url.c_str(), flags, target.c_str(), post, headers.c_str(), &cancel);
    // Scripts never run: such an address changes nothing.
    if (cancel || !m_hWnd || HasPrefixNoCase(url, "javascript:"))
        return;
    // The shown page's refresh is given up for the page that replaces it.
    ::KillTimer(m_hWnd, kRefreshTimer);
    m_refreshUrl.clear();
    m_target = target;
    m_busy = TRUE;
    PageRequest request;
    // From here on, results of earlier requests no longer match and are dropped, images of the old
    // page included.
    request.serial = ++m_serial;
    request.url = url;
    request.headers = headers;
    request.post = post;
    WebUrlParts parts;
    // What cannot be fetched still gets a result, posted like a fetched one. The hooks for success
    // or failure thus run from the message loop, after this call has returned, and callers see one
    // order of events.
    if (url == "about:blank" || !SplitWebUrl(url, &parts))
    {
        PageResult* result = new PageResult();
        result->serial = request.serial;
        result->url = url;
        if (url == "about:blank")
            result->contentType = "text/html";
        else
            result->error = HasPrefixNoCase(url, "http:") || HasPrefixNoCase(url, "https:") ? NAVIGATE_INVALID_URL
                                                                                           : NAVIGATE_UNKNOWN_PROTOCOL;
        PostResult(result);
        return;
    }
    if (!StartPageFetch(m_hWnd, request))
    {
        PageResult* result = new PageResult();
        result->serial = request.serial;
        result->url = url;
        result->error = NAVIGATE_DOWNLOAD_FAILED;
        PostResult(result);
    }
}

// Takes ownership of result. Once posted it belongs to the message, and OnPageResult frees it; if
// posting fails, it is freed here.
void CHtmlView::PostResult(PageResult* result)
{
    if (!PostMessage(PageResultMessage(), 0, reinterpret_cast<LPARAM>(result)))
        delete result;
}

// Fetches the shown address again without asking OnBeforeNavigate2 and without the headers or
// posted data of the first request. A location that is no web address, such as "about:blank", is
// left alone.
void CHtmlView::Refresh2(int level)
{
    WebUrlParts parts;
    if (m_location.empty() || !SplitWebUrl(m_location, &parts))
        return;
    PageRequest request;
    request.serial = ++m_serial;
    request.url = m_location;
    request.reload = level == REFRESH_COMPLETELY;
    m_redirects = 0;
    m_busy = TRUE;
    if (!StartPageFetch(m_hWnd, request))
        m_busy = FALSE;
}

// A fetch under way is not broken off; the new serial makes its result stale. The refresh timer
// may still fire, but OnRefreshDue finds no address and does nothing.
void CHtmlView::Stop()
{
    ++m_serial;
    m_busy = FALSE;
    m_refreshUrl.clear();
}

void CHtmlView::OnPageResult(PageResult* raw)
{
    // Ownership is taken before the serial is compared, so that stale results are freed too.
    std::unique_ptr<PageResult> result(raw);
    if (result->serial != m_serial)
        return;
    // Images share the message and the serial with pages but do not touch m_busy, which is about
    // the page alone.
    if (result->image >= 0)
    {
        OnImageResult(result.get());
        return;
    }
    m_busy = FALSE;
    if (!result->location.empty())
    {
        if (++m_redirects <= kMaxRedirects)
        {
            // The target is relative to the address that answered, not to the page on show. The
            // next request goes out without headers or posted data, and the hook is asked again.
            const std::string next = ResolveLink(result->url, result->location);
            BeginNavigation(next.empty() ? result->location : next, NAVIGATE_REDIRECT, m_target, std::string(), {});
            return;
        }
        // With the chain used up, the redirect falls into the error branch below.
        result->error = NAVIGATE_REDIRECT_FAILED;
    }
    if (result->error)
    {
        BOOL cancel = FALSE;
        // The hook may set cancel to keep the present page on show instead of the error page.
        OnNavigateError(result->url.c_str(), m_target.c_str(), result->error, &cancel);
        if (!cancel)
            ShowErrorPage(result->url, result->error);
        return;
    }
    ShowDocument(result->url, result->contentType, result->body);
    // The address belongs to result, which lives to the end of this function, so it stays good
    // even if a hook starts another navigation. Images may still be on their way at this point.
    OnNavigateComplete2(result->url.c_str());
    OnDocumentComplete(result->url.c_str());
}

void CHtmlView::ShowDocument(const std::string& url, const std::string& contentType, const std::string& body)
{
    // The parsers read UTF-8, so the body goes from its own code page through UTF-16 to UTF-8. A
    // content type that is neither plain text nor HTML leaves the page empty.
    const std::string utf8 = Narrow(Widen(body, PageCodePage(contentType, body)), CP_UTF8);
    PageText page;
    if (IsContentType(contentType, "text/plain"))
        page = ParsePagePlainText(utf8);
    else if (contentType.empty() || IsContentType(contentType, "text/html"))
        page = ParsePageHtml(utf8);
    // A base address may itself be relative to the page. If it cannot be resolved, the uses below
    // fall back to the page's own address.
    const std::string base = page.baseHref.empty() ? url : ResolveLink(url, page.baseHref);
    m_links.clear();
    for (const PageLink& link : page.links)
    {
        // Every link gets an entry, even one that leads nowhere, because the runs refer to links
        // by index. Links within the page keep an empty href, which ClickLink ignores.
        ShownLink shown;
        if (!link.href.empty() && !IsFragmentLink(link.href))
            shown.href = ResolveLink(base.empty() ? url : base, link.href);
        shown.target = link.target;
        shown.text = CString(Narrow(Widen(link.text, CP_UTF8), kProgramCodePage));
        m_links.push_back(shown);
    }
    std::vector<std::wstring> widened;
    for (const PageRun& run : page.runs)
        widened.push_back(WidenUtf8(run.text));
    // Copied out first, since the page is moved away in the next step.
    const PageRefresh refresh = page.refresh;
    ShowPage(std::move(page), std::move(widened), url);
    FetchImages(base.empty() ? url : base);
    ScheduleRefresh(base.empty() ? url : base, refresh);
}

// Puts a document or an error page on show. widened must hold one entry per run, in the same
// order, as the layout is given both lists.
void CHtmlView::ShowPage(PageText page, std::vector<std::wstring> widened, const std::string& url)
{
    m_page = std::move(page);
    m_widened = std::move(widened);
    m_sources.clear();
    // Until FetchImages links it to a source, an image has -1, which GetImageStatus reports as
    // failed.
    m_imageSource.assign(m_page.images.size(), -1);
    m_location = url;
    m_hasDocument = TRUE;
    m_scroll = 0;
    Relayout();
}

void CHtmlView::FetchImages(const std::string& base)
{
    for (size_t i = 0; i < m_page.images.size(); ++i)
    {
        const PageImage& image = m_page.images[i];
        if (image.src.empty())
            continue;
        const std::string url = ResolveLink(base, image.src);
        // Pixels are laid onto the colour they stand on: one source per address and colour.
        const int background = image.background != kNoPageColour ? image.background : BackgroundOf(m_page);
        size_t source = 0;
        // A linear search is enough for at most kMaxImageSources entries. One picture on two
        // background colours takes two of them.
        while (source < m_sources.size() &&
               (m_sources[source].url != url || m_sources[source].background != background))
            ++source;
        if (source == m_sources.size())
        {
            if (m_sources.size() >= kMaxImageSources)
            {
                LogWrite("page image not fetched, %u images already: %s", unsigned(kMaxImageSources), url.c_str());
                // The loop goes on rather than ends, because later images may still share a source
                // that is already there.
                continue;
            }
            ImageSource added;
            added.url = url;
            added.background = background;
            m_sources.push_back(added);
            FetchImage(source);
        }
        m_imageSource[i] = int(source);
    }
}

// Starts or restarts the fetch of one source under the present serial; the index travels with the
// request and leads the result back to its entry.
void CHtmlView::FetchImage(size_t source)
{
    ImageSource& image = m_sources[source];
    WebUrlParts parts;
    PageRequest request;
    request.serial = m_serial;
    request.url = image.url;
    request.image = int(source);
    request.background = unsigned(image.background);
    // Images come from where pages do: the web, never local files.
    if (!SplitWebUrl(image.url, &parts) || !StartPageFetch(m_hWnd, request))
    {
        LogWrite("page image not fetched: %s", image.url.c_str());
        image.status = HTML_IMAGE_FAILED;
    }
}

void CHtmlView::OnImageResult(PageResult* result)
{
    if (size_t(result->image) >= m_sources.size())
        return;
    ImageSource& image = m_sources[size_t(result->image)];
    // What all sources hold is summed anew for each result, one vector element per pixel; a source
    // still waiting adds nothing.
    size_t held = 0;
    for (const ImageSource& other : m_sources)
        held += other.pixels.bgra.size();
    if (!result->location.empty() && ++image.redirects <= kMaxRedirects)
    {
        const std::string next = ResolveLink(image.url, result->location);
        // The new address replaces the old one, so that a further relative redirect is resolved
        // against the last hop.
        image.url = next.empty() ? result->location : next;
        FetchImage(size_t(result->image));
        return;
    }
    // A location that gets this far means the redirect limit was passed, which is why an empty
    // reason is logged as too many redirects.
    if (!result->location.empty() || result->error)
    {
        LogWrite("page image not shown: %s (%s)", image.url.c_str(),
                 result->why.empty() ? "too many redirects" : result->why.c_str());
        image.status = HTML_IMAGE_FAILED;
    }
    else if (held + result->pixels.bgra.size() > kMaxPagePixels)
    {
        LogWrite("page image not shown: %s (the page's images hold too many pixels)", image.url.c_str());
        image.status = HTML_IMAGE_FAILED;
    }
    else
    {
        image.pixels = std::move(result->pixels);
        image.status = HTML_IMAGE_SHOWN;
    }
    // The picture's own size is known only now and can move everything after it.
    Relayout();
}

// index counts the images of the page, not the sources; several images may share one source. An
// index out of range counts as failed.
HtmlImageStatus CHtmlView::GetImageStatus(int index) const
{
    if (index < 0 || index >= GetImageCount() || m_imageSource[size_t(index)] < 0)
        return HTML_IMAGE_FAILED;
    return m_sources[size_t(m_imageSource[size_t(index)])].status;
}

// Gives client coordinates at the present scroll position, so the rectangle may lie outside the
// window. If no box shows the image, rect is left as it was.
bool CHtmlView::GetImageRect(int index, RECT* rect) const
{
    for (const FlowBox& box : m_layout.GetBoxes())
        if (box.kind == FLOW_BOX_IMAGE && box.image == index)
        {
            *rect = RECT{box.left, box.top - m_scroll, box.right, box.bottom - m_scroll};
            return true;
        }
    return false;
}

void CHtmlView::ScheduleRefresh(const std::string& base, const PageRefresh& refresh)
{
    if (!refresh.present || !m_hWnd)
        return;
    // A refresh without an address reloads the page itself, using the location ShowPage has just
    // stored.
    m_refreshUrl = refresh.url.empty() ? m_location : ResolveLink(base, refresh.url);
    if (m_refreshUrl.empty())
        return;
    // A refresh at once is a redirect of the page and counts in its chain; a
    // later one starts a chain of its own.
    m_refreshInChain = refresh.seconds == 0;
    ::SetTimer(m_hWnd, kRefreshTimer, UINT(refresh.seconds > 0 ? refresh.seconds * 1000 : 1), nullptr);
}

void CHtmlView::OnRefreshDue()
{
    ::KillTimer(m_hWnd, kRefreshTimer);
    // A copy is needed: BeginNavigation takes the address by reference and clears m_refreshUrl
    // before it uses the address for the request.
    const std::string url = m_refreshUrl;
    m_refreshUrl.clear();
    if (url.empty())
        return;
    // Pages that send each other on at once thus end after kMaxRedirects hops, while a page that
    // reloads itself every few seconds may do so without end.
    if (!m_refreshInChain)
        m_redirects = 0;
    else if (++m_redirects > kMaxRedirects)
    {
        BOOL cancel = FALSE;
        OnNavigateError(url.c_str(), m_target.c_str(), NAVIGATE_REDIRECT_FAILED, &cancel);
        // The page that asked for the refresh stays on show, whatever the hook put into cancel.
        return;
    }
    BeginNavigation(url, NAVIGATE_REDIRECT, m_target, std::string(), {});
}

void CHtmlView::ShowErrorPage(const std::string& url, DWORD status)
{
    char code[32];
    // Small numbers are HTTP answers, others error codes: 404 gives "HTTP 404", 4096 gives
    // "0x00001000".
    wsprintfA(code, status < 1000 ? "HTTP %lu" : "0x%08lX", static_cast<unsigned long>(status));
    m_links.clear();
    PageText page;
    page.runs.resize(3);
    page.runs[0].bold = true;
    page.runs[1].kind = PAGE_RUN_PARAGRAPH;
    // One entry for each of the three runs: the bold title, an empty one for the paragraph break,
    // and the address with its code. The runs' own text stays empty.
    std::vector<std::wstring> widened = {Widen("无法显示该网页", kProgramCodePage), std::wstring(),
                                         Widen(url + " (" + code + ")", kProgramCodePage)};
    // The failed address becomes the location, so Refresh2 tries it again.
    ShowPage(std::move(page), std::move(widened), url);
}

// Rebuilds all boxes for the present client width. It is needed after each change of page, image
// or window size, as drawing and hit tests only read the boxes.
void CHtmlView::Relayout()
{
    if (!m_hWnd)
        return;
    RECT client;
    GetClientRect(&client);
    // An image not shown yet, or failed, is passed to the layout as 0 by 0.
    std::vector<SIZE> imageSizes(m_imageSource.size(), SIZE{0, 0});
    for (size_t i = 0; i < m_imageSource.size(); ++i)
        if (m_imageSource[i] >= 0 && m_sources[size_t(m_imageSource[i])].status == HTML_IMAGE_SHOWN)
        {
            const WebImagePixels& pixels = m_sources[size_t(m_imageSource[i])].pixels;
            imageSizes[i] = SIZE{pixels.width, pixels.height};
        }
    PageFonts fonts;
    for (int heading = 0; heading <= kMaxHeading; ++heading)
        for (int bold = 0; bold < 2; ++bold)
            fonts[heading][bold] = m_fonts[heading][bold][0];
    HDC dc = ::GetDC(m_hWnd);
    m_layout.Build(dc, fonts, m_page, m_widened, imageSizes, client.right);
    ::ReleaseDC(m_hWnd, dc);
    // The range is set before ScrollTo sets the position, because Windows cuts a position to the
    // range in force.
    SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE, 0, m_layout.GetHeight(), UINT(client.bottom), 0, 0};
    ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
    // The old position may lie beyond the end of a page that has become shorter; ScrollTo cuts it.
    ScrollTo(m_scroll);
    Invalidate(false);
}

void CHtmlView::ScrollTo(int position)
{
    RECT client;
    GetClientRect(&client);
    // A page 1000 high in a window of 300 scrolls to 700 at most. One 200 high gives -100, so the
    // check against 0 has to come last.
    const int most = m_layout.GetHeight() - client.bottom;
    m_scroll = position > most ? most : position;
    if (m_scroll < 0)
        m_scroll = 0;
    SCROLLINFO info = {sizeof info, SIF_POS, 0, 0, 0, m_scroll, 0};
    ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
    Invalidate(false);
}

CString CHtmlView::GetLinkText(int index) const
{
    return index >= 0 && index < GetLinkCount() ? m_links[size_t(index)].text : CString();
}

CString CHtmlView::GetLinkHref(int index) const
{
    return index >= 0 && index < GetLinkCount() ? CString(m_links[size_t(index)].href) : CString();
}

void CHtmlView::ClickLink(int index)
{
    if (index < 0 || index >= GetLinkCount() || m_links[size_t(index)].href.empty())
        return;
    // A copy, so that the strings passed on stay good even if m_links is replaced while the hook
    // runs.
    const ShownLink link = m_links[size_t(index)];
    m_redirects = 0;
    // A link to a new window ("_blank") passes the same hook with its target
    // named, and is shown here: the view opens no windows.
    BeginNavigation(link.href, NAVIGATE_LINK_CLICK, link.target, std::string(), {});
}

// The hooks do nothing by default: cancel stays FALSE, so navigations go ahead and errors bring up
// the error page.
void CHtmlView::OnBeforeNavigate2(const char*, DWORD, const char*, const std::vector<unsigned char>&, const char*,
                                  BOOL*)
{
}

void CHtmlView::OnNavigateComplete2(const char*)
{
}

void CHtmlView::OnDocumentComplete(const char*)
{
}

void CHtmlView::OnNavigateError(const char*, const char*, DWORD, BOOL*)
{
}

LRESULT CHtmlView::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    // The message number comes from a function at run time, so it is compared here and cannot be a
    // case label.
    if (msg == PageResultMessage())
    {
        OnPageResult(reinterpret_cast<PageResult*>(lp));
        return 0;
    }
    if (msg == WM_TIMER && wp == kRefreshTimer)
    {
        OnRefreshDue();
        return 0;
    }
    if (msg == WM_VSCROLL)
    {
        RECT client;
        GetClientRect(&client);
        const int line = 16;
        switch (LOWORD(wp))
        {
        case SB_LINEUP: ScrollTo(m_scroll - line); break;
        case SB_LINEDOWN: ScrollTo(m_scroll + line); break;
        case SB_PAGEUP: ScrollTo(m_scroll - client.bottom); break;
        case SB_PAGEDOWN: ScrollTo(m_scroll + client.bottom); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: ScrollTo(HIWORD(wp)); break;
        case SB_TOP: ScrollTo(0); break;
        // The full height is past the last position; ScrollTo cuts it to the end of the page.
        case SB_BOTTOM: ScrollTo(m_layout.GetHeight()); break;
        default: break;
        }
        return 0;
    }
    if (msg == WM_PRINTCLIENT)
    {
        RECT client;
        GetClientRect(&client);
        // Draws straight into the caller's device context, without the memory bitmap OnPaint uses.
        DrawPage(reinterpret_cast<HDC>(wp), client);
        return 0;
    }
    if (msg == WM_MOUSEWHEEL)
    {
        // One notch of the wheel is 48 pixels; turning it away from the user gives a positive
        // delta and moves up.
        ScrollTo(m_scroll - GET_WHEEL_DELTA_WPARAM(wp) / WHEEL_DELTA * 48);
        return 0;
    }
    return CWnd::WindowProc(msg, wp, lp);
}

void CHtmlView::OnPaint()
{
    // Constructed before the size check, so that the paint request is answered even when there is
    // nothing to draw.
    CPaintDC paint(this);
    RECT client;
    GetClientRect(&client);
    if (client.right <= 0 || client.bottom <= 0)
        return;
    HDC memory = ::CreateCompatibleDC(paint);
    // Made to match the window's context: a new memory context holds a monochrome bitmap, and one
    // made to match that would have no colours.
    HBITMAP bitmap = ::CreateCompatibleBitmap(paint, client.right, client.bottom);
    const HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
    DrawPage(memory, client);
    ::BitBlt(paint, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
}

void CHtmlView::DrawPage(HDC dc, const RECT& client)
{
    Fill(dc, client, ColourOf(BackgroundOf(m_page)));
    HBRUSH rule = ::CreateSolidBrush(kRuleColour);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetStretchBltMode(dc, HALFTONE);
    ::SetBrushOrgEx(dc, 0, 0, nullptr);
    const HGDIOBJ oldFont = ::SelectObject(dc, m_fonts[0][0][0]);
    // Boxes are painted in list order, so a fill has to stand in the list before the content that
    // lies on it.
    for (const FlowBox& box : m_layout.GetBoxes())
    {
        RECT rect = {box.left, box.top - m_scroll, box.right, box.bottom - m_scroll};
        // Boxes wholly above or below the window are skipped; those cut by an edge are drawn.
        if (rect.top >= client.bottom || rect.bottom <= 0)
            continue;
        const bool link = box.link >= 0;
        switch (box.kind)
        {
        case FLOW_BOX_TEXT:
            ::SelectObject(dc, m_fonts[box.heading][box.bold ? 1 : 0][link ? 1 : 0]);
            ::SetTextColor(dc, ColourOf(ShownTextColour(m_page, box.colour, link)));
            ::ExtTextOutW(dc, rect.left, rect.top, 0, nullptr, box.text.c_str(), UINT(box.text.size()), nullptr);
            break;
        case FLOW_BOX_IMAGE:
        {
            const HtmlImageStatus status = GetImageStatus(box.image);
            if (status == HTML_IMAGE_SHOWN)
            {
                // The shown status guarantees a source index of 0 or more, so it needs no check
                // here.
                const WebImagePixels& pixels = m_sources[size_t(m_imageSource[size_t(box.image)])].pixels;
                BITMAPINFO info = {};
                info.bmiHeader.biSize = sizeof info.bmiHeader;
                info.bmiHeader.biWidth = pixels.width;
                // A negative height tells GDI that the rows run top-down, as they are stored.
                info.bmiHeader.biHeight = -pixels.height;
                info.bmiHeader.biPlanes = 1;
                info.bmiHeader.biBitCount = 32;
                info.bmiHeader.biCompression = BI_RGB;
                ::StretchDIBits(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 0, 0,
                                pixels.width, pixels.height, pixels.bgra.data(), &info, DIB_RGB_COLORS, SRCCOPY);
            }
            else if (status == HTML_IMAGE_FAILED && !box.text.empty())
            {
                ::SelectObject(dc, m_fonts[0][0][link ? 1 : 0]);
                ::SetTextColor(dc, ColourOf(ShownTextColour(m_page, box.colour, link)));
                ::ExtTextOutW(dc, rect.left, rect.top, ETO_CLIPPED, &rect, box.text.c_str(), UINT(box.text.size()),
                              nullptr);
            }
            break;
        }
        case FLOW_BOX_RULE: ::FillRect(dc, &rect, rule); break;
        case FLOW_BOX_FRAME: ::FrameRect(dc, &rect, rule); break;
        case FLOW_BOX_FILL: Fill(dc, rect, ColourOf(box.colour)); break;
        }
    }
    ::SelectObject(dc, oldFont);
    ::DeleteObject(rule);
}

BOOL CHtmlView::OnEraseBkgnd(CDC*)
{
    // OnPaint covers the whole client area from its bitmap, so erasing first would only flicker.
    return TRUE;
}

BOOL CHtmlView::OnSize(UINT type, int cx, int cy)
{
    const BOOL result = CWnd::OnSize(type, cx, cy);
    // A minimised window reports 0 by 0; the old layout and scroll position are kept for its
    // return.
    if (cx > 0 && cy > 0)
        Relayout();
    return result;
}

int CHtmlView::LinkAtClient(POINT point) const
{
    // Boxes are in page coordinates: y 20 in a page scrolled by 300 is looked up at 320.
    point.y += m_scroll;
    return m_layout.LinkAt(point);
}

BOOL CHtmlView::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    POINT point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    // The hit test keeps the hand off the scroll bar. Returning TRUE stops the default handling,
    // which would set the arrow again.
    if (hitTest == HTCLIENT && LinkAtClient(point) >= 0)
    {
        ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
        return TRUE;
    }
    return CWnd::OnSetCursor(wnd, hitTest, message);
}

void CHtmlView::OnLButtonUp(UINT flags, CPoint point)
{
    // Off any link the index is negative, and ClickLink ignores it.
    ClickLink(LinkAtClient(POINT{point.x, point.y}));
}

void CHtmlView::OnDestroy()
{
    // Pages still on their way are dropped when they arrive.
    ++m_serial;
    CWnd::OnDestroy();
}
