/*
 * Holds the tabs, changes them on request and reports to the parent. Items and the geometry in
 * m_strip share one index, so an insertion, a move or a change of font, style or size runs
 * RecalcLayout, which measures the texts, has the strip laid out and rebuilds a region for each
 * tab. Painting, hit tests and Notify read that result and do not compute it, so the layout has to
 * be current before they run. The selection is stored twice, as a flag in the item and as
 * m_strip.selected, and both must change together.
 */
#include "game/controls/skin_tab_ctrl.h"

#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/mfc/frame_wnd.h"
#include "platform/skin/skin_api.h"
#include "support/log.h"

const char* const CCustomTabCtrl::CLASS_NAME = "CCustomTabCtrl";

namespace
{
// Signed client or screen coordinates of a mouse message.
int PointX(LPARAM lp)
{
    // The cast to short keeps the sign: a low word of 0xFFFB gives -5, not 65531.
    return static_cast<short>(LOWORD(lp));
}

int PointY(LPARAM lp)
{
    return static_cast<short>(HIWORD(lp));
}


// Six 8 x 7 glyphs side by side, bit 0 = ink: first, prev, next, last, close, block.
const unsigned char GLYPH_BITS[42] = {
    0xbd, 0xfb, 0xdf, 0xbd, 0x3c, 0x00, 0xb9, 0xf3, 0xcf, 0x9d, 0x99, 0x00, 0xb1, 0xe3,
    0xc7, 0x8d, 0xc3, 0x00, 0xa3, 0xc7, 0xe3, 0xc5, 0xe7, 0x00, 0xb1, 0xe3, 0xc7, 0x8d,
    0xc3, 0x00, 0xb9, 0xf3, 0xcf, 0x9d, 0x99, 0x00, 0xbd, 0xfb, 0xdf, 0xbd, 0x3c, 0x00,
};

void RegisterTabClass()
{
    WNDCLASSA wc = {};
    // Each control's constructor comes through here, so a class that is already registered is left
    // alone.
    if (::GetClassInfoA(::GetModuleHandleA(nullptr), CCustomTabCtrl::CLASS_NAME, &wc))
        return;
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    // By itself the class has only default behaviour; the tab strip's own begins when a
    // CCustomTabCtrl is attached to the window.
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = CCustomTabCtrl::CLASS_NAME;
    if (!::RegisterClassA(&wc) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("tab control class not registered");
}

}  // namespace

CCustomTabCtrl::CCustomTabCtrl()
{
    // Windows must know the class before a dialog template can name it, so the control object has
    // to exist before its dialog is created.
    RegisterTabClass();
    for (COLORREF& c : m_glyphColours)
        c = ::GetSysColor(COLOR_BTNTEXT);
    m_glyphs.CreateBitmap(48, 7, 1, 1, GLYPH_BITS);
    SetControlFont(nullptr, false);
}

CCustomTabCtrl::~CCustomTabCtrl()
{
    // Done while the members and overrides still exist, as destroying the window can send messages
    // that use them.
    DestroyWindow();
}

bool CCustomTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CWnd::CreateEx(0, CLASS_NAME, nullptr, style | WS_CHILD, rect, parent, id))
        return false;
    Attached();
    return true;
}

bool CCustomTabCtrl::SubclassDlgItem(UINT id, CWnd* parent)
{
    if (!CWnd::SubclassDlgItem(id, parent))
        return false;
    Attached();
    return true;
}

void CCustomTabCtrl::Attached()
{
    // The base version is named on purpose: this class's ModifyStyle would also touch highlights
    // and repaint.
    CWnd::ModifyStyle(0, WS_CLIPCHILDREN);
    // Tabs inserted before there was a window were laid out for a 0 x 0 client; this gives them
    // the real size.
    RecalcLayout(TAB_LAYOUT_FIT);
}

void CCustomTabCtrl::SetControlFont(const LOGFONTA* font, bool redraw)
{
    LOGFONTA lf = {};
    m_font.DeleteObject();
    m_boldFont.DeleteObject();
    // The condition itself creates the normal font. A null or unusable description falls back to
    // the GUI font, and either way lf ends up describing the font in use, so the bold one matches
    // it.
    if (font == nullptr || !m_font.CreateFontIndirect(font))
    {
        ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
        m_font.CreateFontIndirect(&lf);
    }
    else
    {
        lf = *font;
    }
    lf.lfWeight = FW_BOLD;
    m_boldFont.CreateFontIndirect(&lf);
    if (redraw && m_hWnd)
    {
        RecalcLayout(TAB_LAYOUT_FIT);
        Invalidate(false);
    }
}

