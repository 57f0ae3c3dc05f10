#pragma once
// CHtmlView: our own small HTML view, a child window that fetches a page over
// WinINet and shows its text, images, links and simple tables; it never runs
// a script. Every
// navigation (a call, a click, a redirect) passes OnBeforeNavigate2 first,
// where an owner may cancel it. See README.md for what it renders.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/html/common/page_text.h"
#include "platform/html/common/web_image.h"
#include "platform/html/page_layout.h"
#include "platform/mfc/gdi_object.h"
#include "platform/mfc/wnd.h"

// Flags the view adds to a navigation it starts by itself, so that the
// before-navigate hook can tell a person's click on a link of the shown page
// from a server's redirect or a page's refresh.
constexpr DWORD NAVIGATE_LINK_CLICK = 0x10000000;
constexpr DWORD NAVIGATE_REDIRECT = 0x20000000;

// Refresh2 levels.
constexpr int REFRESH_NORMAL = 0;
constexpr int REFRESH_COMPLETELY = 3;

// How far an image of the shown page has come.
enum HtmlImageStatus
{
    HTML_IMAGE_PENDING,
    HTML_IMAGE_SHOWN,
    HTML_IMAGE_FAILED,  // not fetched, too large or not decodable: its alt text stands in
};

class CHtmlView : public CWnd
{
    DECLARE_DYNAMIC(CHtmlView)

public:
    CHtmlView() = default;
    ~CHtmlView() override;

    // A child window (WS_CHILD is added) with a vertical scroll bar.
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Starts a navigation; the page arrives later (OnDocumentComplete) or fails
    // (OnNavigateError). postData of postLength bytes makes it a POST.
    void Navigate2(const char* url, DWORD flags = 0, const char* targetFrame = nullptr,
                   const char* headers = nullptr, const void* postData = nullptr, DWORD postLength = 0);
    // Loads the shown page again; REFRESH_COMPLETELY goes past every cache.
    void Refresh2(int level);
    // Drops the navigation under way.
    void Stop();

    CString GetLocationURL() const { return CString(m_location); }
    BOOL GetBusy() const { return m_busy; }
    BOOL HasDocument() const { return m_hasDocument; }

    // The shown document's links, in page order: the text in the program's
    // code page and the address resolved against the page.
    int GetLinkCount() const { return int(m_links.size()); }
    CString GetLinkText(int index) const;
    CString GetLinkHref(int index) const;
    // Follows a link as a click does (NAVIGATE_LINK_CLICK); links within the
    // page do nothing.
    void ClickLink(int index);

    // The shown document's images (<img> elements), in page order.
    int GetImageCount() const { return int(m_imageSource.size()); }
    HtmlImageStatus GetImageStatus(int index) const;
    // Where the image is drawn, in client coordinates; false when it takes no
    // room (its alt text stands in).
    bool GetImageRect(int index, RECT* rect) const;

protected:
    virtual void OnBeforeNavigate2(const char* url, DWORD flags, const char* targetFrame,
                                   const std::vector<unsigned char>& postData, const char* headers, BOOL* cancel);
    virtual void OnNavigateComplete2(const char* url);
    virtual void OnDocumentComplete(const char* url);
    // cancel stays FALSE unless set: the view then shows its own error page.
    virtual void OnNavigateError(const char* url, const char* targetFrame, DWORD status, BOOL* cancel);

    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    BOOL OnSize(UINT type, int cx, int cy) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnDestroy() override;

private:
    struct ShownLink
    {
        std::string href;  // empty: a link within the page or without address
        std::string target;
        CString text;
    };

    struct ImageSource
    {
        std::string url;
        int background = 0;  // 0xRRGGBB its pixels are laid onto
        HtmlImageStatus status = HTML_IMAGE_PENDING;
        WebImagePixels pixels;
        int redirects = 0;
    };

    void BeginNavigation(const std::string& url, DWORD flags, const std::string& target, const std::string& headers,
                         const std::vector<unsigned char>& post);
    void PostResult(struct PageResult* result);
    void OnPageResult(struct PageResult* result);
    void ShowDocument(const std::string& url, const std::string& contentType, const std::string& body);
    void ShowErrorPage(const std::string& url, DWORD status);
    void ShowPage(PageText page, std::vector<std::wstring> widened, const std::string& url);
    void FetchImages(const std::string& base);
    void FetchImage(size_t source);
    void OnImageResult(struct PageResult* result);
    void DrawPage(HDC dc, const RECT& client);
    void ScheduleRefresh(const std::string& base, const PageRefresh& refresh);
    void OnRefreshDue();
    void CreateFonts();
    void Relayout();
    void ScrollTo(int position);
    int LinkAtClient(POINT point) const;

    unsigned m_serial = 0;
    int m_redirects = 0;
    std::string m_refreshUrl;  // the page's refresh while its timer runs
    bool m_refreshInChain = false;
    BOOL m_busy = FALSE;
    BOOL m_hasDocument = FALSE;
    std::string m_location;
    std::string m_target;
    PageText m_page;
    std::vector<std::wstring> m_widened;  // m_page's run texts
    std::vector<ShownLink> m_links;
    std::vector<ImageSource> m_sources;  // one per image address of the page
    std::vector<int> m_imageSource;      // per page image: its source, or -1
    CPageLayout m_layout;
    int m_scroll = 0;
    CFont m_fonts[kMaxHeading + 1][2][2];  // [heading level, 0 for plain text][bold][underlined]
};
