// The skinned tab strip as a real window under Wine: its class for dialog
// templates, clicks and their notifications, the scroll buttons held down,
// the buttons under the mouse and the painted tabs.
#include "game/controls/skin_tab_ctrl.h"

#include "platform/mfc/frame_wnd.h"
#include "platform/skin/skin_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Runs the skinned tab strip as a child of a plain popup window that stores each notification it
// gets. Tests create the strip with Make, send it mouse messages and compare the stored codes in
// order, clearing the list between steps. SendMessage returns after the handler has run, so
// results can be read at once, and only the held scroll button needs messages pumped for its
// timer. The painting tests show and redraw the windows before they read pixels.
struct Heard
{
    int code;
    int item;
    std::string text;
    int32_t data;
    BOOL selected;
};

// The parent: keeps every notification of the strip.
class CStripParent : public CWnd
{
public:
    std::vector<Heard> heard;

protected:
    // Reads every notification as a TabNotifyRecord, which holds as long as tab strips are the
    // only children that notify. The fields are copied into the list, so they can be compared
    // after the sender's record is gone.
    BOOL OnNotify(WPARAM, LPARAM lp, LRESULT* result) override
    {
        const auto* r = reinterpret_cast<const TabNotifyRecord*>(lp);
        heard.push_back({static_cast<int>(r->hdr.code), r->item, r->text, r->data, r->selected});
        *result = 0;
        return TRUE;
    }
};

// Keeps dispatching for about the given time, so timers that fall due meanwhile are delivered. The
// short sleep keeps the wait from using a whole processor.
void Pump(DWORD ms)
{
    const DWORD until = ::GetTickCount() + ms;
    MSG msg;
    // The signed difference survives the wrap of the tick counter. With the end at 5 and the
    // counter still at 0xFFFFFFFB, the subtraction gives 10 and the loop goes on.
    while (static_cast<int>(until - ::GetTickCount()) > 0)
    {
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(5);
    }
}

LPARAM At(int x, int y)
{
    return MAKELPARAM(x, y);
}

class TabCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Created without WS_VISIBLE, so the tests that read pixels have to show it first.
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "tabs", WS_POPUP, CRect(100, 100, 700, 300), nullptr, 0));
    }
    void Make(int width, DWORD style = TAB_STYLE_TOP | TAB_STYLE_AUTO_HIDE_BUTTONS)
    {
        ASSERT_TRUE(m_tabs.Create(WS_VISIBLE | style, CRect(0, 0, width, H), &m_parent, 77));
    }
    // The release belongs to the click: without it a pressed scroll button would go on stepping.
    void Click(int x, int y)
    {
        m_tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
        m_tabs.SendMessage(WM_LBUTTONUP, 0, At(x, y));
    }
    // Uses the text rectangle because neighbouring tabs overlap by half the height. A text of 40
    // pixels gives a tab from 0 to 68 with its text from 12 to 56, and the next tab begins at 56,
    // so the middle of the text belongs to one tab only.
    int Centre(int index) const
    {
        const TabRect& t = m_tabs.GetItemGeometry(index).text;
        return (t.left + t.right) / 2;
    }
    // Comparing the whole list checks the number and the order of the notifications, not just that
    // one came.
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const Heard& h : m_parent.heard)
            codes.push_back(h.code);
        return codes;
    }

    static constexpr int H = 24;
    // Declared before the strip, so the strip object is destroyed first and its parent outlives
    // it.
    CStripParent m_parent;
    CCustomTabCtrl m_tabs;
};

TEST_F(TabCtrlTest, DialogTemplatesFindTheClass)
{
    // A template names the class; the owner binds the window afterwards.
    HWND raw = ::CreateWindowExA(0, CCustomTabCtrl::CLASS_NAME, "", WS_CHILD | WS_VISIBLE | TAB_STYLE_TOP | TAB_STYLE_AUTO_HIDE_BUTTONS,
                                 0, 0, 300, H, m_parent.m_hWnd, reinterpret_cast<HMENU>(5), ::GetModuleHandleA(nullptr), nullptr);
    // The raw window is made by class name alone, before any strip was created through Create in
    // this test, so the class must already be registered here.
    ASSERT_NE(raw, nullptr);
    ASSERT_TRUE(m_tabs.SubclassDlgItem(5, &m_parent));
    // The style was not among those given at creation, so binding the object has added it.
    EXPECT_TRUE(m_tabs.GetStyle() & WS_CLIPCHILDREN);
    EXPECT_EQ(m_tabs.InsertItem(0, "成绩"), 0);
    EXPECT_EQ(m_tabs.GetItemGeometry(0).outer.left, 0);
    // A second object finds the class already there.
    CCustomTabCtrl second;
    EXPECT_TRUE(second.Create(WS_VISIBLE, CRect(0, 30, 100, 54), &m_parent, 6));
}

