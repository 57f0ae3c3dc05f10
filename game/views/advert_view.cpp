// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "game/views/advert_view.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "framework/app/game_frame_wnd.h"
#include "game/common/score_board_scores.h"
#include "game/views/advert_view_ids.h"

// Shows a web page or the score board under a tab strip, with m_tabs deciding which. Handlers
// change that state and invalidate; the next OnDraw then lays the web control over the area or
// moves it away and paints the board. Names and scores are fetched again for each painted board,
// so the view keeps no copy that could go stale. Page addresses arrive as messages whose wParam
// owns a heap string, freed by the handler that receives it. The strip and the web control get
// their windows in OnInitialUpdate, so their handles are tested before use elsewhere.
IMPLEMENT_DYNCREATE(CAdHistoryView, CGameFormView)

namespace
{
const int kBoardFontHeight = 18;

// "分" and the numbers, black on the picture.
const char kUnit[] = "分";

// Measures with the font selected into dc at that moment, so the drawing font must be selected
// first.
int TextWidth(HDC dc, const std::string& text)
{
    SIZE size = {};
    ::GetTextExtentPoint32A(dc, text.c_str(), int(text.size()), &size);
    return size.cx;
}

std::string Number(int32_t value)
{
    // The longest value, -2147483648, takes 11 characters and the terminator, so 16 bytes hold any
    // int32_t.
    char text[16];
    std::snprintf(text, sizeof text, "%d", int(value));
    return text;
}

void DrawText(HDC dc, int x, int y, const std::string& text)
{
    ::TextOutA(dc, x, y, text.c_str(), int(text.size()));
}
}

CAdHistoryView::CAdHistoryView() : CGameFormView(IDD_ADVERT_VIEW)
{
}

void CAdHistoryView::OnInitialUpdate()
{
    CGameFormView::OnInitialUpdate();
    m_web.CreateInPlaceOf(IDC_ADVERT_PAGE, this);
    if (m_strip.SubclassDlgItem(IDC_ADVERT_TABS, this))
    {
        m_strip.LoadSkin();
        m_strip.InsertItem(ADVERT_TAB_PAGE, "Brelvo", 4);
        m_strip.InsertItem(ADVERT_TAB_BOARD, "战绩榜", 5);
        m_strip.SetCurSel(m_tabs.Default());
        m_strip.ModifyStyle(0, TAB_STYLE_TOP | TAB_STYLE_AUTO_HIDE_BUTTONS);
    }
    // Face and character set come from the stock GUI font; only height and weight are replaced.
    LOGFONTA font = {};
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    font.lfHeight = kBoardFontHeight;
    font.lfWeight = FW_NORMAL;
    // Frees a font from an earlier call, so that the object is empty when the new one is created.
    m_boardFont.DeleteObject();
    m_boardFont.CreateFontIndirect(&font);
}

BOOL CAdHistoryView::OnSize(UINT type, int cx, int cy)
{
    const BOOL changed = CGameFormView::OnSize(type, cx, cy);
    // WM_SIZE can arrive before OnInitialUpdate has attached the strip.
    if (m_strip.m_hWnd)
    {
        RECT strip;
        m_strip.GetWindowRect(&strip);
        m_strip.MoveWindow(0, 0, cx, strip.bottom - strip.top);
    }
    CWnd::Invalidate();
    return changed;
}

// In a pane lower than the strip the result is inverted: a client height of 20 under a strip of 25
// gives top 25 and bottom 20. DrawBoard gets h = -5 and draws nothing.
RECT CAdHistoryView::BoardArea()
{
    RECT area;
    GetClientRect(&area);
    if (m_strip.m_hWnd)
    {
        RECT strip;
        m_strip.GetWindowRect(&strip);
        area.top += strip.bottom - strip.top;
    }
    return area;
}

