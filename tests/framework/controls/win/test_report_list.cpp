/*
 * Drives a report-style list control through real windows and checks its columns, row lookup,
 * selection and owner-drawn header. Columns come from a text description: SetColumnSpec stores it
 * and RebuildColumns applies it, so tests that need a header call both in that order. Header
 * drawing is tested by sending the list the message the system would send and reading the pixels
 * back from a CCanvas.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/controls/report_list_ctrl.h"
#include "tests/framework/controls/win/canvas.h"

namespace
{
// Each column takes three fields, caption, width and alignment, each closed by a bar. Alignment 1
// is checked below to mean right-aligned.
const char* const SILVER_COLUMNS = "用户名|140|0|银子|80|0|级别|60|0|积分|60|1|旁观对象|100|2|";

class ReportListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The parent lacks WS_VISIBLE, so the list stays off the screen although it has the
        // visible style itself.
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "list", WS_POPUP, CRect(460, 420, 960, 720), nullptr, 0));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 480, 280), &m_parent, 7));
    }
    std::string Caption(int index)
    {
        char text[64] = {};
        HDITEMA item = {};
        item.mask = HDI_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof(text);
        // Reads through the list's own header object, so this also depends on that object being
        // attached to the real header window.
        m_list.m_header.GetItem(index, &item);
        return text;
    }
    void AddRows(std::initializer_list<DWORD> data)
    {
        for (DWORD d : data)
        {
            // Inserting at the current count appends. The data goes to the returned row, keeping
            // rows in the order of the arguments.
            const int row = m_list.InsertItem(m_list.GetItemCount(), "x");
            m_list.SetItemData(row, d);
        }
    }

    // Header item 0 into a 120 x 20 canvas, through the list as the system sends it.
    void DrawHeaderItem(CCanvas& c)
    {
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_HEADER;
        dis.itemID = 0;
        dis.hwndItem = m_list.GetHeaderHandle();
        dis.hDC = c.m_dc;
        dis.rcItem = CRect(0, 0, 120, 20);
        // Sent to the list and not to the header, since a control's parent receives WM_DRAWITEM;
        // the list has to pass it on to its header.
        m_list.SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    }

    // Declared before the list so that it is destroyed after it; a parent window takes its
    // children down with it.
    CWnd m_parent;
    CReportListCtrl m_list;
};

TEST_F(ReportListTest, ColumnsFromTheDescription)
{
    EXPECT_EQ(m_list.m_header.m_hWnd, m_list.GetHeaderHandle());
    m_list.SetColumnSpec(SILVER_COLUMNS);
    m_list.RebuildColumns();
    ASSERT_EQ(m_list.m_header.GetItemCount(), 5);
    EXPECT_EQ(Caption(0), "用户名");
    EXPECT_EQ(Caption(4), "旁观对象");
    EXPECT_EQ(m_list.GetColumnWidth(0), 140);
    EXPECT_EQ(m_list.GetColumnWidth(1), 80);
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT;
    m_list.SendMessage(LVM_GETCOLUMNA, 3, reinterpret_cast<LPARAM>(&column));
    EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_RIGHT);

    // Rebuilding replaces every column.
    m_list.SetColumnSpec("a|10|0|b|");
    m_list.RebuildColumns();
    ASSERT_EQ(m_list.m_header.GetItemCount(), 1);
    EXPECT_EQ(Caption(0), "a");
    EXPECT_EQ(m_list.GetColumnWidth(0), 10);
    m_list.SetColumnSpec("");
    m_list.RebuildColumns();
    EXPECT_EQ(m_list.m_header.GetItemCount(), 0);
}

TEST_F(ReportListTest, ColumnsFoundByCaptionInTheStoredDescription)
{
    m_list.SetColumnSpec(SILVER_COLUMNS);
    m_list.RebuildColumns();
    EXPECT_EQ(m_list.FindColumn("银子"), 1);
    m_list.SetColumnSpec("Name|100|0|Level|60|0|");
    // The lookup ignores case and searches the stored text, not the header, which still shows the
    // old five columns at the end.
    EXPECT_EQ(m_list.FindColumn("level"), 1); // before any rebuild
    EXPECT_EQ(m_list.FindColumn("银子"), -1);
    EXPECT_EQ(m_list.m_header.GetItemCount(), 5);
}

TEST_F(ReportListTest, RowsFoundByItemData)
{
    EXPECT_EQ(m_list.FindItemByData(7), -1);
    m_list.SetColumnSpec(SILVER_COLUMNS);
    m_list.RebuildColumns();
    // With 7 stored twice the first row wins. 0xFFFFFFFF is ordinary data here and is found at row
    // 3, although it has the same bits as the -1 for not found.
    AddRows({7, 9, 7, 0xFFFFFFFFu});
    EXPECT_EQ(m_list.FindItemByData(7), 0);
    EXPECT_EQ(m_list.FindItemByData(9), 1);
    EXPECT_EQ(m_list.FindItemByData(0xFFFFFFFFu), 3);
    EXPECT_EQ(m_list.FindItemByData(5), -1);
    m_list.DeleteItem(0);
    // Deleting row 0 moves the rows up: 9 is now at 0 and the second 7 at 1.
    EXPECT_EQ(m_list.FindItemByData(7), 1);
}

TEST_F(ReportListTest, ClearSelectionKeepsFocusAndOtherStates)
{
    m_list.SetColumnSpec(SILVER_COLUMNS);
    m_list.RebuildColumns();
    AddRows({1, 2, 3});
    m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    m_list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED | LVIS_CUT, LVIS_SELECTED | LVIS_FOCUSED | LVIS_CUT);
    // The result is 3 with only two rows selected, so it must not be read as the number of
    // selected rows.
    EXPECT_EQ(m_list.ClearSelection(), 3);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(m_list.GetItemState(i, LVIS_SELECTED), 0u) << i;
    // Only the selected bit may be cleared; focus and cut marks on the same row have to survive.
    EXPECT_EQ(m_list.GetItemState(2, LVIS_FOCUSED | LVIS_CUT), static_cast<UINT>(LVIS_FOCUSED | LVIS_CUT));
}

TEST_F(ReportListTest, ExtendedStylesAdd)
{
    m_list.AddExtendedStyle(LVS_EX_FULLROWSELECT);
    // The second call must not replace the style set by the first.
    m_list.AddExtendedStyle(LVS_EX_GRIDLINES);
    const DWORD style = m_list.GetExtendedStyle();
    EXPECT_TRUE(style & LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(style & LVS_EX_GRIDLINES);
}

TEST_F(ReportListTest, OwnerDrawnHeaderItemDrawsItself)
{
    m_list.SetColumnSpec("名字|120|0|");
    m_list.RebuildColumns();
    CCanvas c(120, 20);
    DrawHeaderItem(c);
    // The canvas starts in another colour, so the face colour in both opposite corners shows that
    // the background was filled up to the last pixel.
    EXPECT_EQ(c.At(1, 1), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(c.At(119, 19), GetSysColor(COLOR_BTNFACE));
    // Some caption pixel is drawn in the text colour past the left margin.
    bool text = false;
    for (int y = 0; y < 20 && !text; y++)
        for (int x = 0; x < 120 && !text; x++)
            text = c.At(x, y) != GetSysColor(COLOR_BTNFACE);
    EXPECT_TRUE(text);
}
}

namespace
{
TEST_F(ReportListTest, AFixedColumnRefusesTheDragOfItsBorder)
{
    m_list.SetColumnSpec(SILVER_COLUMNS);
    m_list.RebuildColumns();
    m_list.SetColumnFixed(1, TRUE);
    // A column that does not exist is ignored: asking for 300 or -1 gives false and not an error.
    m_list.SetColumnFixed(300, TRUE);
    EXPECT_TRUE(m_list.IsColumnFixed(1));
    EXPECT_FALSE(m_list.IsColumnFixed(0));
    EXPECT_FALSE(m_list.IsColumnFixed(300));
    EXPECT_FALSE(m_list.IsColumnFixed(-1));
    // The header may send the notification in its narrow or its wide form, so both have to be
    // handled alike.
    for (UINT code : {static_cast<UINT>(HDN_BEGINTRACKA), static_cast<UINT>(HDN_BEGINTRACKW)})
        for (int column : {0, 1})
        {
            NMHEADERA track = {};
            track.hdr.hwndFrom = m_list.GetHeaderHandle();
            track.hdr.idFrom = 0;
            track.hdr.code = code;
            track.iItem = column;
            const LRESULT refused = m_list.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&track));
            // A nonzero answer to this notification stops the drag before it begins; column 0 is
            // not fixed and has to get zero.
            EXPECT_EQ(refused != 0, column == 1) << column;
        }
    m_list.SetColumnFixed(1, FALSE);
    EXPECT_FALSE(m_list.IsColumnFixed(1));
}

TEST_F(ReportListTest, TheSortedColumnShowsItsTriangle)
{
    m_list.SetColumnSpec("名字|120|0|级别|120|0|");
    m_list.RebuildColumns();
    struct Case
    {
        int sorted;
        BOOL ascending;
    };
    // Item 0 is the one drawn, so the triangle is expected only when column 0 is sorted, not for
    // column 1 or for none.
    for (const Case& k : {Case{-1, TRUE}, Case{0, TRUE}, Case{0, FALSE}, Case{1, TRUE}})
    {
        m_list.m_header.SetSortColumn(k.sorted, k.ascending);
        CCanvas c(120, 20);
        SIZE space = {};
        ::GetTextExtentPoint32A(c.m_dc, " ", 1, &space);
        // The triangle scales with the width of a blank in the canvas's font. For a blank of 4 the
        // rising apex is at x 104, the falling corner at 108 and the top at y 7.
        const int w = space.cx;
        DrawHeaderItem(c);
        // The lit edge begins at the top of the triangle: its apex going up, its left corner going down.
        const int upX = 120 - 4 * w;
        const int downX = 120 - 3 * w;
        const int top = 2 * w - 1;
        const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
        EXPECT_EQ(c.At(upX, top) == light, k.sorted == 0 && k.ascending) << k.sorted << k.ascending;
        EXPECT_EQ(c.At(downX, top) == light, k.sorted == 0 && !k.ascending) << k.sorted << k.ascending;
    }
    EXPECT_EQ(m_list.m_header.GetSortColumn(), 1);
    // A negative column is stored as -1, meaning that no column is sorted.
    m_list.m_header.SetSortColumn(-7, FALSE);
    EXPECT_EQ(m_list.m_header.GetSortColumn(), -1);
}
}  // namespace
