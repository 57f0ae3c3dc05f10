#include <gtest/gtest.h>

#include <string>

#include "framework/controls/icon_menu.h"
#include "framework/controls/menu_mem_dc.h"
#include "tests/framework/controls/win/canvas.h"

namespace
{
UINT TypeAt(HMENU menu, int pos)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE;
    return GetMenuItemInfoA(menu, static_cast<UINT>(pos), TRUE, &info) ? info.fType : 0;
}

const CIconMenuItem* RecordAt(HMENU menu, int pos)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(pos), TRUE, &info))
        return nullptr;
    return reinterpret_cast<const CIconMenuItem*>(info.dwItemData);
}

int PositionOf(HMENU menu, UINT command)
{
    for (int i = 0; i < GetMenuItemCount(menu); i++)
        if (GetMenuItemID(menu, i) == command)
            return i;
    return -1;
}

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

HICON RedIcon()
{
    CClientDC screen(nullptr);
    HBITMAP bits = ::CreateCompatibleBitmap(screen, 16, 15);
    HDC mem = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(mem, bits);
    RECT all = {0, 0, 16, 15};
    HBRUSH brush = ::CreateSolidBrush(RGB(255, 0, 0));
    ::FillRect(mem, &all, brush);
    ::DeleteObject(brush);
    ::SelectObject(mem, old);
    ::DeleteDC(mem);
    const BYTE zeros[64] = {};
    HBITMAP mask = ::CreateBitmap(16, 15, 1, 1, zeros);
    ICONINFO info = {TRUE, 8, 7, mask, bits};
    HICON icon = ::CreateIconIndirect(&info);
    ::DeleteObject(mask);
    ::DeleteObject(bits);
    return icon;
}

class IconMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_menu.LoadMenu(130));
        m_popup = m_menu.GetSubMenu(0);
        ASSERT_NE(m_popup, nullptr);
    }
    void Draw(CCanvas& canvas, UINT command, UINT state, int height)
    {
        const int pos = PositionOf(*m_popup, command);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_MENU;
        dis.itemID = command;
        dis.itemState = state;
        dis.hwndItem = reinterpret_cast<HWND>(m_popup->m_hMenu);
        dis.hDC = canvas.m_dc;
        dis.rcItem = CRect(0, 0, canvas.m_width, height);
        dis.itemData = reinterpret_cast<ULONG_PTR>(RecordAt(*m_popup, pos));
        ASSERT_TRUE(CMenu::DispatchDrawItem(&dis));
    }
    bool Classic() const { return GetSysColor(COLOR_BTNFACE) == GetSysColor(COLOR_MENU); }

    CIconMenu m_menu;
    CIconMenu* m_popup = nullptr;
};

TEST_F(IconMenuTest, LoadedLevelsAreOwnerDrawnBelowThePlainFirstLevel)
{
    EXPECT_FALSE(CIconMenu().LoadMenu(999));
    const UINT top = GetMenuState(m_menu, 0, MF_BYPOSITION);
    EXPECT_TRUE(top & MF_POPUP);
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
    const std::wstring openLabel = open.substr(0, open.find(L'\t'));
    const std::wstring longLabel = longer.substr(0, longer.find(L'\t'));
    EXPECT_EQ(open.substr(open.find(L'\t')), L"\tCtrl+O");
    EXPECT_EQ(openLabel.substr(0, 4), L"Open");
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
    mis.itemData = reinterpret_cast<ULONG_PTR>(RecordAt(*m_popup, 1));
    ASSERT_TRUE(CMenu::DispatchMeasureItem(&mis));
    EXPECT_EQ(mis.itemWidth, 0u);
    EXPECT_EQ(static_cast<int>(mis.itemHeight), menuHeight / 2);

    ASSERT_TRUE(m_popup->AppendMenu(MF_STRING, 1950, ""));
    mis.itemData = reinterpret_cast<ULONG_PTR>(RecordAt(*m_popup, m_popup->GetMenuItemCount() - 1));
    ASSERT_TRUE(CMenu::DispatchMeasureItem(&mis));
    EXPECT_EQ(mis.itemWidth, 33u);
    EXPECT_GE(static_cast<int>(mis.itemHeight), 19);

    mis.itemData = reinterpret_cast<ULONG_PTR>(RecordAt(*m_popup, 0));
    ASSERT_TRUE(CMenu::DispatchMeasureItem(&mis));
    EXPECT_EQ(static_cast<int>(mis.itemWidth), TextWidth(L"hello") + 33);
    EXPECT_EQ(static_cast<int>(mis.itemHeight), std::max(menuHeight, 19));
}

