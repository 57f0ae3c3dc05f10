/*
 * Runs a real skinned button inside a topmost popup parent and judges it by pixels of an
 * off-screen canvas, recorded commands and return codes. A test creates the button, changes its
 * state with mouse messages or setters, then draws it. Drawing goes through the parent as
 * WM_DRAWITEM, so the item state passed in and the state the button keeps itself, such as being
 * lit or checked, meet in one picture. Hovering depends on the window that lies under the point on
 * the screen, so the windows must be shown and on top first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/controls/skin_button.h"
#include "tests/framework/controls/win/canvas.h"

#include <mmsystem.h>

namespace
{
// The positions expected below follow from this size: a 16 pixel image in 24 rows is centred at
// (24 - 16) / 2 = 4, so it covers rows 4 to 19.
const int W = 60;
const int H = 24;
const UINT ID = 101;
// The background colours differ from each other and from the icon, so one pixel tells which state
// the button was drawn in.
const COLORREF HOT = RGB(200, 0, 0);
const COLORREF PLAIN = RGB(0, 200, 0);
const COLORREF FOCUS = RGB(0, 0, 200);
const COLORREF ICON = RGB(255, 0, 0);

// A 16 x 16 opaque icon of one colour.
HICON MakeIcon(COLORREF colour)
{
    // A null window gives the DC of the whole screen. The bitmap is made compatible with it and
    // not with the memory DC, which starts out monochrome and would give a monochrome bitmap.
    CClientDC screen(nullptr);
    HBITMAP bits = ::CreateCompatibleBitmap(screen, 16, 16);
    HDC mem = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(mem, bits);
    HBRUSH brush = ::CreateSolidBrush(colour);
    RECT all = {0, 0, 16, 16};
    ::FillRect(mem, &all, brush);
    ::DeleteObject(brush);
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    // One bit per pixel makes 2 bytes for each of the 16 rows, 32 in total. A zero mask bit means
    // opaque, so the whole square is drawn.
    const BYTE zeros[32] = {};
    HBITMAP mask = ::CreateBitmap(16, 16, 1, 1, zeros);
    // TRUE asks for an icon and not a cursor. The system copies both bitmaps into the icon, so the
    // originals still have to be deleted afterwards.
    ICONINFO info = {TRUE, 8, 8, mask, bits};
    HICON icon = ::CreateIconIndirect(&info);
    ::DeleteObject(mask);
    ::DeleteObject(bits);
    return icon;
}

// A 16 x 16 bitmap of one colour whose top-left 4 x 4 corner is in the key colour.
const COLORREF KEY = RGB(255, 0, 255);
// The caller receives the bitmap and has to delete it or hand it to a button, which frees it. The
// old bitmap is selected back before returning, because a bitmap still selected in one DC can't be
// selected in another.
HBITMAP MakeBitmap(COLORREF colour)
{
    CClientDC screen(nullptr);
    HBITMAP bits = ::CreateCompatibleBitmap(screen, 16, 16);
    CDC mem;
    mem.CreateCompatibleDC(&screen);
    HGDIOBJ old = mem.SelectObject(bits);
    mem.FillSolidRect(0, 0, 16, 16, colour);
    mem.FillSolidRect(0, 0, 4, 4, KEY);
    mem.SelectObject(old);
    return bits;
}

// GetObject returns 0 for a handle that no longer names a bitmap, which shows whether the button
// has freed it.
bool BitmapAlive(HBITMAP bitmap)
{
    BITMAP info = {};
    return ::GetObjectA(bitmap, sizeof info, &info) != 0;
}

// Messages from WM_APP upwards are left to applications, so this number can't collide with a
// system message that the parent also receives.
const UINT MENU_NOTIFY = WM_APP + 5;

// Hears the button's notifications, the commands of its menu and the menu
// notification; keys queued there drive the menu that opens next.
class CProbeParent : public CWnd
{
public:
    // Holds both halves of each WM_COMMAND in order of arrival. The button's click has the control
    // ID in the low word and BN_CLICKED, which is 0, in the high word; a menu choice is just its
    // command number.
    std::vector<std::pair<WPARAM, LPARAM>> commands;
    std::vector<WPARAM> menuKeys;
    HMENU notifiedMenu = nullptr;
    LPARAM notifiedParam = 0;
    // The colour at (1, 1) taken during the menu notification, since the test itself is blocked in
    // the click until the menu has closed.
    COLORREF drawnWhileOpen = 0;
    // Must be set before a menu notification arrives, because drawing during it uses the button's
    // window handle.
    CSkinButton* button = nullptr;

    bool HasCommand(WPARAM wp) const
    {
        for (const auto& c : commands)
            if (c.first == wp)
                return true;
        return false;
    }

protected:
    // Records the command and reports it as handled, without passing it to the base class.
    BOOL OnCommand(WPARAM wp, LPARAM lp) override
    {
        commands.emplace_back(wp, lp);
        return TRUE;
    }
    // The notification comes while the click is still being handled, before the menu reads its
    // input. Keys are posted and not sent, so they wait in the thread's queue until the menu's own
    // message loop takes them out; sent keys would reach this window at once and miss the menu.
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override
    {
        if (msg != MENU_NOTIFY)
            return CWnd::WindowProc(msg, wp, lp);
        notifiedMenu = reinterpret_cast<HMENU>(wp);
        notifiedParam = lp;
        drawnWhileOpen = DrawnAt(1, 1);
        for (WPARAM key : menuKeys)
            ::PostMessageA(m_hWnd, WM_KEYDOWN, key, 1);
        return 0;
    }

private:
    COLORREF DrawnAt(int x, int y);
};

class SkinButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The parent is 200 x 100 pixels at (40, 560) on the screen. The 60 x 24 button at its
        // origin leaves room beside it, so a point such as (65, 5) is over the parent and not over
        // the button.
        ASSERT_TRUE(m_parent.CreateEx(WS_EX_TOPMOST, nullptr, "buttons", WS_POPUP, CRect(40, 560, 240, 660), nullptr,
                                      0));
        m_parent.button = &m_button;
        // On top and shown, so that the button is the window under the points it is hovered at.
        ShowOnTop(m_parent);
    }
    static void ShowOnTop(CWnd& wnd)
    {
        // SWP_NOACTIVATE matters: the window comes to the front without becoming active, and the
        // test of hovering while inactive relies on no window being active.
        wnd.SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    // The type is one of the BS_ button types. The colours are set after creation, and tests that
    // need another size or parent position create the button themselves.
    void Make(DWORD type, const char* caption = "OK")
    {
        ASSERT_TRUE(m_button.Create(caption, WS_CHILD | WS_VISIBLE | type, CRect(0, 0, W, H), &m_parent, ID));
        m_button.SetColor(BTN_COLOR_HOT_BK, HOT);
        m_button.SetColor(BTN_COLOR_BK, PLAIN);
        m_button.SetColor(BTN_COLOR_FOCUS_BK, FOCUS);
    }
    // Through the parent, as the system sends it.
    void Draw(CCanvas& canvas, UINT state)
    {
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = ID;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = state;
        dis.hwndItem = m_button.m_hWnd;
        dis.hDC = canvas.m_dc;
        dis.rcItem = CRect(0, 0, W, H);
        m_parent.SendMessage(WM_DRAWITEM, ID, reinterpret_cast<LPARAM>(&dis));
    }
    // The button lights only as the window under the mouse, and other test
    // programs share the display: while one of their windows lies over the
    // point, this program's windows are raised again first.
    void Hover(int x, int y, UINT keys = 0)
    {
        POINT at = {x, y};
        ::ClientToScreen(m_button.m_hWnd, &at);
        // Waits at most 20000 ms for a window of this process to lie under the point, then sends
        // the message in either case. The unsigned difference stays right when the tick counter
        // wraps around.
        for (const DWORD start = ::GetTickCount(); ::GetTickCount() - start < 20000;)
        {
            DWORD owner = 0;
            ::GetWindowThreadProcessId(::WindowFromPoint(at), &owner);
            if (owner == ::GetCurrentProcessId())
                break;
            // Every window goes to the very top in turn, so the last one in the list ends up
            // highest and the order among them is kept.
            for (CWnd* wnd : m_onTop)
                wnd->SetWindowPos(HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            ::Sleep(20);
        }
        m_button.SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(x, y));
    }

    CProbeParent m_parent;
    CSkinButton m_button;
    // This program's windows on top, lowest first.
    std::vector<CWnd*> m_onTop{&m_parent};
};

// What the button draws at one point of a button-sized canvas, as the
// system would ask for it now.
COLORREF CProbeParent::DrawnAt(int x, int y)
{
    // The item state stays 0 here. If the button still looks pressed, that look comes from its own
    // state and not from the request.
    CCanvas canvas(W, H);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = ID;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.hwndItem = button->m_hWnd;
    dis.hDC = canvas.m_dc;
    dis.rcItem = CRect(0, 0, W, H);
    SendMessage(WM_DRAWITEM, ID, reinterpret_cast<LPARAM>(&dis));
    return canvas.At(x, y);
}

TEST_F(SkinButtonTest, FlatLightsWhileHoveredWithTheInIcon)
{
    Make(BS_PUSHBUTTON);
    // The requested push button type is replaced by BS_OWNERDRAW, without which the system would
    // not ask for WM_DRAWITEM.
    EXPECT_EQ(m_button.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
    ASSERT_EQ(m_button.SetIcon(MakeIcon(ICON), BTN_GRAY_ICON), BTN_OK);

    CCanvas out(W, H);
    Draw(out, 0);
    EXPECT_EQ(out.At(1, 1), PLAIN);
    EXPECT_EQ(out.At(2, 12), PLAIN);
    // The red icon turns into its brightness: 0.299 * 255 = 76.2, cut to 76. The two pixels
    // checked are the icon's first and last, (3, 4) and 3 + 15 = 18, 4 + 15 = 19.
    EXPECT_EQ(out.At(3, 4), RGB(76, 76, 76)); // grey twin, 3 pixels in, centred
    EXPECT_EQ(out.At(18, 19), RGB(76, 76, 76));
    EXPECT_EQ(out.At(3, 3), PLAIN);
    EXPECT_EQ(out.At(19, 12), PLAIN);

    Hover(5, 5);
    CCanvas hot(W, H);
    Draw(hot, 0);
    EXPECT_EQ(hot.At(1, 1), HOT);
    // Lighting swaps the grey twin for the coloured icon at the same place; only a press moves it.
    EXPECT_EQ(hot.At(3, 4), ICON);

    // Leaving ends the lighting.
    Hover(W + 5, 5);
    CCanvas left(W, H);
    Draw(left, 0);
    EXPECT_EQ(left.At(1, 1), PLAIN);

    CCanvas focused(W, H);
    Draw(focused, ODS_FOCUS);
    EXPECT_EQ(focused.At(1, 1), FOCUS);
    EXPECT_EQ(focused.At(0, 0), FOCUS); // no frame on the flat look
}

TEST_F(SkinButtonTest, PressedMovesTheIconByOnePixel)
{
    Make(BS_PUSHBUTTON);
    ASSERT_EQ(m_button.SetIcon(MakeIcon(ICON), nullptr), BTN_OK);
    CCanvas down(W, H);
    // A press moves the icon right and down by one, so it covers x 4 to 19 and y 5 to 20. The old
    // corner (3, 4) and the column after the icon, x = 20, show the pressed background, which is
    // the hot colour.
    Draw(down, ODS_SELECTED);
    EXPECT_EQ(down.At(1, 1), HOT);
    EXPECT_EQ(down.At(3, 4), HOT);
    EXPECT_EQ(down.At(4, 5), ICON);
    EXPECT_EQ(down.At(19, 20), ICON);
    EXPECT_EQ(down.At(20, 20), HOT);
}

TEST_F(SkinButtonTest, PressedStyleOneMovesTheIconTwoPixelsDown)
{
    Make(BS_PUSHBUTTON);
    ASSERT_EQ(m_button.SetIcon(MakeIcon(ICON), nullptr), BTN_OK);
    // Values outside the known styles are refused with an error code.
    EXPECT_EQ(m_button.SetPressedStyle(2), BTN_ERR_PRESSED_STYLE);
    EXPECT_EQ(m_button.SetPressedStyle(-1), BTN_ERR_PRESSED_STYLE);
    ASSERT_EQ(m_button.SetPressedStyle(BTN_PRESSED_DOWN), BTN_OK);
    CCanvas down(W, H);
    Draw(down, ODS_SELECTED);
    // In this style x stays at 3 and y goes from 4 to 6, so the icon covers x 3 to 18 and y 6 to
    // 21. Row 5 above it and column 19 beside it are background.
    EXPECT_EQ(down.At(3, 5), HOT);
    EXPECT_EQ(down.At(3, 6), ICON);
    EXPECT_EQ(down.At(18, 21), ICON);
    EXPECT_EQ(down.At(19, 21), HOT);
    ASSERT_EQ(m_button.SetPressedStyle(BTN_PRESSED_RIGHT_DOWN), BTN_OK);
    CCanvas back(W, H);
    Draw(back, ODS_SELECTED);
    EXPECT_EQ(back.At(4, 5), ICON);
}

TEST_F(SkinButtonTest, HoverIsJudgedOnTheWindowRectangleBordersIncluded)
{
    Make(BS_PUSHBUTTON | WS_BORDER);
    // The border lies outside the client area but inside the window.
    Hover(-1, -1);
    CCanvas hot(W, H);
    Draw(hot, 0);
    EXPECT_EQ(hot.At(1, 1), HOT);
    Hover(-3, -3);
    CCanvas left(W, H);
    Draw(left, 0);
    EXPECT_EQ(left.At(1, 1), PLAIN);
}

// A popup lying over the right half of the button: the mouse there is over
// the popup, not the button, also while the button holds the capture.
TEST_F(SkinButtonTest, AWindowOverTheButtonKeepsItUnlit)
{
    Make(BS_PUSHBUTTON);
    CWnd cover;
    // Starts at the button's x = 30 and ends at x = 90, and reaches from 10 pixels above the
    // button to below its lower edge, so the point x = 40, y = 5 is under it.
    ASSERT_TRUE(cover.CreateEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, nullptr, "cover", WS_POPUP,
                               CRect(40 + W / 2, 550, 40 + W + 30, 600), nullptr, 0));
    ShowOnTop(cover);
    // Put after the parent, so that raising the windows again leaves the popup above the button.
    m_onTop.push_back(&cover);
    const int uncovered = 5, covered = W / 2 + 10;
    struct Step
    {
        int x;
        UINT keys;
        bool coverShown;
        bool lit;
    } steps[] = {
        {covered, 0, true, false},          // never lit under the popup
        {uncovered, 0, true, true},         // lit where the button shows
        {covered, 0, true, false},          // moving under the popup leaves it
        {uncovered, 0, true, true},
        {covered, MK_LBUTTON, true, false}, // a press dragged under the popup too
        {covered, 0, false, true},          // the same point once the popup is gone
    };
    for (const Step& step : steps)
    {
        if (!step.coverShown)
            cover.ShowWindow(SW_HIDE);
        Hover(step.x, 5, step.keys);
        CCanvas canvas(W, H);
        Draw(canvas, 0);
        EXPECT_EQ(canvas.At(1, 1), step.lit ? HOT : PLAIN) << step.x << " " << step.keys << " " << step.coverShown;
    }
    cover.DestroyWindow();
}

TEST_F(SkinButtonTest, TheUrlIsKeptCutAndCleared)
{
    Make(BS_PUSHBUTTON);
    EXPECT_STREQ(m_button.GetURL(), "");
    // A text of 300 characters is cut to the 259 that are kept. A null pointer clears the text,
    // and reading it back gives an empty string, not null.
    m_button.SetURL(std::string(300, 'u').c_str());
    EXPECT_EQ(std::string(m_button.GetURL()), std::string(259, 'u'));
    m_button.SetURL(nullptr);
    EXPECT_STREQ(m_button.GetURL(), "");
}

TEST_F(SkinButtonTest, HoverEndsOnLeaveCancelDeactivateAndDisable)
{
    Make(BS_PUSHBUTTON);
    struct Case
    {
        UINT msg;
        // The messages are sent by hand, so the window isn't really disabled or deactivated. That
        // lets the next round light the button again and tests just the button's answer to each
        // message.
        WPARAM wp;
    } cases[] = {{WM_MOUSELEAVE, 0}, {WM_CANCELMODE, 0}, {WM_ACTIVATE, WA_INACTIVE}, {WM_ENABLE, FALSE}};
    for (const Case& c : cases)
    {
        Hover(5, 5);
        CCanvas hot(W, H);
        Draw(hot, 0);
        // Without this check, a button that never lit would pass the test of going dark.
        ASSERT_EQ(hot.At(1, 1), HOT) << c.msg;
        m_button.SendMessage(c.msg, c.wp);
        CCanvas after(W, H);
        Draw(after, 0);
        EXPECT_EQ(after.At(1, 1), PLAIN) << c.msg;
    }
}

TEST_F(SkinButtonTest, PressDraggedInDoesNotLight)
{
    Make(BS_PUSHBUTTON);
    // The left key is already down when the mouse arrives, as when a press began elsewhere, and
    // such a move must not light an unlit button.
    Hover(5, 5, MK_LBUTTON);
    CCanvas c(W, H);
    Draw(c, 0);
    EXPECT_EQ(c.At(1, 1), PLAIN);
}

TEST_F(SkinButtonTest, ClassicRaisedPressedAndFocused)
{
    Make(BS_PUSHBUTTON);
    m_button.SetFlat(false);
    Hover(5, 5); // changes nothing on the classic look

    CCanvas up(W, H);
    Draw(up, 0);
    // The raised look has two rings: highlight and light on the upper left, dark shadow and shadow
    // on the lower right. The corner (W - 1, 0) belongs to the right edge, and the left edge is
    // checked at H - 2, just above the bottom line.
    EXPECT_EQ(up.At(0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(up.At(0, H - 2), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(up.At(1, 1), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(up.At(W - 1, H - 1), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(up.At(W - 1, 0), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(up.At(W - 2, H - 2), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(up.At(4, 4), PLAIN);

    CCanvas down(W, H);
    Draw(down, ODS_SELECTED);
    // The pressed look has a single ring in the shadow colour, so the background already begins at
    // (1, 1).
    EXPECT_EQ(down.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(down.At(W - 1, H - 1), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(down.At(1, 1), HOT);

    CCanvas focused(W, H);
    Draw(focused, ODS_FOCUS);
    // Focus adds a black frame outside and pushes the raised rings one pixel inwards: highlight
    // moves from 0 to 1 and light from 1 to 2.
    EXPECT_EQ(focused.At(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(focused.At(1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(focused.At(2, 2), GetSysColor(COLOR_3DLIGHT));
}

TEST_F(SkinButtonTest, DefaultButtonFrameAndDialogCode)
{
    Make(BS_DEFPUSHBUTTON);
    // Dialogs ask for this code to find their default button. The owner-draw type has replaced
    // BS_DEFPUSHBUTTON in the style, so the button has to answer from what it remembers.
    EXPECT_TRUE(m_button.SendMessage(WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON);
    m_button.SetFlat(false);
    CCanvas c(W, H);
    Draw(c, 0);
    EXPECT_EQ(c.At(0, 0), RGB(0, 0, 0));

    // Dialogs send BM_SETSTYLE when the default moves to another button. It must change the
    // remembered role but not the style, or the button would stop being owner-drawn.
    m_button.SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    EXPECT_TRUE(m_button.SendMessage(WM_GETDLGCODE) & DLGC_UNDEFPUSHBUTTON);
    EXPECT_EQ(m_button.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
}

TEST_F(SkinButtonTest, CheckBoxModeTogglesOnClickAndLooksPressed)
{
    Make(BS_AUTOCHECKBOX);
    // The click notification to the parent is what toggles the check, so no mouse input is needed
    // here.
    m_parent.SendMessage(WM_COMMAND, MAKEWPARAM(ID, BN_CLICKED), reinterpret_cast<LPARAM>(m_button.m_hWnd));
    EXPECT_EQ(m_button.SendMessage(BM_GETCHECK), 1);
    CCanvas c(W, H);
    Draw(c, 0);
    EXPECT_EQ(c.At(1, 1), HOT);
    m_button.SendMessage(BM_SETCHECK, BST_UNCHECKED);
    EXPECT_EQ(m_button.GetCheck(), 0);
    // There are two states: the indeterminate value 2 is stored as 1, plain checked.
    m_button.SendMessage(BM_SETCHECK, BST_INDETERMINATE);
    EXPECT_EQ(m_button.GetCheck(), 1);
}

TEST_F(SkinButtonTest, SetCheckOutsideCheckBoxModeChangesNothing)
{
    Make(BS_PUSHBUTTON);
    m_button.SendMessage(BM_SETCHECK, BST_CHECKED);
    EXPECT_EQ(m_button.GetCheck(), 0);
    m_parent.SendMessage(WM_COMMAND, MAKEWPARAM(ID, BN_CLICKED), reinterpret_cast<LPARAM>(m_button.m_hWnd));
    EXPECT_EQ(m_button.GetCheck(), 0);
}

TEST_F(SkinButtonTest, ColourSettersRefuseBadArguments)
{
    Make(BS_PUSHBUTTON);
    // Indexes 0 to 5 are valid, so 6 is the first one refused. Offsets of 256 and -256 are refused
    // as well, and the colour keeps its value after a refusal.
    EXPECT_EQ(m_button.SetColor(6, 0), BTN_ERR_COLOR_INDEX);
    EXPECT_EQ(m_button.OffsetColor(6, 1), BTN_ERR_COLOR_INDEX);
    EXPECT_EQ(m_button.OffsetColor(0, 256), BTN_ERR_COLOR_OFFSET);
    EXPECT_EQ(m_button.OffsetColor(0, -256), BTN_ERR_COLOR_OFFSET);
    EXPECT_EQ(m_button.GetColor(0), HOT);
    m_button.SetColor(0, RGB(250, 10, 10));
    EXPECT_EQ(m_button.OffsetColor(0, 20), BTN_OK);
    // The shift is limited for the three channels together and not one by one: 250 leaves room for
    // 5, so an offset of 20 becomes 5 and 10 turns into 15, not 30.
    EXPECT_EQ(m_button.GetColor(0), RGB(255, 15, 15));
    // A change of the system colours throws away the colours set before and loads the system's
    // own.
    m_button.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(m_button.GetColor(0), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(m_button.GetColor(5), GetSysColor(COLOR_BTNTEXT));
}

TEST_F(SkinButtonTest, OneIconAsInAndOutShowsAlwaysAndIsFreedWithTheButton)
{
    HICON icon = MakeIcon(ICON);
    {
        CSkinButton button;
        ASSERT_TRUE(button.Create("", WS_CHILD, CRect(0, 0, W, H), &m_parent, ID + 1));
        // The same handle serves both roles, so it must be destroyed once and not twice when the
        // button goes at the end of this block.
        ASSERT_EQ(button.SetIcon(icon, icon), BTN_OK);
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        // GetIconInfo makes new copies of the icon's bitmaps, which belong to the caller. After
        // the block the call fails, so there is nothing to delete.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    ICONINFO info = {};
    EXPECT_FALSE(GetIconInfo(icon, &info));
}

TEST_F(SkinButtonTest, BadIconLeavesNoImages)
{
    // The empty caption keeps text away from the centre, where an image would be drawn. Plain
    // background there means that neither an icon nor a leftover is shown.
    Make(BS_PUSHBUTTON, "");
    HICON bogus = reinterpret_cast<HICON>(static_cast<INT_PTR>(0x7654));
    EXPECT_EQ(m_button.SetIcon(bogus, nullptr), BTN_ERR_ICON);
    CCanvas c(W, H);
    Draw(c, 0);
    EXPECT_EQ(c.At(W / 2, H / 2), PLAIN);
}

TEST_F(SkinButtonTest, GreyTwinKeepsTheMaskAndGreysEveryNonBlackPixel)
{
    CClientDC screen(nullptr);
    HBITMAP bits = ::CreateCompatibleBitmap(screen, 16, 16);
    {
        CDC mem;
        mem.CreateCompatibleDC(&screen);
        HGDIOBJ old = mem.SelectObject(bits);
        mem.FillSolidRect(0, 0, 16, 16, RGB(10, 200, 30));
        mem.FillSolidRect(0, 0, 4, 4, RGB(0, 0, 0));
        mem.SelectObject(old);
    }
    BYTE maskBits[32];
    // Two bytes make a row, so the first 16 bytes are rows 0 to 7. Set bits are transparent and
    // read back as white, clear bits as black.
    for (int i = 0; i < 32; i++)
        maskBits[i] = i < 16 ? 0xFF : 0x00; // top half transparent
    HBITMAP mask = ::CreateBitmap(16, 16, 1, 1, maskBits);
    ICONINFO info = {TRUE, 8, 8, mask, bits};
    HICON icon = ::CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(bits);

    // The source icon is left alone and the twin is a new icon for the caller, which is why both
    // are destroyed at the end.
    HICON grey = CSkinButton::CreateGrayIcon(icon);
    ASSERT_NE(grey, nullptr);
    ICONINFO made = {};
    ASSERT_TRUE(GetIconInfo(grey, &made));
    CDC colour, monochrome;
    colour.CreateCompatibleDC(&screen);
    monochrome.CreateCompatibleDC(&screen);
    HGDIOBJ oldColour = colour.SelectObject(made.hbmColor);
    HGDIOBJ oldMask = monochrome.SelectObject(made.hbmMask);
    EXPECT_EQ(colour.GetPixel(1, 1), RGB(0, 0, 0));
    // 0.299 * 10 + 0.587 * 200 + 0.114 * 30 = 123.8, cut to 123. Black stays black, as the pixel
    // at (1, 1) shows.
    EXPECT_EQ(colour.GetPixel(10, 10), RGB(123, 123, 123));
    EXPECT_EQ(monochrome.GetPixel(3, 3), RGB(255, 255, 255));
    EXPECT_EQ(monochrome.GetPixel(3, 12), RGB(0, 0, 0));
    colour.SelectObject(oldColour);
    monochrome.SelectObject(oldMask);
    DeleteObject(made.hbmColor);
    DeleteObject(made.hbmMask);
    DestroyIcon(grey);
    DestroyIcon(icon);
}

TEST_F(SkinButtonTest, TooltipTextMakesOneTool)
{
    Make(BS_PUSHBUTTON);
    // A null text adds no tool. The second text replaces the first one instead of adding to it, so
    // the result stays 1.
    EXPECT_EQ(m_button.SetTooltipText(nullptr), 0);
    EXPECT_EQ(m_button.SetTooltipText("first"), 1);
    EXPECT_EQ(m_button.SetTooltipText("second"), 1);
    MSG msg = {};
    msg.hwnd = m_button.m_hWnd;
    msg.message = WM_LBUTTONDBLCLK;
    // The message is changed in place: the second click of a fast pair becomes an ordinary press,
    // so quick clicking isn't lost as a double click.
    m_button.PreTranslateMessage(&msg);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_LBUTTONDOWN));
}

const COLORREF IN_BITMAP = RGB(250, 120, 0);
const COLORREF OUT_BITMAP = RGB(0, 120, 250);

TEST_F(SkinButtonTest, BitmapStatesAreDrawnThroughTheMask)
{
    Make(BS_PUSHBUTTON);
    ASSERT_EQ(m_button.SetBitmaps(MakeBitmap(IN_BITMAP), KEY, MakeBitmap(OUT_BITMAP), KEY), BTN_OK);
    // The image stands 3 pixels in, centred (y 4..19); its key corner is 3..6 x 4..7.
    struct Case
    {
        const char* state;
        UINT itemState;
        bool hover;
        int keyX, keyY;     // a pixel of the key corner: the background shows
        int imageX, imageY; // a pixel of the image
        COLORREF background, image;
    } cases[] = {
        {"normal", 0, false, 3, 4, 8, 10, PLAIN, OUT_BITMAP},
        {"hovered", 0, true, 3, 4, 8, 10, HOT, IN_BITMAP},
        {"pressed", ODS_SELECTED, false, 4, 5, 19, 20, HOT, IN_BITMAP},
        {"focused", ODS_FOCUS, false, 3, 4, 8, 10, FOCUS, OUT_BITMAP},
    };
    for (const Case& c : cases)
    {
        // Cases that aren't hovered move the mouse away first, which also ends the light left by
        // the case before.
        Hover(c.hover ? 5 : W + 5, 5);
        CCanvas canvas(W, H);
        Draw(canvas, c.itemState);
        EXPECT_EQ(canvas.At(c.keyX, c.keyY), c.background) << c.state;
        EXPECT_EQ(canvas.At(c.imageX, c.imageY), c.image) << c.state;
        // The image is 16 pixels wide, so 16 pixels to the right of one of its pixels is past its
        // edge.
        EXPECT_EQ(canvas.At(c.imageX + 16, c.imageY), c.background) << c.state;
    }
    Hover(W + 5, 5);

    // Disabled: embossed by the system, the key corner still lets the background through.
    CCanvas embossed(W, H);
    Draw(embossed, ODS_DISABLED);
    EXPECT_EQ(embossed.At(3, 4), PLAIN);
    // The embossed colours depend on the system, so the test just asks for something other than
    // the image and the background.
    EXPECT_NE(embossed.At(8, 10), OUT_BITMAP);
    EXPECT_NE(embossed.At(8, 10), PLAIN);
    m_button.SetDisabledBitmapEffect(false);
    CCanvas plain(W, H);
    Draw(plain, ODS_DISABLED);
    EXPECT_EQ(plain.At(3, 4), PLAIN);
    EXPECT_EQ(plain.At(8, 10), OUT_BITMAP);
}

TEST_F(SkinButtonTest, BitmapsAreOwnedAndReplacedByIcons)
{
    Make(BS_PUSHBUTTON, "");
    HBITMAP one = MakeBitmap(IN_BITMAP);
    ASSERT_EQ(m_button.SetBitmaps(one, KEY, one, KEY), BTN_OK);
    // Without a caption the image is centred; one bitmap shows in every state.
    CCanvas centred(W, H);
    Draw(centred, 0);
    // The image begins at (60 - 16) / 2 = 22 and (24 - 16) / 2 = 4. The pixel 8 further in each
    // way is past the 4 x 4 key corner, while (22, 4) is in it.
    EXPECT_EQ(centred.At(22 + 8, 4 + 8), IN_BITMAP);
    EXPECT_EQ(centred.At(22, 4), PLAIN);
    // Icons and bitmaps exclude each other: setting an icon frees the bitmap, and it is freed once
    // although it was given for both states.
    ASSERT_EQ(m_button.SetIcon(MakeIcon(ICON), nullptr), BTN_OK);
    EXPECT_FALSE(BitmapAlive(one));
    CCanvas icon(W, H);
    Draw(icon, 0);
    EXPECT_EQ(icon.At(22, 4), ICON);

    HBITMAP kept = MakeBitmap(OUT_BITMAP);
    {
        CSkinButton button;
        ASSERT_TRUE(button.Create("", WS_CHILD, CRect(0, 0, W, H), &m_parent, ID + 1));
        ASSERT_EQ(button.SetBitmaps(kept, KEY), BTN_OK);
        EXPECT_TRUE(BitmapAlive(kept));
    }
    EXPECT_FALSE(BitmapAlive(kept));

    HBITMAP bogus = reinterpret_cast<HBITMAP>(static_cast<INT_PTR>(0x7654));
    // A refused bitmap also takes away the icon set before, so the centre is plain background
    // again.
    EXPECT_EQ(m_button.SetBitmaps(bogus, KEY), BTN_ERR_ICON);
    CCanvas none(W, H);
    Draw(none, 0);
    EXPECT_EQ(none.At(W / 2, H / 2), PLAIN);
}

TEST_F(SkinButtonTest, ImageAboveAndRightOfTheCaption)
{
    const int tallH = 40;
    // Made here because Make and Draw work with the fixed height of 24, where no image would fit
    // above a caption.
    ASSERT_TRUE(m_button.Create("OK", WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, W, tallH), &m_parent, ID));
    m_button.SetColor(BTN_COLOR_BK, PLAIN);
    ASSERT_EQ(m_button.SetIcon(MakeIcon(ICON), nullptr), BTN_OK);
    EXPECT_FALSE(m_button.SetImageAlignment(3));
    struct Case
    {
        int align;
        int x, y; // the icon's top-left corner
    } cases[] = {{BUTTON_IMAGE_ABOVE, 22, 3}, {BUTTON_IMAGE_RIGHT, 41, 12}, {BUTTON_IMAGE_LEFT, 3, 12}};
    for (const Case& c : cases)
    {
        ASSERT_TRUE(m_button.SetImageAlignment(c.align));
        CCanvas canvas(W, tallH);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = ID;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = m_button.m_hWnd;
        dis.hDC = canvas.m_dc;
        dis.rcItem = CRect(0, 0, W, tallH);
        m_parent.SendMessage(WM_DRAWITEM, ID, reinterpret_cast<LPARAM>(&dis));
        EXPECT_EQ(canvas.At(c.x, c.y), ICON) << c.align;
        EXPECT_EQ(canvas.At(c.x + 15, c.y + 15), ICON) << c.align;
        EXPECT_EQ(canvas.At(c.x - 1, c.y), PLAIN) << c.align;
        EXPECT_EQ(canvas.At(c.x + 16, c.y + 15), PLAIN) << c.align;
    }
}

TEST_F(SkinButtonTest, TransparentLookShowsTheParentUnderTheButton)
{
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    // Lets any waiting paint happen now, so that it can't wipe out the colours put on the parent
    // below.
    m_parent.UpdateWindow();
    const int left = 10, top = 20;
    const COLORREF under = RGB(10, 90, 170), beside = RGB(170, 90, 10), later = RGB(60, 60, 60);
    {
        CClientDC parent(&m_parent);
        parent.FillSolidRect(0, 0, 200, 100, beside);
        parent.FillSolidRect(left, top, W, H, under);
        // One pixel of another colour proves that the copy is taken from exactly under the button
        // and not shifted by a pixel.
        parent.FillSolidRect(left + 1, top + 1, 1, 1, beside); // marks the button's (1, 1)
    }
    // Created without WS_VISIBLE after the parent is coloured, so the button itself never covers
    // the pixels that it copies.
    ASSERT_TRUE(m_button.Create("", WS_CHILD | BS_PUSHBUTTON, CRect(left, top, left + W, top + H), &m_parent, ID));
    m_button.SetColor(BTN_COLOR_BK, PLAIN);
    m_button.SetTransparent(true);
    CCanvas first(W, H);
    Draw(first, 0);
    EXPECT_EQ(first.At(1, 1), beside);
    EXPECT_EQ(first.At(0, 0), under);
    EXPECT_EQ(first.At(W - 1, H - 1), under);

    // The copy is kept until the system colours change.
    {
        CClientDC parent(&m_parent);
        parent.FillSolidRect(0, 0, 200, 100, later);
    }
    CCanvas cached(W, H);
    Draw(cached, 0);
    // The parent has changed, yet the first copy is shown again. WM_SYSCOLORCHANGE drops it, and
    // the next drawing takes a new one.
    EXPECT_EQ(cached.At(5, 5), under);
    m_button.SendMessage(WM_SYSCOLORCHANGE);
    CCanvas fresh(W, H);
    Draw(fresh, 0);
    EXPECT_EQ(fresh.At(5, 5), later);

    m_button.SetTransparent(false);
    // The message above has also reset the colours to the system's, so the background has to be
    // set again before it can be recognised.
    m_button.SetColor(BTN_COLOR_BK, PLAIN);
    CCanvas filled(W, H);
    Draw(filled, 0);
    EXPECT_EQ(filled.At(5, 5), PLAIN);
}

// Closes a menu that the posted keys did not close, so the test fails instead of hanging. The
// timer runs inside the menu's own message loop and ends itself after one call.
void CALLBACK EndMenuGuard(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    ::EndMenu();
}

TEST_F(SkinButtonTest, ClickOpensTheMenuBelowAndTheChoiceReachesTheOwner)
{
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    Make(BS_PUSHBUTTON);
    struct Case
    {
        std::vector<WPARAM> keys;
        UINT command; // 0: dismissed
    } cases[] = {{{VK_DOWN, VK_RETURN}, 4001}, {{VK_DOWN, VK_DOWN, VK_RETURN}, 4002}, {{VK_ESCAPE}, 0}};
    for (const Case& c : cases)
    {
        HMENU bar = ::CreateMenu();
        HMENU sub = ::CreatePopupMenu();
        ::AppendMenuA(sub, MF_STRING, 4001, "first");
        ::AppendMenuA(sub, MF_STRING, 4002, "second");
        ::AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "menu");
        // The bar is just a holder: the menu that opens, and that the notification reports, is its
        // popup.
        m_button.SetDropDownMenu(bar, m_parent.m_hWnd);
        m_button.SetMenuNotification(m_parent.m_hWnd, MENU_NOTIFY, 77);
        m_parent.commands.clear();
        m_parent.notifiedMenu = nullptr;
        m_parent.menuKeys = c.keys;

        const UINT_PTR guard = ::SetTimer(nullptr, 0, 60000, EndMenuGuard);
        // Doesn't return until the menu has been closed, so the keys and the guard timer must be
        // ready before it.
        m_button.SendMessage(BM_CLICK);
        ::KillTimer(nullptr, guard);
        EXPECT_EQ(m_parent.notifiedMenu, sub) << c.command;
        EXPECT_EQ(m_parent.notifiedParam, 77) << c.command;
        EXPECT_EQ(m_parent.drawnWhileOpen, HOT) << c.command; // looks pressed while open
        // The click itself reached the parent as usual.
        EXPECT_TRUE(m_parent.HasCommand(MAKEWPARAM(ID, BN_CLICKED))) << c.command;

        // The choice comes posted; a dismissed menu posts command 0.
        MSG msg;
        // The choice is in the queue and needs pumping, for at most 60000 ms. The second loop
        // empties the queue, so that a surplus command would be caught by the check below and not
        // leak into the next round.
        const DWORD start = ::GetTickCount();
        while (!m_parent.HasCommand(c.command) && ::GetTickCount() - start < 60000)
        {
            while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                ::DispatchMessageA(&msg);
            ::Sleep(10);
        }
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
        EXPECT_TRUE(m_parent.HasCommand(c.command)) << c.command;
        for (const auto& command : m_parent.commands)
            EXPECT_TRUE(command.first == MAKEWPARAM(ID, BN_CLICKED) || command.first == c.command) << command.first;

        CCanvas after(W, H);
        Draw(after, 0);
        EXPECT_EQ(after.At(1, 1), PLAIN) << c.command;
    }
}

TEST_F(SkinButtonTest, TheSetCursorShowsOverTheButtonAndIsFreedWhenReplaced)
{
    Make(BS_PUSHBUTTON);
    // A 32 x 32 cursor has 4 bytes a row, 128 for each mask. AND bits of 1 with XOR bits of 0
    // leave the screen as it is, so the cursor can't be seen; the test compares handles.
    BYTE andBits[128], xorBits[128];
    std::memset(andBits, 0xFF, sizeof andBits);
    std::memset(xorBits, 0, sizeof xorBits);
    HCURSOR cursor = ::CreateCursor(::GetModuleHandleA(nullptr), 0, 0, 32, 32, andBits, xorBits);
    ASSERT_NE(cursor, nullptr);
    const LPARAM over = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
    m_button.SetButtonCursor(cursor);
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    EXPECT_TRUE(m_button.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_button.m_hWnd), over));
    EXPECT_EQ(::GetCursor(), cursor);

    m_button.SetButtonCursor(nullptr);
    ICONINFO info = {};
    // GetIconInfo also works for cursors and fails for a destroyed one, so this shows that the old
    // cursor was freed.
    EXPECT_FALSE(::GetIconInfo(cursor, &info));
    m_button.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_button.m_hWnd), over);
    EXPECT_EQ(::GetCursor(), ::LoadCursor(nullptr, IDC_ARROW));
}

struct PlayedSound
{
    std::string name;
    HMODULE module;
    DWORD flags;
};
// The sound player is a plain function pointer and can't carry a place to record into, so the
// record is global and cleared at the start of the test.
std::vector<PlayedSound> g_played;

// Stores a copy of the text, so the name must be a real string. A resource number passed as a bare
// pointer could not be copied; the button passes it as "#7".
BOOL WINAPI RecordSound(LPCSTR name, HMODULE module, DWORD flags)
{
    g_played.push_back({name, module, flags});
    return TRUE;
}

TEST_F(SkinButtonTest, HoverAndClickPlayTheirSounds)
{
    Make(BS_PUSHBUTTON);
    g_played.clear();
    // The player is shared by all buttons, so the previous one is kept here and put back at the
    // end.
    const CSkinButton::SoundPlayer before = CSkinButton::SetSoundPlayer(RecordSound);
    HMODULE module = ::GetModuleHandleA(nullptr);
    m_button.SetHoverSound("hover.wav");
    m_button.SetClickSound(MAKEINTRESOURCEA(7), module);

    Hover(5, 5);
    Hover(6, 6); // still over it: no second sound
    ASSERT_EQ(g_played.size(), 1u);
    EXPECT_EQ(g_played[0].name, "hover.wav");
    EXPECT_EQ(g_played[0].module, nullptr);
    // SND_NOSTOP lets a sound that is already playing go on, so hovering never cuts one off. The
    // click sound lacks the flag and may interrupt.
    EXPECT_EQ(g_played[0].flags, static_cast<DWORD>(SND_ASYNC | SND_NODEFAULT | SND_FILENAME | SND_NOSTOP));

    m_button.SendMessage(BM_CLICK);
    ASSERT_EQ(g_played.size(), 2u);
    EXPECT_EQ(g_played[1].name, "#7");
    EXPECT_EQ(g_played[1].module, module);
    EXPECT_EQ(g_played[1].flags, static_cast<DWORD>(SND_ASYNC | SND_NODEFAULT | SND_RESOURCE));

    // Cleared sounds play nothing.
    m_button.SetHoverSound(nullptr);
    m_button.SetClickSound(nullptr);
    // The mouse must leave first, because a move within a lit button would be silent even with a
    // sound set.
    Hover(W + 5, 5);
    Hover(5, 5);
    m_button.SendMessage(BM_CLICK);
    EXPECT_EQ(g_played.size(), 2u);
    CSkinButton::SetSoundPlayer(before);
}

// Counts the calls of the border hook, which draws nothing itself.
class CBorderCounter : public CSkinButton
{
public:
    int borders = 0;

protected:
    int DrawBorder(CDC* dc, CRect* rect) override
    {
        ++borders;
        return CSkinButton::DrawBorder(dc, rect);
    }
};

TEST_F(SkinButtonTest, FlatBorderAndFocusRectangleFollowTheirSwitches)
{
    CBorderCounter button;
    // Shown, so that the mouse can be over it.
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, W, H), &m_parent, ID + 2));
    button.SetColor(BTN_COLOR_FOCUS_BK, FOCUS);
    // Returns how many of six pixels on row 3 aren't background. A dotted line leaves gaps, so the
    // tests ask for none or more than none and not for a fixed number.
    auto draw = [&](UINT state) {
        CCanvas canvas(W, H);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = ID + 2;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.itemState = state;
        dis.hwndItem = button.m_hWnd;
        dis.hDC = canvas.m_dc;
        dis.rcItem = CRect(0, 0, W, H);
        m_parent.SendMessage(WM_DRAWITEM, ID + 2, reinterpret_cast<LPARAM>(&dis));
        // Pixels of row 3 that differ from the focus colour: the dotted rectangle.
        int dotted = 0;
        for (int x = 3; x < 9; ++x)
            dotted += canvas.At(x, 3) != FOCUS;
        return dotted;
    };
    // A flat button has a border while pressed or lit: the first drawing asks for none, the second
    // makes the count 1, and the one after the mouse move makes it 2.
    draw(0);
    draw(ODS_SELECTED);
    EXPECT_EQ(button.borders, 1);
    button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    draw(0);
    EXPECT_EQ(button.borders, 2);
    button.SetDrawBorder(false);
    draw(0);
    draw(ODS_SELECTED);
    EXPECT_EQ(button.borders, 2);
    // Ends the lit state, so that the drawings below get the focus background that the dots are
    // counted against.
    button.SendMessage(WM_MOUSELEAVE);

    EXPECT_EQ(draw(ODS_FOCUS), 0);
    button.SetFlatFocus(true);
    EXPECT_GT(draw(ODS_FOCUS), 0);
}

TEST_F(SkinButtonTest, HoverWhileInactiveCanBeTurnedOff)
{
    Make(BS_PUSHBUTTON);
    // GetActiveWindow tells about windows of the calling thread, so another active program doesn't
    // disturb this.
    ASSERT_EQ(::GetActiveWindow(), nullptr); // nothing of this test is active yet
    m_button.SetHoverWhenInactive(false);
    Hover(5, 5);
    CCanvas inactive(W, H);
    Draw(inactive, 0);
    EXPECT_EQ(inactive.At(1, 1), PLAIN);

    m_button.SetHoverWhenInactive(true);
    Hover(5, 5);
    CCanvas lit(W, H);
    Draw(lit, 0);
    EXPECT_EQ(lit.At(1, 1), HOT);
}
}