void CAdHistoryView::PlaceWebControl(const RECT& place)
{
    if (!m_web.m_hWnd)
        return;
    RECT now;
    m_web.GetWindowRect(&now);
    // A child window is moved in its parent's client coordinates, so the screen rectangle is
    // converted before the comparison.
    ScreenToClient(&now);
    // Moving it only when it moves keeps a paint from asking for another.
    if (!::EqualRect(&now, &place))
        m_web.MoveWindow(place);
}

// The web control is placed here, so a change of tab or size only has to invalidate the view.
void CAdHistoryView::OnDraw(CDC* dc)
{
    const RECT area = BoardArea();
    if (m_tabs.Shown() == ADVERT_TAB_PAGE)
    {
        CGameFormView::OnDraw(dc);
        PlaceWebControl(area);
        return;
    }
    // Width and height come to 0 at a point outside the client area: the control covers none of
    // the board but stays alive with its page.
    PlaceWebControl(RECT{-1, -1, -1, -1});
    DrawBoard(dc, area);
}

// Without an application or a game state the list is empty, and the board is painted as the bare
// picture.
std::vector<ScoreBoardRow> CAdHistoryView::GetBoardRows()
{
    CGameApp* app = GetApp();
    if (!app || !m_gameState)
        return {};
    std::string names[SCORE_BOARD_CHAIRS];
    for (int chair = 0; chair < SCORE_BOARD_CHAIRS; ++chair)
        names[chair] = app->GetChairUserName(chair).str();
    int32_t deltas[SCORE_BOARD_CHAIRS] = {};
    int32_t totals[SCORE_BOARD_CHAIRS] = {};
    GetScoreBoardScores(*m_gameState, deltas, totals);
    return PackScoreBoardRows(names, deltas, totals);
}