void CCustomTabCtrl::LoadSkin()
{
    // The old bitmaps go first because Attach puts new handles in their place. With a null handle
    // StretchPart draws nothing and the plain fill shows.
    m_background.DeleteObject();
    m_line.DeleteObject();
    m_background.Attach(skinppGetBitmapRes("Table2BK"));
    m_line.Attach(skinppGetBitmapRes("Line"));
    if (m_hWnd)
        Invalidate(false);
}

int CCustomTabCtrl::InsertItem(int index, const char* text, int32_t data)
{
    // An index equal to the count is allowed and appends.
    if (index < 0 || index > GetItemCount())
        return TAB_ERR_INDEX_OUT_OF_RANGE;
    if (text == nullptr)
        text = "";
    // The limit is in bytes: 29 and the terminating zero fit the 32-byte text of TabNotifyRecord,
    // so names reach the parent uncut.
    if (std::strlen(text) > TAB_TEXT_MAX)
        return TAB_ERR_TEXT_TOO_LONG;
    try
    {
        auto item = std::make_unique<CCustomTabCtrlItem>();
        item->text = text;
        item->data = data;
        m_items.insert(m_items.begin() + index, std::move(item));
    }
    catch (const std::bad_alloc&)
    {
        return TAB_ERR_OUT_OF_MEMORY;
    }
    // The selection stays with its tab: if tab 2 is selected, inserting at 0, 1 or 2 makes it 3,
    // while inserting at 3 leaves it. A negative selection stays as it is.
    if (m_strip.selected >= index)
        ++m_strip.selected;
    RecalcLayout(TAB_LAYOUT_FIT);
    if (m_hWnd)
        Invalidate(false);
    return index;
}

int CCustomTabCtrl::SetItemData(int index, int32_t data)
{
    if (index < 0 || index >= GetItemCount())
        return TAB_ERR_INDEX_OUT_OF_RANGE;
    m_items[size_t(index)]->data = data;
    return 0;
}

// Selects without telling the parent; a mouse click goes through SelectTab, which does. Highlights
// are left alone.
int CCustomTabCtrl::SetCurSel(int index)
{
    if (index < 0 || index >= GetItemCount())
        return TAB_ERR_INDEX_OUT_OF_RANGE;
    for (auto& item : m_items)
        item->selected = false;
    m_items[size_t(index)]->selected = true;
    m_strip.selected = index;
    // The scroll position is set to the selected tab before the layout runs.
    m_strip.scroll = index;
    RecalcLayout(TAB_LAYOUT_FIT);
    if (m_hWnd)
        Invalidate(false);
    return 0;
}

int CCustomTabCtrl::HighlightItem(int index, bool notify, bool toggle)
{
    if (!(GetStyle() & TAB_STYLE_MULTI_HIGHLIGHT))
        return TAB_ERR_NO_MULTI_HIGHLIGHT;
    if (index < 0 || index >= GetItemCount())
        return TAB_ERR_INDEX_OUT_OF_RANGE;
    CCustomTabCtrlItem& item = *m_items[size_t(index)];
    // Without toggle an item can only be lit, not cleared; one that is lit already causes no
    // message and no repaint.
    const bool now = toggle ? !item.highlighted : true;
    if (now != item.highlighted)
    {
        item.highlighted = now;
        if (notify)
            Notify(TAB_NOTIFY_HIGHLIGHTCHANGE, index, CPoint(0, 0));
        Invalidate(false);
    }
    return 0;
}

