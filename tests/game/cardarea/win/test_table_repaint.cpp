/*
 * Sends a repaint through the real copy to the window, which the shared fixture otherwise replaces
 * with its bitmap, and reads the result from the window's own context.
 */
#include "tests/game/cardarea/win/card_table_fixture.h"

#include "game/common/card_art.h"
#include "tests/game/card_area_test_cards.h"

namespace
{
// A play area that lets the repaint reach its real window.
class CShownTable : public CTestTable
{
public:
    void CopyToScreen(CDC* memory, const CRect& rect) override { CTableCanvas::CopyToScreen(memory, rect); }
};
}  // namespace

TEST(TableRepaint, ARepaintReachesTheWindowAndLeavesItValid)
{
    CShownTable table;
    ASSERT_TRUE(table.Open());
    table.ShowWindow(SW_SHOWNOACTIVATE);
    // Settles the first paint now, so that an update region found later could only come from the
    // repaint under test.
    table.UpdateWindow();
    const int played[] = {Card(2, 9)};
    ASSERT_TRUE(table.m_area.SetPlayedCards(SEAT_BOTTOM, 1, played, 1));
    table.m_area.RepaintPlayedCards(SEAT_BOTTOM);
    const CRect rect = table.m_area.GetPlayedRect(SEAT_BOTTOM);
    RECT update = {};
    EXPECT_FALSE(::GetUpdateRect(table.GetSafeHwnd(), &update, FALSE));
    CClientDC dc(&table);
    EXPECT_EQ(dc.GetPixel(rect.left + 3, rect.top + 3), IdColour(IDB_CARD_FACES_A + FaceIndex(played[0])));
    EXPECT_NE(dc.GetPixel(rect.left + 30, rect.top + 50), TABLE_GREEN);
}