void CAdHistoryView::DrawBoard(CDC* dc, const RECT& area)
{
    const int w = area.right - area.left;
    const int h = area.bottom - area.top;
    // Loaded afresh for each paint, because one branch below writes its text into the picture; a
    // kept bitmap would collect the texts of earlier paints.
    HBITMAP picture = static_cast<HBITMAP>(
        ::LoadImageA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDB_SCORE_BOARD), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    BITMAP info = {};
    // The picture is tested before GetObjectA fills info, and the sizes are tested before they
    // serve as divisors. Nothing but the picture exists yet, so it is all that an early return has
    // to free.
    if (w <= 0 || h <= 0 || !picture || !::GetObjectA(picture, sizeof info, &info) || info.bmWidth <= 0 ||
        info.bmHeight == 0)
    {
        if (picture)
            ::DeleteObject(picture);
        return;
    }
    const int bw = info.bmWidth;
    // A negative source height would make StretchBlt mirror the picture.
    const int bh = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    const std::vector<ScoreBoardRow> rows = GetBoardRows();
    HDC pictureDc = ::CreateCompatibleDC(*dc);
    const HGDIOBJ oldPicture = ::SelectObject(pictureDc, picture);
    // Everything is put together in a memory bitmap of the area, then copied.
    HDC memory = ::CreateCompatibleDC(*dc);
    HBITMAP canvas = ::CreateCompatibleBitmap(*dc, w, h);
    // The previous bitmap is kept to be selected back at the end, since a bitmap still selected
    // into a device context cannot be deleted.
    const HGDIOBJ oldCanvas = ::SelectObject(memory, canvas);
    ::SetStretchBltMode(memory, HALFTONE);
    ::SetBrushOrgEx(memory, 0, 0, nullptr);
    // A 300 x 100 picture in a 200 x 100 area compares 3 with 2, so the text is drawn first and
    // shrinks with the picture. In a 400 x 100 area, 3 is not above 4, and the text is drawn after
    // stretching in a scaled font.
    if (double(bw) / bh > double(w) / h)
    {
        // The picture is relatively wider: the text goes into the picture.
        ::SetBkMode(pictureDc, TRANSPARENT);
        ::SetTextColor(pictureDc, RGB(0, 0, 0));
        const HGDIOBJ oldFont = ::SelectObject(pictureDc, m_boardFont);
        // Multiplied before dividing: w / bw alone would be 0 in an area narrower than the
        // picture.
        const int widest = SCORE_BOARD_NAME_WIDTH_PICTURE * w / bw;
        for (const ScoreBoardRow& row : rows)
        {
            // Each shorter try starts from the full name, not from the text already cut. The
            // result of the last try is drawn without another measurement.
            std::string name = EllipsizeText(row.name, 10);
            if (TextWidth(pictureDc, name) > widest)
                name = EllipsizeText(row.name, 8);
            if (TextWidth(pictureDc, name) > widest)
                name = EllipsizeText(row.name, 7);
            const std::string delta = Number(row.lastDelta);
            const std::string total = Number(row.total);
            DrawText(pictureDc, SCORE_BOARD_NAME_X, row.y, name);
            DrawText(pictureDc, SCORE_BOARD_FIRST_UNIT_X, row.y, kUnit);
            DrawText(pictureDc, SCORE_BOARD_DELTA_CENTRE_PICTURE - TextWidth(pictureDc, delta) / 2, row.y, delta);
            DrawText(pictureDc, SCORE_BOARD_SECOND_UNIT_X, row.y, kUnit);
            DrawText(pictureDc, SCORE_BOARD_TOTAL_CENTRE_PICTURE - TextWidth(pictureDc, total) / 2, row.y, total);
        }
        ::SelectObject(pictureDc, oldFont);
        ::StretchBlt(memory, 0, 0, w, h, pictureDc, 0, 0, bw, bh, SRCCOPY);
    }
    else
    {
        ::StretchBlt(memory, 0, 0, w, h, pictureDc, 0, 0, bw, bh, SRCCOPY);
        const double rx = double(w) / bw;
        const double ry = double(h) / bh;
        LOGFONTA font = {};
        m_boardFont.GetLogFont(&font);
        // At 1.5 times the picture's height, 18 becomes 27.
        font.lfHeight = int(font.lfHeight * ry);
        CFont scaled;
        scaled.CreateFontIndirect(&font);
        ::SetBkMode(memory, TRANSPARENT);
        ::SetTextColor(memory, RGB(0, 0, 0));
        const HGDIOBJ oldFont = ::SelectObject(memory, scaled);
        for (const ScoreBoardRow& row : rows)
        {
            std::string name = row.name;
            // The emptiness test comes first: it ends the loop when nothing fits and keeps size()
            // - 1 from wrapping round.
            while (!name.empty() && TextWidth(memory, name) > SCORE_BOARD_NAME_WIDTH_VIEW * rx)
                name = name.substr(0, GbkPrefixLength(name, name.size() - 1));
            const std::string delta = Number(row.lastDelta);
            const std::string total = Number(row.total);
            const int y = int(row.y * ry);
            DrawText(memory, int(SCORE_BOARD_NAME_X * rx), y, name);
            DrawText(memory, int(SCORE_BOARD_FIRST_UNIT_X * rx), y, kUnit);
            DrawText(memory, int((SCORE_BOARD_DELTA_CENTRE_VIEW - TextWidth(memory, delta) / 2) * rx), y, delta);
            DrawText(memory, int(SCORE_BOARD_SECOND_UNIT_X * rx), y, kUnit);
            DrawText(memory, int((SCORE_BOARD_TOTAL_CENTRE_VIEW - TextWidth(memory, total) / 2) * rx), y, total);
        }
        ::SelectObject(memory, oldFont);
    }
    ::BitBlt(*dc, area.left, area.top, w, h, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, oldCanvas);
    ::DeleteObject(canvas);
    ::DeleteDC(memory);
    ::SelectObject(pictureDc, oldPicture);
    ::DeleteDC(pictureDc);
    ::DeleteObject(picture);
}

// The web control calls this with the board's tab when a page fails to load. The strip's selection
// is set here as well, to match m_tabs.
void CAdHistoryView::ShowScoreBoard(int tab)
{
    m_tabs.ShowAsDefault(tab);
    if (m_strip.m_hWnd)
        m_strip.SetCurSel(tab);
    CWnd::Invalidate();
}