TEST_F(IconMenuTest, OwnerDrawPass)
{
    CImageList portraits;
    ASSERT_TRUE(portraits.Create(16, 15, ILC_COLORDDB | ILC_MASK, 1, 0));
    HICON icon = RedIcon();
    ASSERT_EQ(portraits.Add(icon), 0);
    DestroyIcon(icon);
    ASSERT_TRUE(m_menu.ModifyMenu("玩家[昵称]", 1900, &portraits, 0));
    EXPECT_EQ(RecordAt(*m_popup, 0)->text, L"玩家[昵称]");
    EXPECT_EQ(RecordAt(*m_popup, 0)->imageSource, 0);

    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const int h = 23; // o = (23 - 15 - 4) / 2 = 2; image at (2, 4)
    CCanvas normal(150, h);
    Draw(normal, 1900, 0, h);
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
    for (int y = 0; y < h; y++)
        for (int x = 25; x < 150; x++)
            greyText = greyText || grey.At(x, y) == RGB(128, 128, 128);
    EXPECT_TRUE(greyText);

    // A checked item without image gets the tick: its middle stroke reaches 4 below its top.
    CCanvas ticked(150, h);
    Draw(ticked, 1902, ODS_CHECKED, h);
    const int markLeft = Classic() ? 1 + 4 : 2 + 5;
    const int markTop = 2 + 2 + 4;
    EXPECT_EQ(ticked.At(markLeft + 2, markTop + 4), GetSysColor(COLOR_MENUTEXT));
    EXPECT_EQ(ticked.At(markLeft + 6, markTop), GetSysColor(COLOR_MENUTEXT));
    EXPECT_NE(ticked.At(markLeft + 2, markTop + 1), GetSysColor(COLOR_MENUTEXT));

    const int sepHeight = GetSystemMetrics(SM_CYMENU) / 2;
    CCanvas separator(150, sepHeight);
    Draw(separator, 0, 0, sepHeight);
    EXPECT_EQ(separator.At(140, sepHeight / 2), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(separator.At(140, sepHeight / 2 + 1), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(IconMenuTest, InsertRemoveAndTexts)
{
    // Moving an item before another one, by command.
    ASSERT_TRUE(m_menu.RemoveMenu(1903, MF_BYCOMMAND));
    ASSERT_TRUE(m_menu.InsertMenu(1902, MF_BYCOMMAND, 1903, ""));
    EXPECT_EQ(PositionOf(*m_popup, 1903), 3);
    EXPECT_EQ(PositionOf(*m_popup, 1902), 4);
    ASSERT_TRUE(m_menu.SetMenuText(1903, "级别：5", MF_BYCOMMAND));
    EXPECT_EQ(RecordAt(*m_popup, 3)->text, L"级别：5");
    EXPECT_FALSE(m_menu.SetMenuText(4242, "x", MF_BYCOMMAND));
    EXPECT_FALSE(m_popup->SetMenuText(99, "x", MF_BYPOSITION));

    // Skin items at the top, by position, then a separator after them.
    ASSERT_TRUE(m_popup->InsertMenu(0, MF_BYPOSITION, 20002, "b"));
    ASSERT_TRUE(m_popup->InsertMenu(0, MF_BYPOSITION, 20001, "a"));
    ASSERT_TRUE(m_popup->InsertMenu(2, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
    EXPECT_EQ(RecordAt(*m_popup, 0)->text, L"a");
    EXPECT_TRUE(RecordAt(*m_popup, 2)->flags & MF_SEPARATOR);
    EXPECT_EQ(RecordAt(*m_popup, 3)->text, L"hello");

    // Removing the popup deletes its menu; removing a separator its record.
    const int more = 8;
    HMENU inner = GetSubMenu(*m_popup, more);
    ASSERT_NE(inner, nullptr);
    const int count = m_popup->GetMenuItemCount();
    ASSERT_TRUE(m_popup->RemoveMenu(more, MF_BYPOSITION));
    EXPECT_EQ(m_popup->GetMenuItemCount(), count - 1);
    EXPECT_FALSE(IsMenu(inner));
    EXPECT_EQ(RecordAt(*m_popup, more)->command, 1905u);
    ASSERT_TRUE(m_popup->RemoveMenu(2, MF_BYPOSITION));
    EXPECT_EQ(RecordAt(*m_popup, 2)->text, L"hello");
    EXPECT_FALSE(m_menu.RemoveMenu(4242, MF_BYCOMMAND));
}

TEST_F(IconMenuTest, DestroyFreesTheWholeTree)
{
    HMENU top = m_menu;
    HMENU popup = *m_popup;
    EXPECT_TRUE(m_menu.DestroyMenu());
    EXPECT_FALSE(IsMenu(top));
    EXPECT_FALSE(IsMenu(popup));
    EXPECT_EQ(m_menu.GetSubMenu(0), nullptr);
    EXPECT_EQ(CMenu::FromHandlePermanent(popup), nullptr);
}

TEST(MenuMemDC, DrawsInItemCoordinatesAndLandsOnTheTarget)
{
    CCanvas target(50, 30);
    const CRect item(10, 5, 30, 20);
    {
        CMenuMemDC mem(&target.m_dc, item);
        mem.FillSolidRect(item, RGB(255, 0, 0));
        mem.SetPixel(12, 6, RGB(0, 0, 255));
        EXPECT_EQ(target.At(10, 5), RGB(1, 2, 3)); // nothing before the end
    }
    EXPECT_EQ(target.At(10, 5), RGB(255, 0, 0));
    EXPECT_EQ(target.At(29, 19), RGB(255, 0, 0));
    EXPECT_EQ(target.At(12, 6), RGB(0, 0, 255));
    EXPECT_EQ(target.At(9, 5), RGB(1, 2, 3));
    EXPECT_EQ(target.At(30, 20), RGB(1, 2, 3));
}
}
