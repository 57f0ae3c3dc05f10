#pragma once
// The skinned tab strip: a window of its own class "CCustomTabCtrl" that
// dialog templates name directly. Trapezoid tabs overlap by half the strip
// height over the skin's Table2BK and Line bitmaps; when they do not fit,
// scroll buttons appear at the left end. Clicks select tabs and go to the
// parent as WM_NOTIFY with a TabNotifyRecord (wParam the control's id).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/common/tab_strip_layout.h"
#include "platform/mfc/gdi_object.h"
#include "platform/mfc/wnd.h"

// Notification codes.
constexpr int TAB_NOTIFY_SELCHANGE = 0;
constexpr int TAB_NOTIFY_HIGHLIGHTCHANGE = 1;
constexpr int TAB_NOTIFY_MOVED = 2;
constexpr int TAB_NOTIFY_COPIED = 3;
constexpr int TAB_NOTIFY_LABEL_EDITED = 4;
constexpr int TAB_NOTIFY_OUT_OF_MEMORY = -1;
constexpr int TAB_NOTIFY_CLICK = -2;
constexpr int TAB_NOTIFY_DBLCLICK = -3;
constexpr int TAB_NOTIFY_RCLICK = -5;
constexpr int TAB_NOTIFY_RDBLCLICK = -6;

// Results of the operations besides 0 or an index.
constexpr int TAB_ERR_OUT_OF_MEMORY = -1;
constexpr int TAB_ERR_INDEX_OUT_OF_RANGE = -2;
constexpr int TAB_ERR_NO_STYLE = -3;
constexpr int TAB_ERR_NO_MULTI_HIGHLIGHT = -4;
constexpr int TAB_ERR_NOT_SELECTED = -5;
constexpr int TAB_ERR_EDITOR_OPEN = -6;
constexpr int TAB_ERR_TEXT_TOO_LONG = -7;
constexpr int TAB_ERR_VERTICAL = -10;

constexpr int TAB_TEXT_MAX = 29;
constexpr UINT_PTR TAB_REPEAT_TIMER = 1;

// What goes to the parent; the item fields are zero for a negative index.
struct TabNotifyRecord
{
    NMHDR hdr;
    int item;
    char text[32];
    int32_t data;
    RECT textRect;
    POINT mouse;
    BOOL selected;
    BOOL highlighted;
};
static_assert(sizeof(void*) != 4 || sizeof(TabNotifyRecord) == 84, "notification record layout");

struct CCustomTabCtrlItem
{
    std::string text;
    int32_t data = 0;
    CRgn region;
    bool selected = false;
    bool highlighted = false;
    bool highlightChanged = false;
};

class CCustomTabCtrl : public CWnd
{
public:
    CCustomTabCtrl();
    ~CCustomTabCtrl() override;

    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // A control of a dialog template.
    bool SubclassDlgItem(UINT id, CWnd* parent);

    int InsertItem(int index, const char* text, int32_t data = 0);
    int SetItemData(int index, int32_t data);
    int SetCurSel(int index);
    int HighlightItem(int index, bool notify, bool toggle);
    int MoveItem(int from, int to, bool notify);
    int CopyItem(int index, int to, bool notify);
    bool ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);
    void SetControlFont(const LOGFONTA* font, bool redraw);
    // Table2BK and Line from the skin library; the owner calls it after creating.
    void LoadSkin();
    int HitTest(int x, int y) const { return HitTestStrip(m_strip, x, y); }
    void RecalcLayout(int command, int index = -1);

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    int GetCurSel() const { return m_strip.selected; }
    int GetScrollPos() const { return m_strip.scroll; }
    const char* GetItemText(int index) const { return m_items[size_t(index)]->text.c_str(); }
    int32_t GetItemData(int index) const { return m_items[size_t(index)]->data; }
    bool IsItemHighlighted(int index) const { return m_items[size_t(index)]->highlighted; }
    const TabGeometry& GetItemGeometry(int index) const { return m_strip.tabs[size_t(index)]; }
    // TAB_BUTTON_* of a button by hit-test result.
    int GetButtonState(int hit) const { return m_strip.buttons[size_t(TabButtonSlot(hit))]; }
    TabRect GetButtonRect(int hit) const { return m_strip.buttonRects[size_t(TabButtonSlot(hit))]; }

    static const char* const CLASS_NAME;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    BOOL OnSize(UINT type, int cx, int cy) override;
    void OnTimer(UINT_PTR id) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    void Attached();
    void OnMouseLeave();
    // The frame's layout: the strip's height off the top (or bottom) of what is left.
    void TakeStripFrom(RECT* rest);
    LRESULT Notify(int code, int index, CPoint point);
    void SelectTab(int index);
    void ScrollStep(int hit);
    void AllButtonsNormal();
    void MeasureTexts();
    void RebuildRegions();
    void Paint(CDC* dc);
    void DrawItem(CDC* dc, int index);
    void DrawButtons(CDC* dc);
    void DrawBaseLine(CDC* dc);

    CFont m_font;
    CFont m_boldFont;
    TabStrip m_strip;
    int m_pressed = TAB_HIT_NONE;
    DWORD m_lastStep = 0;
    COLORREF m_glyphColours[4];
    CBitmap m_glyphs;
    std::vector<std::unique_ptr<CCustomTabCtrlItem>> m_items;
    CBitmap m_background;
    CBitmap m_line;
    bool m_trackingLeave = false;
};