void CAdHistoryView::OnTabChanged(int index)
{
    if (index != ADVERT_TAB_PAGE && index != ADVERT_TAB_BOARD)
        return;
    const bool fallBack = m_tabs.Pick(index);
    CWnd::Invalidate();
    // Setting a timer under an id that is already running restarts it, so another pick begins a
    // full wait again.
    if (fallBack)
        SetTimer(ADVERT_FALLBACK_TIMER, ADVERT_FALLBACK_MS);
}

void CAdHistoryView::OnTimer(UINT_PTR id)
{
    if (id != ADVERT_FALLBACK_TIMER)
        return;
    // A window timer repeats until killed; stopping it first makes each wait a single shot,
    // renewed only by ADVERT_TIMER_AGAIN.
    KillTimer(ADVERT_FALLBACK_TIMER);
    POINT cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    RECT client;
    GetClientRect(&client);
    switch (m_tabs.OnTimer(::PtInRect(&client, cursor) != 0))
    {
    case ADVERT_TIMER_AGAIN:
        SetTimer(ADVERT_FALLBACK_TIMER, ADVERT_FALLBACK_MS);
        break;
    case ADVERT_TIMER_SWITCH:
        if (m_strip.m_hWnd)
            m_strip.SetCurSel(m_tabs.Shown());
        CWnd::Invalidate();
        break;
    case ADVERT_TIMER_DONE:
        break;
    }
}

BOOL CAdHistoryView::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lp);
    // Only after sender and code match may lp be read as a TabNotifyRecord.
    if (LOWORD(wp) == IDC_ADVERT_TABS && header && int(header->code) == TAB_NOTIFY_SELCHANGE)
    {
        OnTabChanged(reinterpret_cast<const TabNotifyRecord*>(lp)->item);
        *result = 0;
        return TRUE;
    }
    return CGameFormView::OnNotify(wp, lp, result);
}

// For both messages wParam must be null or come from new[], as the handlers release it with
// delete[].
LRESULT CAdHistoryView::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_TABLE_ENTERED)
    {
        OnNavigateUrl(reinterpret_cast<char*>(wp));
        return 0;
    }
    if (msg == WM_ADVERT_URL)
    {
        OnAdvertUrl(reinterpret_cast<char*>(wp));
        return 0;
    }
    return CGameFormView::WindowProc(msg, wp, lp);
}

void CAdHistoryView::OnNavigateUrl(char* address)
{
    // Taken over before any test, so the string is freed even when there is no web control to
    // navigate.
    std::unique_ptr<char[]> owned(address);
    m_tabs.PageIsDefault();
    if (address && m_web.m_hWnd)
        m_web.Navigate(address);
    CWnd::Invalidate();
}

// Unlike OnNavigateUrl, this leaves the tabs alone: while the board shows, the new page loads out
// of sight.
void CAdHistoryView::OnAdvertUrl(char* address)
{
    std::unique_ptr<char[]> owned(address);
    if (address && m_web.m_hWnd)
        m_web.Navigate(address);
}

// The message is handled after this call has returned, when the caller's string may be gone, hence
// the copy.
void CAdHistoryView::PostAdvertUrl(const char* url)
{
    if (!url || !m_hWnd)
        return;
    const size_t n = std::strlen(url) + 1;
    char* copy = new char[n];
    std::memcpy(copy, url, n);
    // Ownership passes to the message only if posting succeeds; otherwise the copy is freed here.
    if (!PostMessage(WM_ADVERT_URL, reinterpret_cast<WPARAM>(copy), 0))
        delete[] copy;
}

void CAdHistoryView::ReloadPage()
{
    if (m_web.m_hWnd)
        m_web.Refresh2(REFRESH_COMPLETELY);
}

// The record only decides whether to repaint; the scores themselves are read from the game state
// during the paint.
void CAdHistoryView::RefreshOnResult(const unsigned char* record, int size)
{
    if (IsGameOverResult(record, size))
        CWnd::Invalidate();
}