TEST_F(TabCtrlTest, InsertingChecksIndexAndLength)
{
    Make(400);
    EXPECT_EQ(m_tabs.InsertItem(0, "b", 2), 0);
    EXPECT_EQ(m_tabs.InsertItem(1, "c", 3), 1); // at the count: appended
    // The strip holds two tabs, so 2 would append and 3 is past the end.
    EXPECT_EQ(m_tabs.InsertItem(3, "x"), TAB_ERR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(m_tabs.InsertItem(-1, "x"), TAB_ERR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(m_tabs.InsertItem(0, std::string(30, 'x').c_str()), TAB_ERR_TEXT_TOO_LONG);
    // Marks the limit: 29 characters are taken and 30 are refused.
    EXPECT_EQ(m_tabs.InsertItem(0, std::string(29, 'x').c_str()), 0);
    EXPECT_EQ(m_tabs.GetItemCount(), 3);
    // The selection moves with the tabs it stands on.
    ASSERT_EQ(m_tabs.SetCurSel(1), 0);
    // The strip held the long name, b and c, with b selected at 1. Inserting in front moves b to
    // 2, and the selection goes with it.
    EXPECT_EQ(m_tabs.InsertItem(0, "a", 1), 0);
    EXPECT_EQ(m_tabs.GetCurSel(), 2);
    EXPECT_STREQ(m_tabs.GetItemText(2), "b");
    EXPECT_EQ(m_tabs.SetItemData(9, 1), TAB_ERR_INDEX_OUT_OF_RANGE);
    EXPECT_EQ(m_tabs.SetCurSel(4), TAB_ERR_INDEX_OUT_OF_RANGE);
    // Calls from the program, refused or not, send the parent nothing.
    EXPECT_TRUE(m_parent.heard.empty());
}

TEST_F(TabCtrlTest, ClicksSelectAndNotifyTheParent)
{
    Make(400);
    m_tabs.InsertItem(0, "广告", 11);
    m_tabs.InsertItem(1, "成绩", 22);
    ASSERT_EQ(m_tabs.SetCurSel(0), 0);
    EXPECT_TRUE(m_parent.heard.empty()); // no notification from SetCurSel
    EXPECT_EQ(m_tabs.GetButtonState(TAB_HIT_PREV), TAB_BUTTON_ABSENT);
    // The second tab starts half the height before the first one's right edge.
    EXPECT_EQ(m_tabs.GetItemGeometry(1).outer.left, m_tabs.GetItemGeometry(0).outer.right - H / 2);

    Click(Centre(1), H / 2);
    // The click is reported first and the change of selection after it.
    ASSERT_EQ(Codes(), (std::vector<int>{TAB_NOTIFY_CLICK, TAB_NOTIFY_SELCHANGE}));
    EXPECT_EQ(m_parent.heard[0].item, 1);
    EXPECT_EQ(m_parent.heard[1].item, 1);
    EXPECT_EQ(m_parent.heard[1].text, "成绩");
    EXPECT_EQ(m_parent.heard[1].data, 22);
    EXPECT_TRUE(m_parent.heard[1].selected);
    EXPECT_EQ(m_tabs.GetCurSel(), 1);

    // The selected tab again: only the click.
    m_parent.heard.clear();
    Click(Centre(1), H / 2);
    EXPECT_EQ(Codes(), (std::vector<int>{TAB_NOTIFY_CLICK}));
    // Beyond the tabs: a click on nothing, with empty item fields.
    m_parent.heard.clear();
    Click(390, H / 2);
    ASSERT_EQ(Codes(), (std::vector<int>{TAB_NOTIFY_CLICK}));
    EXPECT_EQ(m_parent.heard[0].item, TAB_HIT_NONE);
    EXPECT_EQ(m_parent.heard[0].text, "");
    EXPECT_EQ(m_parent.heard[0].data, 0);

    m_parent.heard.clear();
    // The right button reports its clicks without changing the selection, so tab 1 is still
    // selected when the left double click comes.
    m_tabs.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, At(Centre(0), H / 2));
    m_tabs.SendMessage(WM_RBUTTONDBLCLK, MK_RBUTTON, At(Centre(0), H / 2));
    // A left double click counts as a click too. It selects tab 0 and reports the click, the
    // change and then the double click.
    m_tabs.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, At(Centre(0), H / 2));
    m_tabs.SendMessage(WM_LBUTTONUP, 0, At(Centre(0), H / 2));
    EXPECT_EQ(Codes(), (std::vector<int>{TAB_NOTIFY_RCLICK, TAB_NOTIFY_RDBLCLICK, TAB_NOTIFY_CLICK,
                                         TAB_NOTIFY_SELCHANGE, TAB_NOTIFY_DBLCLICK}));
    EXPECT_EQ(m_tabs.GetCurSel(), 0);
}