int CCustomTabCtrl::MoveItem(int from, int to, bool notify)
{
    const int count = GetItemCount();
    // The target is a gap between tabs, not a tab: gap 0 lies before the first and gap count after
    // the last.
    if (from < 0 || from >= count || to < 0 || to > count)
        return TAB_ERR_INDEX_OUT_OF_RANGE;
    // Both gaps next to the tab leave it where it is, so the selection is not changed and nothing
    // is sent.
    if (to == from || to == from + 1)
        return from;
    std::unique_ptr<CCustomTabCtrlItem> item = std::move(m_items[size_t(from)]);
    m_items.erase(m_items.begin() + from);
    // Erasing shifts the later tabs down by one: moving tab 1 to gap 4 puts it at index 3, moving
    // tab 3 to gap 1 puts it at 1.
    const int place = to > from ? to - 1 : to;
    m_items.insert(m_items.begin() + place, std::move(item));
    for (auto& each : m_items)
        each->selected = false;
    m_items[size_t(place)]->selected = true;
    m_strip.selected = place;
    RecalcLayout(TAB_LAYOUT_SHOW, place);
    Invalidate(false);
    if (notify)
        Notify(TAB_NOTIFY_MOVED, place, CPoint(0, 0));
    return place;
}

int CCustomTabCtrl::CopyItem(int index, int to, bool notify)
{
    const int count = GetItemCount();
    if (index < 0 || index >= count || to < 0 || to > count)
        return TAB_ERR_INDEX_OUT_OF_RANGE;
    std::vector<std::string> names;
    for (const auto& item : m_items)
        names.push_back(item->text);
    const std::string name = CopyItemName(m_items[size_t(index)]->text, names);
    // The source is read before the insertion; afterwards it may sit one place further on, so
    // index is not used again.
    const int copy = InsertItem(to, name.c_str(), m_items[size_t(index)]->data);
    // Lack of memory is reported to the parent even when notify is false. Other errors, such as a
    // copy's name over the length limit, are only returned.
    if (copy == TAB_ERR_OUT_OF_MEMORY)
    {
        Notify(TAB_NOTIFY_OUT_OF_MEMORY, -1, CPoint(0, 0));
        return copy;
    }
    if (copy < 0)
        return copy;
    // InsertItem has already shifted the old selection; the copy now replaces it in both places.
    for (auto& each : m_items)
        each->selected = false;
    m_items[size_t(copy)]->selected = true;
    m_strip.selected = copy;
    RecalcLayout(TAB_LAYOUT_SHOW, copy);
    Invalidate(false);
    if (notify)
        Notify(TAB_NOTIFY_COPIED, copy, CPoint(0, 0));
    return copy;
}

bool CCustomTabCtrl::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags)
{
    // Highlights belong to the multi-highlight style: removing it clears them all, adding it
    // starts with the selected tab lit.
    if (remove & TAB_STYLE_MULTI_HIGHLIGHT)
    {
        for (auto& item : m_items)
            item->highlighted = false;
    }
    if ((add & TAB_STYLE_MULTI_HIGHLIGHT) && m_strip.selected >= 0)
        m_items[size_t(m_strip.selected)]->highlighted = true;
    const bool changed = CWnd::ModifyStyle(remove, add, swpFlags);
    RecalcLayout(TAB_LAYOUT_FIT);
    Invalidate(false);
    return changed;
}

void CCustomTabCtrl::MeasureTexts()
{
    // Sized to the items and zeroed, so a tab with an empty text keeps width 0.
    m_strip.textWidths.assign(m_items.size(), 0);
    // With no window yet, a null handle gives the screen's context, so measuring works before
    // creation.
    HDC screen = ::GetDC(m_hWnd);
    // All texts are measured in bold, the wider case, so a tab need not change its width when it
    // is selected or highlighted.
    HGDIOBJ old = ::SelectObject(screen, m_boldFont.m_hObject);
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        const std::string& text = m_items[i]->text;
        if (text.empty())
            continue;
        RECT r = {0, 0, 0, 0};
        ::DrawTextA(screen, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_CALCRECT);
        m_strip.textWidths[i] = r.right - r.left;
    }
    ::SelectObject(screen, old);
    ::ReleaseDC(m_hWnd, screen);
}

void CCustomTabCtrl::RecalcLayout(int command, int index)
{
    RECT client = {0, 0, 0, 0};
    if (m_hWnd)
        GetClientRect(&client);
    // The low 16 bits are the control's own styles; the general window styles above them are
    // masked off.
    m_strip.style = m_hWnd ? GetStyle() & 0xFFFF : 0;
    m_strip.width = client.right;
    m_strip.height = client.bottom;
    // Style, size and text widths are inputs of the layout call below, and the regions are cut
    // from its output, so this order matters.
    MeasureTexts();
    ::RecalcLayout(&m_strip, command, index);
    RebuildRegions();
}

