#include <gtest/gtest.h>

#include <string>

#include "framework/controls/skin_button.h"
#include "tests/framework/controls/win/canvas.h"

namespace
{
const int W = 60;
const int H = 24;
const UINT ID = 101;
const COLORREF HOT = RGB(200, 0, 0);
const COLORREF PLAIN = RGB(0, 200, 0);
const COLORREF FOCUS = RGB(0, 0, 200);
const COLORREF ICON = RGB(255, 0, 0);

// A 16 x 16 opaque icon of one colour.
HICON MakeIcon(COLORREF colour)
{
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
    const BYTE zeros[32] = {};
    HBITMAP mask = ::CreateBitmap(16, 16, 1, 1, zeros);
    ICONINFO info = {TRUE, 8, 8, mask, bits};
    HICON icon = ::CreateIconIndirect(&info);
    ::DeleteObject(mask);
    ::DeleteObject(bits);
    return icon;
}

class SkinButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "buttons", WS_POPUP, CRect(40, 560, 240, 660), nullptr, 0));
    }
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
    void Hover(int x, int y, UINT keys = 0)
    {
        m_button.SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(x, y));
    }

    CWnd m_parent;
    CSkinButton m_button;
};

TEST_F(SkinButtonTest, FlatLightsWhileHoveredWithTheInIcon)
{
    Make(BS_PUSHBUTTON);
    EXPECT_EQ(m_button.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
    ASSERT_EQ(m_button.SetIcon(MakeIcon(ICON), BTN_GRAY_ICON), BTN_OK);

    CCanvas out(W, H);
    Draw(out, 0);
    EXPECT_EQ(out.At(1, 1), PLAIN);
    EXPECT_EQ(out.At(2, 12), PLAIN);
    EXPECT_EQ(out.At(3, 4), RGB(76, 76, 76)); // grey twin, 3 pixels in, centred
    EXPECT_EQ(out.At(18, 19), RGB(76, 76, 76));
    EXPECT_EQ(out.At(3, 3), PLAIN);
    EXPECT_EQ(out.At(19, 12), PLAIN);

    Hover(5, 5);
    CCanvas hot(W, H);
    Draw(hot, 0);
    EXPECT_EQ(hot.At(1, 1), HOT);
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
    EXPECT_EQ(m_button.SetPressedStyle(2), BTN_ERR_PRESSED_STYLE);
    EXPECT_EQ(m_button.SetPressedStyle(-1), BTN_ERR_PRESSED_STYLE);
    ASSERT_EQ(m_button.SetPressedStyle(BTN_PRESSED_DOWN), BTN_OK);
    CCanvas down(W, H);
    Draw(down, ODS_SELECTED);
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

TEST_F(SkinButtonTest, TheUrlIsKeptCutAndCleared)
{
    Make(BS_PUSHBUTTON);
    EXPECT_STREQ(m_button.GetURL(), "");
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
        WPARAM wp;
    } cases[] = {{WM_MOUSELEAVE, 0}, {WM_CANCELMODE, 0}, {WM_ACTIVATE, WA_INACTIVE}, {WM_ENABLE, FALSE}};
    for (const Case& c : cases)
    {
        Hover(5, 5);
        CCanvas hot(W, H);
        Draw(hot, 0);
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
    EXPECT_EQ(up.At(0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(up.At(0, H - 2), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(up.At(1, 1), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(up.At(W - 1, H - 1), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(up.At(W - 1, 0), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(up.At(W - 2, H - 2), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(up.At(4, 4), PLAIN);

    CCanvas down(W, H);
    Draw(down, ODS_SELECTED);
    EXPECT_EQ(down.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(down.At(W - 1, H - 1), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(down.At(1, 1), HOT);

    CCanvas focused(W, H);
    Draw(focused, ODS_FOCUS);
    EXPECT_EQ(focused.At(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(focused.At(1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(focused.At(2, 2), GetSysColor(COLOR_3DLIGHT));
}

TEST_F(SkinButtonTest, DefaultButtonFrameAndDialogCode)
{
    Make(BS_DEFPUSHBUTTON);
    EXPECT_TRUE(m_button.SendMessage(WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON);
    m_button.SetFlat(false);
    CCanvas c(W, H);
    Draw(c, 0);
    EXPECT_EQ(c.At(0, 0), RGB(0, 0, 0));

    m_button.SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    EXPECT_TRUE(m_button.SendMessage(WM_GETDLGCODE) & DLGC_UNDEFPUSHBUTTON);
    EXPECT_EQ(m_button.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
}

TEST_F(SkinButtonTest, CheckBoxModeTogglesOnClickAndLooksPressed)
{
    Make(BS_AUTOCHECKBOX);
    m_parent.SendMessage(WM_COMMAND, MAKEWPARAM(ID, BN_CLICKED), reinterpret_cast<LPARAM>(m_button.m_hWnd));
    EXPECT_EQ(m_button.SendMessage(BM_GETCHECK), 1);
    CCanvas c(W, H);
    Draw(c, 0);
    EXPECT_EQ(c.At(1, 1), HOT);
    m_button.SendMessage(BM_SETCHECK, BST_UNCHECKED);
    EXPECT_EQ(m_button.GetCheck(), 0);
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
    EXPECT_EQ(m_button.SetColor(6, 0), BTN_ERR_COLOR_INDEX);
    EXPECT_EQ(m_button.OffsetColor(6, 1), BTN_ERR_COLOR_INDEX);
    EXPECT_EQ(m_button.OffsetColor(0, 256), BTN_ERR_COLOR_OFFSET);
    EXPECT_EQ(m_button.OffsetColor(0, -256), BTN_ERR_COLOR_OFFSET);
    EXPECT_EQ(m_button.GetColor(0), HOT);
    m_button.SetColor(0, RGB(250, 10, 10));
    EXPECT_EQ(m_button.OffsetColor(0, 20), BTN_OK);
    EXPECT_EQ(m_button.GetColor(0), RGB(255, 15, 15));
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
        ASSERT_EQ(button.SetIcon(icon, icon), BTN_OK);
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    ICONINFO info = {};
    EXPECT_FALSE(GetIconInfo(icon, &info));
}

TEST_F(SkinButtonTest, BadIconLeavesNoImages)
{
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
    for (int i = 0; i < 32; i++)
        maskBits[i] = i < 16 ? 0xFF : 0x00; // top half transparent
    HBITMAP mask = ::CreateBitmap(16, 16, 1, 1, maskBits);
    ICONINFO info = {TRUE, 8, 8, mask, bits};
    HICON icon = ::CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(bits);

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
    EXPECT_EQ(m_button.SetTooltipText(nullptr), 0);
    EXPECT_EQ(m_button.SetTooltipText("first"), 1);
    EXPECT_EQ(m_button.SetTooltipText("second"), 1);
    MSG msg = {};
    msg.hwnd = m_button.m_hWnd;
    msg.message = WM_LBUTTONDBLCLK;
    m_button.PreTranslateMessage(&msg);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_LBUTTONDOWN));
}
}