TEST_F(TabCtrlTest, HeldScrollButtonStepsAtOnceThenEveryQuarterSecond)
{
    Make(150);
    // Eight tabs cannot fit in 150 pixels, which brings up the two scroll buttons. The first and
    // last buttons belong to another style and stay absent.
    for (int i = 0; i < 8; ++i)
        m_tabs.InsertItem(i, ("第" + std::to_string(i) + "页广告").c_str());
    ASSERT_EQ(m_tabs.GetButtonState(TAB_HIT_NEXT), TAB_BUTTON_NORMAL);
    EXPECT_EQ(m_tabs.GetButtonState(TAB_HIT_FIRST), TAB_BUTTON_ABSENT);
    EXPECT_EQ(m_tabs.GetItemGeometry(0).outer.left, 2 * (H - 3) + 3); // after the two buttons
    const TabRect next = m_tabs.GetButtonRect(TAB_HIT_NEXT);
    const int x = (next.left + next.right) / 2;
    EXPECT_EQ(m_tabs.HitTest(x, 5), TAB_HIT_NEXT);

    // Hovering lights the button.
    m_tabs.SendMessage(WM_MOUSEMOVE, 0, At(x, 5));
    EXPECT_EQ(m_tabs.GetButtonState(TAB_HIT_NEXT), TAB_BUTTON_HOT);
    // This point lies over the tabs, to the right of the buttons, so the lit button goes back to
    // normal.
    m_tabs.SendMessage(WM_MOUSEMOVE, 0, At(140, 5));
    EXPECT_EQ(m_tabs.GetButtonState(TAB_HIT_NEXT), TAB_BUTTON_NORMAL);

    const DWORD down = ::GetTickCount();
    m_tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, At(x, 5));
    EXPECT_EQ(m_tabs.GetScrollPos(), 1);
    EXPECT_EQ(m_tabs.GetButtonState(TAB_HIT_NEXT), TAB_BUTTON_PRESSED);
    DWORD stepped = 0;
    // Waits until the second step comes, with a limit of 3000 rounds of about 10 milliseconds, or
    // half a minute.
    for (int i = 0; i < 3000 && m_tabs.GetScrollPos() < 2; ++i)
        Pump(10);
    stepped = ::GetTickCount() - down;
    EXPECT_EQ(m_tabs.GetScrollPos(), 2);
    // The bound is a little under 250 because timer and tick counter are coarse. No upper bound is
    // checked, since a busy machine may deliver the timer late.
    EXPECT_GE(stepped, 240u);
    for (int i = 0; i < 3000 && m_tabs.GetScrollPos() < 3; ++i)
        Pump(10);
    EXPECT_EQ(m_tabs.GetScrollPos(), 3);

    m_tabs.SendMessage(WM_LBUTTONUP, 0, At(x, 5));
    EXPECT_EQ(m_tabs.GetButtonState(TAB_HIT_NEXT), TAB_BUTTON_NORMAL);
    // Longer than one step interval, so a timer still running would have moved the strip to 4.
    Pump(400);
    EXPECT_EQ(m_tabs.GetScrollPos(), 3); // released: no more steps

    // Prev steps back at once; the clicks themselves were reported.
    const TabRect prev = m_tabs.GetButtonRect(TAB_HIT_PREV);
    Click((prev.left + prev.right) / 2, 5);
    EXPECT_EQ(m_tabs.GetScrollPos(), 2);
    // Holding the button for several steps gave a single click, and neither button changed the
    // selection.
    EXPECT_EQ(Codes(), (std::vector<int>{TAB_NOTIFY_CLICK, TAB_NOTIFY_CLICK}));
    EXPECT_EQ(m_parent.heard[0].item, TAB_HIT_NEXT);
    EXPECT_EQ(m_parent.heard[1].item, TAB_HIT_PREV);

    // Clicking a tab cut at the right edge brings it in.
    m_parent.heard.clear();
    m_tabs.SetCurSel(0);
    const TabGeometry& cut = m_tabs.GetItemGeometry(1);
    ASSERT_GT(cut.outer.right, 150);
    // Half the height plus 4 pixels takes the point past the slope and the part shared with tab 0,
    // so the click falls on tab 1 alone.
    Click(cut.outer.left + H / 2 + 4, H / 2);
    EXPECT_EQ(m_tabs.GetCurSel(), 1);
    EXPECT_LE(m_tabs.GetItemGeometry(1).outer.right, 150);
    EXPECT_EQ(m_tabs.GetScrollPos(), 1);
}

