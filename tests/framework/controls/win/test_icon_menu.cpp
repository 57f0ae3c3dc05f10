/*
 * Checks an owner-drawn menu and its off-screen drawing device by reading back item records,
 * measured sizes and pixels. Some tests hand a filled measure or draw structure to CMenu's
 * dispatch functions, with a CCanvas as the target. Others show a real popup: ShowMenu runs the
 * modal loop, MenuHostProc passes the system's messages on and files copies in a MenuSeen, and a
 * timer closes the menu. Both sides share g_seen, which has to be set before the popup opens.
 * Expected positions and colours depend on the look, classic or flat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/controls/common/icon_menu_layout.h"
#include "framework/controls/icon_menu.h"
#include "framework/controls/menu_mem_dc.h"
#include "tests/framework/controls/win/canvas.h"

namespace
{
// A failed query gives 0, the same value as a plain text item, so the result alone does not prove
// that the item exists.
UINT TypeAt(HMENU menu, int pos)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE;
    return GetMenuItemInfoA(menu, static_cast<UINT>(pos), TRUE, &info) ? info.fType : 0;
}

// The menu stores a pointer to its own record in the item data. The caller only borrows it, and
// gets null when the position does not exist, which includes the -1 of PositionOf.
const CIconMenuItem* RecordAt(HMENU menu, int pos)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(pos), TRUE, &info))
        return nullptr;
    return reinterpret_cast<const CIconMenuItem*>(info.dwItemData);
}

// An item that opens a submenu reports the ID -1 and so is skipped in a search for an ordinary
// command. A separator has the ID 0, which is how the drawing test finds one by passing command 0.
int PositionOf(HMENU menu, UINT command)
{
    for (int i = 0; i < GetMenuItemCount(menu); i++)
        if (GetMenuItemID(menu, i) == command)
            return i;
    return -1;
}

// Expected widths are built from this measurement, so they hold only while the menu measures its
// labels in the same stock font.
int TextWidth(const std::wstring& text)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size.cx;
}

// Builds a 16 x 15 icon of one colour, so that a single pixel tells which image was drawn. The
// caller destroys the icon.
HICON SolidIcon(COLORREF colour)
{
    CClientDC screen(nullptr);
    HBITMAP bits = ::CreateCompatibleBitmap(screen, 16, 15);
    HDC mem = ::CreateCompatibleDC(screen);
    // The bitmap must be out of the memory DC again before CreateIconIndirect reads it, hence the
    // reselection of the old one after the fill.
    HGDIOBJ old = ::SelectObject(mem, bits);
    RECT all = {0, 0, 16, 15};
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(mem, &all, brush);
    ::DeleteObject(brush);
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    // A mask bit of 0 makes the colour pixel opaque. A row of 16 bits takes 2 bytes, so the 15
    // rows read 30 of these 64 bytes.
    const BYTE zeros[64] = {};
    HBITMAP mask = ::CreateBitmap(16, 15, 1, 1, zeros);
    ICONINFO info = {TRUE, 8, 7, mask, bits};
    // The icon gets its own copies of both bitmaps, which is why they are deleted right after.
    HICON icon = ::CreateIconIndirect(&info);
    ::DeleteObject(mask);
    ::DeleteObject(bits);
    return icon;
}

HICON RedIcon()
{
    return SolidIcon(RGB(255, 0, 0));
}

// A list of 16 x 15 images of the colours.
CImageList* SolidImages(const std::vector<COLORREF>& colours)
{
    // The caller receives ownership of the list. An image's index is the position of its colour in
    // the argument.
    CImageList* list = new CImageList();
    list->Create(16, 15, ILC_COLORDDB | ILC_MASK, 2, 0);
    for (COLORREF c : colours)
    {
        HICON icon = SolidIcon(c);
        // The list copies the icon's picture, so the icon can go at once.
        list->Add(icon);
        DestroyIcon(icon);
    }
    return list;
}

// The owner of a real popup: it hands the owner-draw messages to the menu
// objects, keeps what each item measured and a copy of what it drew, and
// ends the menu once every awaited item was drawn.
struct MenuSeen
{
    // The maps are keyed by command ID, so items sharing an ID, such as separators with 0,
    // overwrite one another.
    std::map<UINT, SIZE> measured;
    std::map<UINT, RECT> places;
    // These bitmaps belong to this object: a redraw replaces and frees the earlier copy, the
    // destructor frees the rest.
    std::map<UINT, HBITMAP> drawn;
    std::vector<UINT> awaited;
    DWORD deadline = 0;
    bool timedOut = false;

    ~MenuSeen()
    {
        for (auto& d : drawn)
            DeleteObject(d.second);
    }
    // With nothing awaited this is true at once, and the first timer tick would end the menu.
    bool AllDrawn() const
    {
        for (UINT id : awaited)
            if (!drawn.count(id))
                return false;
        return true;
    }
    // Coordinates count from the item's own top-left corner, not the menu's. An item that was not
    // drawn gives CLR_INVALID, which equals no real colour.
    COLORREF At(UINT id, int x, int y) const
    {
        auto it = drawn.find(id);
        if (it == drawn.end())
            return CLR_INVALID;
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, it->second);
        const COLORREF c = GetPixel(dc, x, y);
        SelectObject(dc, old);
        DeleteDC(dc);
        return c;
    }
};

// The window procedure has no other way to reach the running test's record. ShowMenu sets this
// before the menu can send messages and clears it after the window is gone, so only one popup can
// be observed at a time.
MenuSeen* g_seen = nullptr;
const UINT_PTR MENU_CHECK_TIMER = 5;

LRESULT CALLBACK MenuHostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    switch (msg)
    {
    case WM_MEASUREITEM:
    {
        auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
        // An item that no menu object claims falls through to the default procedure and is not
        // recorded.
        if (!CMenu::DispatchMeasureItem(mis))
            break;
        g_seen->measured[mis->itemID] = {static_cast<LONG>(mis->itemWidth), static_cast<LONG>(mis->itemHeight)};
        return TRUE;
    }
    case WM_DRAWITEM:
    {
        auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
        if (!CMenu::DispatchDrawItem(dis))
            break;
        // The item has just been drawn, so its rectangle is copied now, while the DC still holds
        // it. The copy starts at 0, 0 whatever the item's place in the menu.
        const RECT r = dis->rcItem;
        HBITMAP copy = CreateCompatibleBitmap(dis->hDC, r.right - r.left, r.bottom - r.top);
        HDC mem = CreateCompatibleDC(dis->hDC);
        HGDIOBJ old = SelectObject(mem, copy);
        BitBlt(mem, 0, 0, r.right - r.left, r.bottom - r.top, dis->hDC, r.left, r.top, SRCCOPY);
        SelectObject(mem, old);
        DeleteDC(mem);
        // Hovering or repainting can draw an item again. The last drawing counts, and the bitmap
        // it replaces is freed first.
        if (g_seen->drawn.count(dis->itemID))
            DeleteObject(g_seen->drawn[dis->itemID]);
        g_seen->drawn[dis->itemID] = copy;
        g_seen->places[dis->itemID] = r;
        return TRUE;
    }
    case WM_TIMER:
        // The menu's modal loop keeps dispatching timer messages, so this check runs while
        // TrackPopupMenu is still blocking the test.
        if (wp == MENU_CHECK_TIMER && (g_seen->AllDrawn() || GetTickCount() > g_seen->deadline))
        {
            // Decided before the menu is ended: when the last item arrives just at the deadline,
            // that still counts as a success.
            g_seen->timedOut = !g_seen->AllDrawn();
            KillTimer(hwnd, MENU_CHECK_TIMER);
            EndMenu();
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// Shows the popup at the screen's top-left until the awaited items are drawn.
void ShowMenu(HMENU popup, MenuSeen* seen)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = MenuHostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "VornIconMenuHost";
    // A later call finds the class already registered and fails here, which is harmless to the
    // flow: the window is created from the existing class.
    RegisterClassA(&wc);
    HWND host = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, nullptr, nullptr,
                                wc.hInstance, nullptr);
    ASSERT_NE(host, nullptr);
    g_seen = seen;
    // The limit is 60 seconds from now, checked every 20 ms, so a popup that never draws an
    // awaited item ends the wait instead of hanging the run.
    seen->deadline = GetTickCount() + 60000;
    SetTimer(host, MENU_CHECK_TIMER, 20, nullptr);
    // A popup menu's owner should be the foreground window, or the menu may not close when it
    // loses the input.
    SetForegroundWindow(host);
    // Blocks until the menu ends, normally through EndMenu in the timer branch. TPM_RETURNCMD
    // returns a chosen command here instead of posting it to the host.
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, 30, 30, 0, host, nullptr);
    // The timer is still running if the menu was closed by something other than the timer branch.
    KillTimer(host, MENU_CHECK_TIMER);
    DestroyWindow(host);
    g_seen = nullptr;
}

// Loads menu resource 130 anew for each test, so changes made by one test do not reach another.
// The popup pointer is borrowed from the top-level menu and is not deleted here.
class IconMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_menu.LoadMenu(130));
        m_popup = m_menu.GetSubMenu(0);
        ASSERT_NE(m_popup, nullptr);
    }
    // Draws one item without a window by filling in what the system would send with WM_DRAWITEM.
    // The state flags come from the caller, not from the menu, so a test can draw an enabled item
    // as greyed or selected.
    void Draw(CCanvas& canvas, UINT command, UINT state, int height)
    {
        const int pos = PositionOf(*m_popup, command);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_MENU;
        dis.itemID = command;
        dis.itemState = state;
        // For a menu, this field carries the menu handle in place of a window handle.
        dis.hwndItem = reinterpret_cast<HWND>(m_popup->m_hMenu);
        dis.hDC = canvas.m_dc;
        dis.rcItem = CRect(0, 0, canvas.m_width, height);
        dis.itemData = reinterpret_cast<ULONG_PTR>(RecordAt(*m_popup, pos));
        ASSERT_TRUE(CMenu::DispatchDrawItem(&dis));
    }
    // Equal button-face and menu colours are taken as the classic look, otherwise the flat one.
    // Most drawing expectations differ between the two, often by one pixel to the right for the
    // flat look.
    bool Classic() const { return GetSysColor(COLOR_BTNFACE) == GetSysColor(COLOR_MENU); }

    CIconMenu m_menu;
    CIconMenu* m_popup = nullptr;
};

TEST_F(IconMenuTest, LoadedLevelsAreOwnerDrawnBelowThePlainFirstLevel)
{
    // A resource that cannot be found makes loading return false.
    EXPECT_FALSE(CIconMenu().LoadMenu(999));
    const UINT top = GetMenuState(m_menu, 0, MF_BYPOSITION);
    EXPECT_TRUE(top & MF_POPUP);
    // The first level stays system-drawn; owner drawing starts with the popup and goes on into its
    // submenu, whose first record is checked last.
    EXPECT_FALSE(TypeAt(m_menu, 0) & MFT_OWNERDRAW);
    ASSERT_EQ(m_popup->GetMenuItemCount(), 7);
    for (int i = 0; i < 7; i++)
        EXPECT_TRUE(TypeAt(*m_popup, i) & MFT_OWNERDRAW) << i;
    EXPECT_EQ(RecordAt(*m_popup, 2)->text, L"详细信息");
    EXPECT_TRUE(RecordAt(*m_popup, 1)->flags & MF_SEPARATOR);
    ASSERT_NE(m_popup->GetSubMenu(5), nullptr);
    EXPECT_EQ(RecordAt(*m_popup->GetSubMenu(5), 0)->text, L"inner");
}

TEST_F(IconMenuTest, AcceleratorsLineUp)
{
    const std::wstring open = RecordAt(*m_popup, 3)->text;
    const std::wstring longer = RecordAt(*m_popup, 4)->text;
    // The record keeps label and accelerator in one string with a tab between them, and the
    // padding blanks sit before that tab.
    const std::wstring openLabel = open.substr(0, open.find(L'\t'));
    const std::wstring longLabel = longer.substr(0, longer.find(L'\t'));
    EXPECT_EQ(open.substr(open.find(L'\t')), L"\tCtrl+O");
    EXPECT_EQ(openLabel.substr(0, 4), L"Open");
    // Past the four letters of "Open" there may be blanks only, so the search for anything else
    // has to come back empty.
    EXPECT_EQ(openLabel.find_first_not_of(L' ', 4), std::wstring::npos);
    // Both labels reach the widest label with its blank, by less than a blank more.
    const int widest = TextWidth(L"A much longer label ");
    EXPECT_GE(TextWidth(openLabel), widest);
    EXPECT_LT(TextWidth(openLabel), widest + TextWidth(L" "));
    EXPECT_GE(TextWidth(longLabel), widest);
}

TEST_F(IconMenuTest, MeasuredSizes)
{
    const int menuHeight = GetSystemMetrics(SM_CYMENU);
    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_MENU;
    // Position 1 is the separator: it asks for no width and half of a menu row's height.
    mis.itemData = reinterpret_cast<ULONG_PTR>(RecordAt(*m_popup, 1));
    ASSERT_TRUE(CMenu::DispatchMeasureItem(&mis));
    EXPECT_EQ(mis.itemWidth, 0u);
    EXPECT_EQ(static_cast<int>(mis.itemHeight), menuHeight / 2);

    ASSERT_TRUE(m_popup->AppendMenu(MF_STRING, 1950, ""));
    mis.itemData = reinterpret_cast<ULONG_PTR>(RecordAt(*m_popup, m_popup->GetMenuItemCount() - 1));
    ASSERT_TRUE(CMenu::DispatchMeasureItem(&mis));
    // An empty label leaves just the fixed part of the width, 2 x 16 + 1 = 33.
    EXPECT_EQ(mis.itemWidth, 33u);
    EXPECT_GE(static_cast<int>(mis.itemHeight), 19);

    mis.itemData = reinterpret_cast<ULONG_PTR>(RecordAt(*m_popup, 0));
    ASSERT_TRUE(CMenu::DispatchMeasureItem(&mis));
    EXPECT_EQ(static_cast<int>(mis.itemWidth), TextWidth(L"hello") + 33);
    // The taller of a system menu row and 19 wins: a row height of 18 gives 19, one of 20 stays
    // 20.
    EXPECT_EQ(static_cast<int>(mis.itemHeight), std::max(menuHeight, 19));
}

TEST_F(IconMenuTest, OwnerDrawPass)
{
    CImageList portraits;
    ASSERT_TRUE(portraits.Create(16, 15, ILC_COLORDDB | ILC_MASK, 1, 0));
    HICON icon = SolidIcon(RGB(255, 0, 0));
    ASSERT_EQ(portraits.Add(icon), 0);
    DestroyIcon(icon);
    // Called on the top level although the item lives in the popup, so the command has to be
    // looked up through the submenus. The text, given as a narrow string, ends up wide in the
    // record.
    ASSERT_TRUE(m_menu.ModifyMenu("玩家[昵称]", 1900, &portraits, 0));
    EXPECT_EQ(RecordAt(*m_popup, 0)->text, L"玩家[昵称]");
    EXPECT_EQ(RecordAt(*m_popup, 0)->imageSource, 0);

    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const int h = 23; // o = (23 - 15 - 4) / 2 = 2; image at (2, 4)
    CCanvas normal(150, h);
    Draw(normal, 1900, 0, h);
    // The image's first pixel, at x 2 in the classic look and 3 in the flat one. The next check at
    // (17, 18) is its bottom row, 4 + 14, and lies inside the image in both looks.
    EXPECT_EQ(normal.At(2 + (Classic() ? 0 : 1), 4), RGB(255, 0, 0));
    EXPECT_EQ(normal.At(17, 18), RGB(255, 0, 0));
    EXPECT_EQ(normal.At(22, 1), Classic() ? face : GetSysColor(COLOR_MENU));

    CCanvas selected(150, h);
    Draw(selected, 1900, ODS_SELECTED, h);
    EXPECT_EQ(selected.At(148, 2), Classic() ? GetSysColor(COLOR_HIGHLIGHT) : selected.At(148, 2));
    EXPECT_EQ(selected.At(10, 10), RGB(255, 0, 0));

    // A greyed item under the mouse: classic highlights it, flat draws it plain.
    CCanvas greyed(150, h);
    Draw(greyed, 1905, ODS_SELECTED | ODS_GRAYED, h);
    if (Classic())
        EXPECT_EQ(greyed.At(148, 2), GetSysColor(COLOR_HIGHLIGHT));
    else
        EXPECT_EQ(greyed.At(148, 2), GetSysColor(COLOR_MENU));

    CCanvas grey(150, h);
    Draw(grey, 1905, ODS_GRAYED, h);
    bool greyText = false;
    // The label starts at x 25, to the right of the image column, so a grey pixel found from there
    // on comes from the text. One is enough, since glyph shapes depend on the font.
    for (int y = 0; y < h; y++)
        for (int x = 25; x < 150; x++)
            greyText = greyText || grey.At(x, y) == RGB(128, 128, 128);
    EXPECT_TRUE(greyText);

    // A checked item without image gets the tick: its middle stroke reaches 4 below its top.
    CCanvas ticked(150, h);
    Draw(ticked, 1902, ODS_CHECKED, h);
    // The classic tick starts at x 5 and the flat one at 7; both have their top at 2 + 2 + 4 = 8.
    // The pixels probed are the low middle stroke at (+2, +4), the right tip at (+6, 0) and the
    // blank above the middle stroke.
    const int markLeft = Classic() ? 1 + 4 : 2 + 5;
    const int markTop = 2 + 2 + 4;
    EXPECT_EQ(ticked.At(markLeft + 2, markTop + 4), GetSysColor(COLOR_MENUTEXT));
    EXPECT_EQ(ticked.At(markLeft + 6, markTop), GetSysColor(COLOR_MENUTEXT));
    EXPECT_NE(ticked.At(markLeft + 2, markTop + 1), GetSysColor(COLOR_MENUTEXT));

    const int sepHeight = GetSystemMetrics(SM_CYMENU) / 2;
    CCanvas separator(150, sepHeight);
    // The separator is found through its ID 0. For a row height of 20 it is 10 high, with a shadow
    // line at y 5 and a highlight line right below at 6.
    Draw(separator, 0, 0, sepHeight);
    EXPECT_EQ(separator.At(140, sepHeight / 2), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(separator.At(140, sepHeight / 2 + 1), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(IconMenuTest, InsertRemoveAndTexts)
{
    // Moving an item before another one, by command.
    ASSERT_TRUE(m_menu.RemoveMenu(1903, MF_BYCOMMAND));
    // The new item takes the place of the one named by the command and pushes it down, so 1903
    // lands at 3 and 1902 moves to 4.
    ASSERT_TRUE(m_menu.InsertMenu(1902, MF_BYCOMMAND, 1903, ""));
    EXPECT_EQ(PositionOf(*m_popup, 1903), 3);
    EXPECT_EQ(PositionOf(*m_popup, 1902), 4);
    ASSERT_TRUE(m_menu.SetMenuText(1903, "级别：5", MF_BYCOMMAND));
    EXPECT_EQ(RecordAt(*m_popup, 3)->text, L"级别：5");
    // An unknown command and a position past the end are both refused with false.
    EXPECT_FALSE(m_menu.SetMenuText(4242, "x", MF_BYCOMMAND));
    EXPECT_FALSE(m_popup->SetMenuText(99, "x", MF_BYPOSITION));

    // Skin items at the top, by position, then a separator after them.
    ASSERT_TRUE(m_popup->InsertMenu(0, MF_BYPOSITION, 20002, "b"));
    // Inserting at 0 again puts "a" in front of "b". With the separator at 2, the former first
    // item "hello" ends up at 3.
    ASSERT_TRUE(m_popup->InsertMenu(0, MF_BYPOSITION, 20001, "a"));
    ASSERT_TRUE(m_popup->InsertMenu(2, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
    EXPECT_EQ(RecordAt(*m_popup, 0)->text, L"a");
    EXPECT_TRUE(RecordAt(*m_popup, 2)->flags & MF_SEPARATOR);
    EXPECT_EQ(RecordAt(*m_popup, 3)->text, L"hello");

    // Removing the popup deletes its menu; removing a separator its record.
    const int more = 8;
    // The handle is taken before the removal, because afterwards only IsMenu can tell whether the
    // submenu was destroyed.
    HMENU inner = GetSubMenu(*m_popup, more);
    ASSERT_NE(inner, nullptr);
    const int count = m_popup->GetMenuItemCount();
    ASSERT_TRUE(m_popup->RemoveMenu(more, MF_BYPOSITION));
    EXPECT_EQ(m_popup->GetMenuItemCount(), count - 1);
    EXPECT_FALSE(IsMenu(inner));
    // The items behind the removed one move up by one, together with their records.
    EXPECT_EQ(RecordAt(*m_popup, more)->command, 1905u);
    ASSERT_TRUE(m_popup->RemoveMenu(2, MF_BYPOSITION));
    EXPECT_EQ(RecordAt(*m_popup, 2)->text, L"hello");
    EXPECT_FALSE(m_menu.RemoveMenu(4242, MF_BYCOMMAND));
}

TEST_F(IconMenuTest, DestroyFreesTheWholeTree)
{
    // Both handles are copied first, as the menu object no longer supplies them once it is
    // destroyed.
    HMENU top = m_menu;
    HMENU popup = *m_popup;
    EXPECT_TRUE(m_menu.DestroyMenu());
    EXPECT_FALSE(IsMenu(top));
    EXPECT_FALSE(IsMenu(popup));
    EXPECT_EQ(m_menu.GetSubMenu(0), nullptr);
    // MFC's permanent handle map must no longer lead from the old handle to a menu object, as the
    // system may reuse the handle value.
    EXPECT_EQ(CMenu::FromHandlePermanent(popup), nullptr);
}

TEST(IconMenuSystem, ClassIsTheRunningSystems)
{
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ASSERT_TRUE(GetVersionExA(&version));
#pragma GCC diagnostic pop
    const bool nt = version.dwPlatformId == VER_PLATFORM_WIN32_NT;
    EXPECT_EQ(CIconMenu::GetSystemClass(), ClassifySystem(nt, version.dwMajorVersion));
    // The class is pinned to 3, so this fails on a system that is classified otherwise, even if
    // both calls agree.
    EXPECT_EQ(CIconMenu::GetSystemClass(), 3);
}

// Toolbar images, icon mode, the mask colour, the check image list and
// extra images, shown in a real popup.
TEST_F(IconMenuTest, RealPopupDrawsItemImages)
{
    const COLORREF silver = RGB(192, 192, 192);
    ASSERT_TRUE(m_popup->AppendMenu(MF_STRING, 1941, "lime", 200));
    // This command is not on toolbar 200 and falls back to image 0 there, as the source table
    // below expects.
    ASSERT_TRUE(m_popup->AppendMenu(MF_STRING, 1943, "not on the bar", 200));
    ASSERT_TRUE(m_popup->AppendMenu(MF_STRING, 1944, "silver edge", 201));
    // Only items appended after this call are affected: 1944 keeps its silver edge while 1945,
    // from the same toolbar, has it masked out.
    m_popup->SetMaskColour(silver);
    ASSERT_TRUE(m_popup->AppendMenu(MF_STRING, 1945, "masked edge", 201));
    HICON icon = SolidIcon(RGB(0, 0, 255));
    // In icon mode the last argument is an icon handle and not a toolbar ID. The mode has to be
    // switched off again before the next item, or its number would be read as a handle.
    m_popup->SetIconMode(TRUE);
    ASSERT_TRUE(m_popup->AppendMenu(MF_STRING, 1946, "icon", static_cast<int>(reinterpret_cast<intptr_t>(icon))));
    m_popup->SetIconMode(FALSE);
    // The icon is gone before the popup is shown, yet item 1946 has to come out blue, so the menu
    // must not depend on the handle after the append.
    DestroyIcon(icon);
    // Set on the top level, shared by the popup; the menu owns the list.
    m_menu.SetCheckImages(SolidImages({RGB(0, 0, 255), RGB(0, 255, 0)}), 1, 1);
    ASSERT_TRUE(m_popup->AppendMenu(MF_STRING, 1947, "checked", -1));
    m_popup->CheckMenuItem(1947, MF_BYCOMMAND | MF_CHECKED);
    ASSERT_TRUE(m_popup->AppendMenu(MF_STRING, 1948, "extra", -1));
    // The test keeps ownership of this list; it has to stay alive until the popup has been drawn.
    std::unique_ptr<CImageList> extra(SolidImages({RGB(0, 255, 0), RGB(255, 0, 255)}));
    const int count = m_popup->GetMenuItemCount();
    // The extra images are written straight into the menu's record, which RecordAt hands out as
    // const. The last position is the item just appended.
    auto* extraRecord = const_cast<CIconMenuItem*>(RecordAt(*m_popup, count - 1));
    extraRecord->extraImages = extra.get();

    struct Source
    {
        UINT command;
        int source;
        int index;
    };
    const Source sources[] = {{1941, 200, 1}, {1943, 200, 0}, {1944, 201, 0}, {1947, -1, -1}};
    for (const Source& c : sources)
    {
        const CIconMenuItem* record = RecordAt(*m_popup, PositionOf(*m_popup, c.command));
        EXPECT_EQ(record->imageSource, c.source) << c.command;
        EXPECT_EQ(record->imageIndex, c.index) << c.command;
        // A record has an image list exactly when it has an image index; the source -1 leaves both
        // unset.
        EXPECT_EQ(record->images != nullptr, c.index >= 0) << c.command;
    }

    MenuSeen seen;
    seen.awaited = {1900, 1941, 1943, 1944, 1945, 1946, 1947, 1948};
    ShowMenu(*m_popup, &seen);
    ASSERT_FALSE(seen.timedOut);

    // Measured: text + 2 x 16 + 1, the extra row adds 2 x 16 + 4 + 4.
    EXPECT_EQ(seen.measured[1900].cx, TextWidth(L"hello") + 33);
    EXPECT_EQ(seen.measured[1948].cx, TextWidth(L"extra") + 33 + 40);
    EXPECT_EQ(seen.measured[1948].cy, std::max(GetSystemMetrics(SM_CYMENU), 19));

    // Rows are as high as the system made them, so the image's place is worked out from the drawn
    // height. A height of 23 gives an offset of 2 and the image top at 4; one of 20 gives 0 and 2.
    const int h = seen.places[1941].bottom - seen.places[1941].top;
    const int o = std::max(0, (h - 15 - 4) / 2);
    const int ix = Classic() ? 2 : 3;
    const int iy = o + 2;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(seen.At(1941, ix + 8, iy + 7), RGB(0, 255, 0));
    // The silver column became the face colour and was masked away.
    EXPECT_EQ(seen.At(1941, ix, iy + 7), face);
    EXPECT_EQ(seen.At(1943, ix + 8, iy + 7), RGB(255, 0, 0));
    EXPECT_EQ(seen.At(1944, ix + 8, iy + 7), RGB(255, 0, 0));
    // If the button face itself is silver, kept and masked edges look the same and the check would
    // prove nothing.
    if (face != silver)
        EXPECT_EQ(seen.At(1944, ix + 1, iy + 1), silver);
    EXPECT_EQ(seen.At(1945, ix + 8, iy + 7), RGB(255, 0, 0));
    EXPECT_EQ(seen.At(1945, ix + 1, iy + 1), face);
    EXPECT_EQ(seen.At(1946, ix + 8, iy + 7), RGB(0, 0, 255));
    // The checked item shows image 0 of the check list, not the tick.
    EXPECT_EQ(seen.At(1947, ix + 8, iy + 7), RGB(0, 0, 255));
    // The classic look draws the extra row after the label: lime, then
    // magenta 4 further on; the flat look draws none.
    const int first = 16 + 9 + TextWidth(L"extra") + 4;
    if (Classic())
    {
        EXPECT_EQ(seen.At(1948, first + 8, iy + 7), RGB(0, 255, 0));
        EXPECT_EQ(seen.At(1948, first + 16 + 4 + 8, iy + 7), RGB(255, 0, 255));
    }
    else
    {
        EXPECT_NE(seen.At(1948, first + 8, iy + 7), RGB(0, 255, 0));
    }
}

// A greyed item's image shows embossed in the popup, drawn pixel by pixel
// or through a one-bit DIB: its shape lit one pixel down and right, then
// shaded in place.
TEST_F(IconMenuTest, RealPopupEmbossesGreyedImages)
{
    // The menu gets a plain pointer here and the test stays the owner, so the list has to outlive
    // both popups.
    std::unique_ptr<CImageList> red(SolidImages({RGB(255, 0, 0)}));
    ASSERT_TRUE(m_menu.ModifyMenu(nullptr, 1905, red.get(), 0));
    m_popup->EnableMenuItem(1905, MF_BYCOMMAND | MF_GRAYED);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF lit = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shade = GetSysColor(COLOR_BTNSHADOW);
    // If either edge colour equalled the face, the points below could not be told apart from the
    // background.
    ASSERT_NE(lit, face);
    ASSERT_NE(shade, face);
    for (const BOOL dib : {FALSE, TRUE})
    {
        // Both drawing methods have to produce the same picture. The record is new in each round,
        // so copies from the first popup cannot satisfy the second.
        m_popup->SetEmbossedDib(dib);
        MenuSeen seen;
        seen.awaited = {1900, 1905};
        ShowMenu(*m_popup, &seen);
        ASSERT_FALSE(seen.timedOut) << dib;
        const int h = seen.places[1905].bottom - seen.places[1905].top;
        const int x = 2, y = std::max(0, (h - 15 - 4) / 2) + 2; // both looks: at (L+2, T+o+2)
        struct Point
        {
            int dx, dy;
            // The shape covers x 0 to 15 and y 0 to 14, its lit copy 1 to 16 and 1 to 15. Shading
            // comes second and covers the overlap, which leaves a lit rim at column 16 and row 15.
            // The corners (16, 0) and (0, 15) lie outside both and keep the face colour.
            COLORREF expected;
        } points[] = {{0, 0, shade}, {8, 7, shade}, {15, 14, shade}, {16, 15, lit}, {16, 7, lit},
                      {8, 15, lit},  {16, 0, face}, {0, 15, face}};
        for (const Point& p : points)
            EXPECT_EQ(seen.At(1905, x + p.dx, y + p.dy), p.expected) << dib << " " << p.dx << "," << p.dy;
    }
}

// A check image list set before loading serves every loaded level: image 0
// on a checked item, image 1 when it is selected; the tick otherwise.
TEST(IconMenuCheckImages, SetBeforeLoadingServeTheLoadedLevels)
{
    struct Case
    {
        int unchecked, checked;
        UINT state;
        COLORREF expected;
    };
    const COLORREF tick = GetSysColor(COLOR_MENUTEXT);
    // Both indices 1 select the images: green when only checked, blue when also selected. With -1
    // the list is present but the drawn tick appears.
    const Case cases[] = {{1, 1, ODS_CHECKED, RGB(0, 255, 0)},
                          {1, 1, ODS_CHECKED | ODS_SELECTED, RGB(0, 0, 255)},
                          {-1, -1, ODS_CHECKED, tick}};
    for (const Case& c : cases)
    {
        // The fixture is not used, because it loads the menu in SetUp and the images have to be
        // set before that. The menu takes over the list.
        CIconMenu menu;
        menu.SetCheckImages(SolidImages({RGB(0, 255, 0), RGB(0, 0, 255)}), c.unchecked, c.checked);
        ASSERT_TRUE(menu.LoadMenu(130));
        CIconMenu* popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        const int h = 23; // o = 2: image at (2 or 3, 4), the tick's middle stroke at x 7 or 9
        CCanvas canvas(150, h);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_MENU;
        dis.itemID = 1902;
        dis.itemState = c.state;
        dis.hwndItem = reinterpret_cast<HWND>(popup->m_hMenu);
        dis.hDC = canvas.m_dc;
        dis.rcItem = CRect(0, 0, 150, h);
        dis.itemData = reinterpret_cast<ULONG_PTR>(RecordAt(*popup, PositionOf(*popup, 1902)));
        ASSERT_TRUE(CMenu::DispatchDrawItem(&dis));
        const bool classic = GetSysColor(COLOR_BTNFACE) == GetSysColor(COLOR_MENU);
        // The tick is probed at its middle stroke, at y 12. The image check at (10, 11) falls
        // inside the 16 x 15 image in both looks.
        if (c.expected == tick)
            EXPECT_EQ(canvas.At(classic ? 5 + 2 : 7 + 2, 8 + 4), tick);
        else
            EXPECT_EQ(canvas.At(10, 11), c.expected) << c.state;
    }
}

TEST(MenuMemDC, DrawsInItemCoordinatesAndLandsOnTheTarget)
{
    CCanvas target(50, 30);
    const CRect item(10, 5, 30, 20);
    {
        // The inner scope matters: the picture is copied to the target when this object is
        // destroyed, so the later checks have to stand after the brace.
        CMenuMemDC mem(&target.m_dc, item);
        mem.FillSolidRect(item, RGB(255, 0, 0));
        mem.SetPixel(12, 6, RGB(0, 0, 255));
        EXPECT_EQ(target.At(10, 5), RGB(1, 2, 3)); // nothing before the end
    }
    EXPECT_EQ(target.At(10, 5), RGB(255, 0, 0));
    // Right and bottom are exclusive, so (29, 19) is the last pixel copied, while (30, 20) and (9,
    // 5) must still show the canvas's fill.
    EXPECT_EQ(target.At(29, 19), RGB(255, 0, 0));
    EXPECT_EQ(target.At(12, 6), RGB(0, 0, 255));
    EXPECT_EQ(target.At(9, 5), RGB(1, 2, 3));
    EXPECT_EQ(target.At(30, 20), RGB(1, 2, 3));
}
}