void CCustomTabCtrl::RebuildRegions()
{
    const bool top = (m_strip.style & TAB_STYLE_TOP) != 0;
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        // Relies on m_strip.tabs having an entry for each item.
        const std::array<TabPoint, 6> p = TabShapePoints(m_strip.tabs[i], top);
        POINT points[6];
        for (size_t k = 0; k < p.size(); ++k)
            points[k] = {p[k].x, p[k].y};
        m_items[i]->region.DeleteObject();
        m_items[i]->region.Attach(::CreatePolygonRgn(points, 6, WINDING));
    }
}

LRESULT CCustomTabCtrl::Notify(int code, int index, CPoint point)
{
    TabNotifyRecord record;
    std::memset(&record, 0, sizeof record);
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    record.hdr.code = static_cast<UINT>(code);
    record.item = index;
    record.mouse = point;
    // An index that is no tab, such as a hit on a button or beside the tabs, skips this block.
    if (index >= 0 && index < GetItemCount())
    {
        const CCustomTabCtrlItem& item = *m_items[size_t(index)];
        std::strncpy(record.text, item.text.c_str(), sizeof record.text - 1);
        record.data = item.data;
        const TabRect& t = m_strip.tabs[size_t(index)].text;
        record.textRect = {t.left, t.top, t.right, t.bottom};
        record.selected = item.selected;
        record.highlighted = item.highlighted;
    }
    HWND parent = ::GetParent(m_hWnd);
    if (parent == nullptr)
        return 0;
    // The call is synchronous, so the record can live on the stack, but the parent must copy what
    // it wants to keep. Its handler may change or destroy this control before the call returns.
    return ::SendMessageA(parent, WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
}

BOOL CCustomTabCtrl::OnEraseBkgnd(CDC*)
{
    // Claims the erase without doing it: OnPaint covers the whole client area, and erasing first
    // would flicker.
    return TRUE;
}

BOOL CCustomTabCtrl::OnSize(UINT type, int cx, int cy)
{
    const BOOL result = CWnd::OnSize(type, cx, cy);
    // A size with a zero side keeps the last layout.
    if (cx != 0 && cy != 0)
        RecalcLayout(TAB_LAYOUT_FIT);
    return result;
}

LRESULT CCustomTabCtrl::WindowProc(UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg)
    {
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return 0;
    case WM_SIZEPARENT:
        // The sender must pass a pointer to the rectangle still free; it is shrunk in place.
        TakeStripFrom(reinterpret_cast<RECT*>(lp));
        return 0;
    // The class has CS_DBLCLKS, so the second quick right press arrives as this message instead of
    // a button-down.
    case WM_RBUTTONDBLCLK:
        Notify(TAB_NOTIFY_RDBLCLICK, HitTest(PointX(lp), PointY(lp)),
               CPoint(PointX(lp), PointY(lp)));
        return 0;
    default:
        return CWnd::WindowProc(msg, wp, lp);
    }
}

void CCustomTabCtrl::TakeStripFrom(RECT* rest)
{
    if (rest == nullptr)
        return;
    RECT own;
    // Only the thickness is taken from these screen coordinates; the position comes from the
    // rectangle passed in.
    GetWindowRect(&own);
    const DWORD style = GetStyle();
    RECT place = *rest;
    if (style & TAB_STYLE_VERTICAL)
    {
        const int width = own.right - own.left;
        if (style & TAB_STYLE_TOP)
            rest->left = place.right = place.left + width;
        else
            rest->right = place.left = place.right - width;
    }
    else
    {
        const int height = own.bottom - own.top;
        // From a rest of (0, 0, 800, 600), a strip 25 high takes rows 0 to 25 and leaves top at
        // 25; without the top style it takes 575 to 600 and leaves bottom at 575.
        if (style & TAB_STYLE_TOP)
            rest->top = place.bottom = place.top + height;
        else
            rest->bottom = place.top = place.bottom - height;
    }
    MoveWindow(place);
}
