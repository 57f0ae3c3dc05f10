/*
 * Subclasses a link control onto a static control of a real dialog, sends it the messages the
 * system would send, and reads the effects back from Windows. Colours are read from a memory DC
 * after the parent handles WM_CTLCOLORSTATIC, so nothing has to be painted. The tooltip is found
 * by listing the thread's windows, since the test has only the dialog and the link to start from.
 * The steps of the first test share one control, so each starts from the colours, capture and
 * cursor the step before left.
 */
#include <gtest/gtest.h>

#include <string>

#include <windows.h>
#include <commctrl.h>

#include "framework/controls/link_static.h"
#include "platform/mfc/dialog.h"
#include "tests/framework/markup/win/test_popup_ids.h"

namespace
{
// Carries the wanted owner into the enumeration and the tooltip found back out, through the
// callback's LPARAM.
struct FoundTip
{
    HWND owner;
    HWND tip;
};

// Returning TRUE keeps the enumeration going after a match, so if several tooltips had this owner
// the last one listed would be kept.
BOOL CALLBACK FindTip(HWND wnd, LPARAM lp)
{
    FoundTip* f = reinterpret_cast<FoundTip*>(lp);
    char name[64] = {};
    GetClassNameA(wnd, name, sizeof name);
    if (lstrcmpiA(name, TOOLTIPS_CLASSA) == 0 && GetWindow(wnd, GW_OWNER) == f->owner)
        f->tip = wnd;
    return TRUE;
}
}

TEST(LinkStatic, TakesItsCaptionColoursAndNotifies)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_LINKS, nullptr));
    CLinkStatic link;
    ASSERT_TRUE(link.SubclassDlgItem(IDC_TEST_LINK, &dialog));
    EXPECT_EQ(link.GetAddress(), "同意");
    EXPECT_TRUE(link.GetStyle() & SS_NOTIFY);
    LOGFONTA font = {};
    ASSERT_GT(GetObjectA(link.GetFont(), sizeof font, &font), 0);
    EXPECT_EQ(font.lfUnderline, 0);

    // the tooltip shows the caption as the address (a popup is owned by the top-level window)
    FoundTip find = {dialog.m_hWnd, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindTip, reinterpret_cast<LPARAM>(&find));
    ASSERT_NE(find.tip, nullptr);
    EXPECT_EQ(SendMessageA(find.tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    char tipText[80] = {};
    TOOLINFOA tool = {};
    // A tool is looked up by its window and id together, here the link's own window and id 1; the
    // structure's size must be set first.
    tool.cbSize = sizeof tool;
    tool.hwnd = link.m_hWnd;
    tool.uId = 1;
    tool.lpszText = tipText;
    SendMessageA(find.tip, TTM_GETTEXTA, sizeof tipText, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(tipText, "同意");

    CClientDC screen(nullptr);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    const LRESULT brush = dialog.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.m_hDC),
                                             reinterpret_cast<LPARAM>(link.m_hWnd));
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(brush), GetStockObject(HOLLOW_BRUSH));
    // A COLORREF keeps blue in its high byte, so 0xEE0000 is a blue of 0xEE with no red or green.
    EXPECT_EQ(GetTextColor(dc), 0xEE0000u);

    link.SetColors(RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3));
    dialog.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.m_hDC), reinterpret_cast<LPARAM>(link.m_hWnd));
    EXPECT_EQ(GetTextColor(dc), RGB(1, 1, 1));

    // hovering takes the hover colour until the mouse leaves the control
    link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    dialog.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.m_hDC), reinterpret_cast<LPARAM>(link.m_hWnd));
    EXPECT_EQ(GetTextColor(dc), RGB(3, 3, 3));
    EXPECT_EQ(GetCapture(), link.m_hWnd);
    // x = 5000 is far outside the control. Capture is what would still deliver such a move to the
    // link, and this move must also give the capture up.
    link.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5000, 2));
    dialog.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.m_hDC), reinterpret_cast<LPARAM>(link.m_hWnd));
    EXPECT_EQ(GetTextColor(dc), RGB(1, 1, 1));
    EXPECT_EQ(GetCapture(), nullptr);

    // without the help program's hand cursor the link shows the system's hand
    char folder[MAX_PATH] = {};
    GetWindowsDirectoryA(folder, sizeof folder);
    HMODULE help = LoadLibraryExA((std::string(folder) + "\\winhlp32.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    const bool helpHand = help && FindResourceA(help, MAKEINTRESOURCEA(106), MAKEINTRESOURCEA(12));
    if (help)
        FreeLibrary(help);
    // With no cursor set beforehand, a cursor seen afterwards can only come from the WM_SETCURSOR
    // handling.
    SetCursor(nullptr);
    EXPECT_EQ(link.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(link.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              TRUE);
    if (helpHand)
        EXPECT_NE(GetCursor(), nullptr);
    else
        EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));

    // a cursor set by hand is shown
    HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
    link.SetLinkCursor(hand);
    EXPECT_EQ(link.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(link.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              TRUE);
    EXPECT_EQ(GetCursor(), hand);
    link.SetLinkCursor(nullptr);
    dialog.DestroyWindow();
}

namespace
{
TEST(LinkStatic, AutosizeTakesTheTextsSizeAndKeepsTheTopLeft)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_LINKS, nullptr));
    RECT before = {};
    HWND control = GetDlgItem(dialog.m_hWnd, IDC_TEST_LINK);
    GetWindowRect(control, &before);
    CLinkStatic link;
    // Set before subclassing, as nothing later in the test would ask the control to resize.
    link.SetAutoSize(true);
    ASSERT_TRUE(link.SubclassDlgItem(IDC_TEST_LINK, &dialog));
    HDC dc = GetDC(link.m_hWnd);
    HGDIOBJ old = SelectObject(dc, link.GetFont());
    SIZE text = {};
    // The length is in bytes: two characters of two bytes each.
    GetTextExtentPoint32A(dc, "同意", 4, &text);
    SelectObject(dc, old);
    ReleaseDC(link.m_hWnd, dc);
    RECT after = {};
    GetWindowRect(link.m_hWnd, &after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.right - after.left, text.cx);
    EXPECT_EQ(after.bottom - after.top, text.cy);
    // The template's width must differ from the text's, or the size checks would pass without any
    // resizing.
    EXPECT_NE(before.right - before.left, text.cx);
    dialog.DestroyWindow();
}
}  // namespace