TEST_F(TabCtrlTest, MovingAndCopyingTabs)
{
    Make(500);
    m_tabs.InsertItem(0, "a", 1);
    m_tabs.InsertItem(1, "b", 2);
    m_tabs.InsertItem(2, "c", 3);
    // The target is the gap before an index, counted before the move. The gap before 1 is where
    // tab 0 already stands, so nothing moves and nothing is reported.
    EXPECT_EQ(m_tabs.MoveItem(0, 1, true), 0); // before its own right neighbour: stays
    EXPECT_EQ(m_tabs.MoveItem(0, 4, true), TAB_ERR_INDEX_OUT_OF_RANGE);
    EXPECT_TRUE(m_parent.heard.empty());
    // Gap 3 is the end of three tabs. Once the tab is taken out of its old place it lands at index
    // 2, giving b, c, a.
    EXPECT_EQ(m_tabs.MoveItem(0, 3, true), 2);
    EXPECT_STREQ(m_tabs.GetItemText(2), "a");
    EXPECT_EQ(m_tabs.GetCurSel(), 2);
    ASSERT_EQ(Codes(), (std::vector<int>{TAB_NOTIFY_MOVED}));
    EXPECT_EQ(m_parent.heard[0].item, 2);

    m_parent.heard.clear();
    EXPECT_EQ(m_tabs.CopyItem(2, 3, true), 3);
    EXPECT_STREQ(m_tabs.GetItemText(3), "a (2)");
    EXPECT_EQ(m_tabs.GetItemData(3), 1);
    EXPECT_EQ(m_tabs.GetCurSel(), 3);
    // The name "a (2)" is taken, so its copy gets the next number. With false as the last argument
    // the parent hears nothing, which is why only the first copy is in the list.
    EXPECT_EQ(m_tabs.CopyItem(3, 0, false), 0);
    EXPECT_STREQ(m_tabs.GetItemText(0), "a (3)");
    ASSERT_EQ(Codes(), (std::vector<int>{TAB_NOTIFY_COPIED}));
    EXPECT_EQ(m_parent.heard[0].text, "a (2)");
}

TEST_F(TabCtrlTest, HighlightsNeedTheirStyle)
{
    Make(400);
    m_tabs.InsertItem(0, "a");
    m_tabs.InsertItem(1, "b");
    m_tabs.SetCurSel(0);
    EXPECT_EQ(m_tabs.HighlightItem(1, true, false), TAB_ERR_NO_MULTI_HIGHLIGHT);
    // Added to a living window, so the strip has to look at its current style on each call.
    m_tabs.ModifyStyle(0, TAB_STYLE_MULTI_HIGHLIGHT);
    EXPECT_TRUE(m_tabs.IsItemHighlighted(0)); // the selection is highlighted
    EXPECT_EQ(m_tabs.HighlightItem(1, true, false), 0);
    EXPECT_EQ(Codes(), (std::vector<int>{TAB_NOTIFY_HIGHLIGHTCHANGE}));
    m_parent.heard.clear();
    // A plain click selects and highlights the tab alone.
    Click(Centre(1), H / 2);
    // Tab 1 was already highlighted but not selected. The click selects it and drops the highlight
    // of tab 0, so both changes are reported.
    EXPECT_EQ(Codes(), (std::vector<int>{TAB_NOTIFY_CLICK, TAB_NOTIFY_SELCHANGE, TAB_NOTIFY_HIGHLIGHTCHANGE}));
    EXPECT_FALSE(m_tabs.IsItemHighlighted(0));
    m_tabs.ModifyStyle(TAB_STYLE_MULTI_HIGHLIGHT, 0);
    // Tab 1 is still the selected one, yet without the style it no longer counts as highlighted.
    EXPECT_FALSE(m_tabs.IsItemHighlighted(1));
}

TEST_F(TabCtrlTest, PaintsTheSelectedTabAndBreaksTheBaseLineUnderIt)
{
    Make(400);
    m_tabs.InsertItem(0, "广告");
    m_tabs.InsertItem(1, "成绩");
    m_tabs.SetCurSel(1);
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    // Paints at once, so the pixels read below are there without pumping messages.
    m_tabs.RedrawWindow();
    HDC dc = ::GetDC(m_tabs.m_hWnd);
    const TabGeometry& selected = m_tabs.GetItemGeometry(1);
    const TabGeometry& other = m_tabs.GetItemGeometry(0);
    // Inside each tab, away from the text, its fill colour.
    EXPECT_EQ(::GetPixel(dc, selected.outer.right - H / 2, 2), COLORREF(0x589145));
    EXPECT_EQ(::GetPixel(dc, other.outer.left + H / 2, 2), COLORREF(0x5AA63D));
    // The base line runs under the other tab but not under the selected one.
    const COLORREF ink = ::GetSysColor(COLOR_BTNTEXT);
    EXPECT_EQ(::GetPixel(dc, other.outer.left + 2, H - 2), ink);
    EXPECT_NE(::GetPixel(dc, (selected.outer.left + selected.outer.right) / 2, H - 2), ink);
    // Beyond the tabs the strip's own colour (no skin loaded).
    EXPECT_EQ(::GetPixel(dc, 395, 5), COLORREF(0x518740));
    ::ReleaseDC(m_tabs.m_hWnd, dc);
}

TEST_F(TabCtrlTest, TheFrameLayoutGivesTheStripItsHeightAtTheTopOrBottom)
{
    Make(200);
    RECT rest = {0, 0, 400, 300};
    // The parameter points at the free rectangle. The strip places itself across its full width
    // and cuts its own height off, so the top goes from 0 to 24.
    m_tabs.SendMessage(WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&rest));
    EXPECT_EQ(rest.top, H);
    EXPECT_EQ(rest.bottom, 300);
    RECT own;
    m_tabs.GetWindowRect(&own);
    // GetWindowRect answers in screen coordinates and the parent stands at (100, 100), so the
    // rectangle is converted before comparing.
    m_parent.ScreenToClient(&own);
    EXPECT_EQ(own.top, 0);
    EXPECT_EQ(own.right - own.left, 400);
    EXPECT_EQ(own.bottom - own.top, H);

    m_tabs.ModifyStyle(TAB_STYLE_TOP, 0);
    // The first message changed the rectangle, so it is filled again. Without the top style the
    // strip takes the lower edge, and the bottom becomes 300 - 24 = 276.
    rest = {0, 0, 400, 300};
    m_tabs.SendMessage(WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&rest));
    EXPECT_EQ(rest.bottom, 300 - H);
    m_tabs.GetWindowRect(&own);
    m_parent.ScreenToClient(&own);
    EXPECT_EQ(own.top, 300 - H);
}

TEST_F(TabCtrlTest, TheSkinsStripBitmapsLieUnderTheTabs)
{
    std::string ini = VORN_ART_DIR "/skins/skin1/skin.ini";
    // Turns the path into the backslash form before the skin library gets it.
    for (char& c : ini)
        c = c == '/' ? '\\' : c;
    ASSERT_TRUE(skinppLoadSkin(ini.c_str(), 1)) << ini;
    Make(372); // twice the 186 pixels of the background taken
    m_tabs.InsertItem(0, "广告");
    m_tabs.SetCurSel(0);
    // Called after the skin has been loaded and before the redraw, so the strip has its bitmaps
    // when it paints.
    m_tabs.LoadSkin();
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    m_tabs.RedrawWindow();
    HBITMAP art = skinppGetBitmapRes("Table2BK");
    ASSERT_NE(art, nullptr);
    // A bitmap's pixels are read through a memory context with the bitmap selected in it. It is
    // deselected again before both are deleted.
    HDC source = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(source, art);
    // Column x of the strip is compared with column x / 2 of the bitmap in the same row, so 341 is
    // checked against 170.
    HDC dc = ::GetDC(m_tabs.m_hWnd);
    // Beyond the tab, above the base line: the background stretched two to one.
    for (int x : {300, 341, 370})
        EXPECT_EQ(::GetPixel(dc, x, 8), ::GetPixel(source, x / 2, 8)) << x;
    ::ReleaseDC(m_tabs.m_hWnd, dc);
    ::SelectObject(source, old);
    ::DeleteDC(source);
    ::DeleteObject(art);
    // The skin was loaded without naming a window, so it is removed here to leave the other tests
    // with the unskinned colours they expect.
    skinppRemoveSkin();
}

}  // namespace
