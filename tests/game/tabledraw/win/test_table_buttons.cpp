/*
 * Checks the table's buttons on real child windows: their skin and font, their places, and which
 * of them show. The fixture builds a parent with plain hidden buttons and then lets CTableButtons
 * attach to them, so the controls have to exist first. Tests call the class and read the result
 * back from Windows by control id, through style bits, window rectangles and the enabled flag.
 * Within a test the calls build on each other, since the buttons keep their last place and state.
 */
#include <gtest/gtest.h>

#include "game/views/table_buttons.h"
#include "platform/skin/skin_api.h"

namespace
{
const int ALL_IDS[] = {1025, 1046, 1048, 1049, 1068, 1069, 1070, 1071, 1072, 1075, 1076, 1077, 1078,
                       1200, 1201, 1202, 1203};

// The form's controls as the template has them: hidden buttons.
class ButtonForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_view.CreateEx(0, nullptr, "table", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CRect(0, 0, 800, 600),
                                    nullptr, 0));
        // All buttons start hidden, at the origin and 10 by 10, so any other place or visibility
        // comes from m_buttons.
        for (int id : ALL_IDS)
            ASSERT_NE(::CreateWindowExA(0, "BUTTON", "", WS_CHILD | BS_PUSHBUTTON, 0, 0, 10, 10, m_view.GetSafeHwnd(),
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr),
                      nullptr);
        m_buttons.Attach();
    }
    void TearDown() override { m_view.DestroyWindow(); }

    // Reads the style bit because IsWindowVisible also requires a visible parent, and the view is
    // never shown here.
    bool Visible(int id) { return (::GetWindowLongA(::GetDlgItem(m_view.GetSafeHwnd(), id), GWL_STYLE) & WS_VISIBLE) != 0; }
    CRect Place(int id)
    {
        CRect r;
        ::GetWindowRect(::GetDlgItem(m_view.GetSafeHwnd(), id), &r);
        // GetWindowRect answers in screen coordinates, while the expected places are relative to
        // the view's client area.
        m_view.ScreenToClient(&r);
        return r;
    }

    CWnd m_view;
    CTableButtons m_buttons{&m_view};
};
}  // namespace

TEST_F(ButtonForm, AttachSkinsTheIconButtonsAndSetsTheFont)
{
    for (int id : TABLE_ICON_BUTTONS)
    {
        CSkinButton* button = m_buttons.GetIconButton(id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetSafeHwnd(), ::GetDlgItem(m_view.GetSafeHwnd(), id)) << id;
    }
    HFONT font = m_buttons.GetFont();
    ASSERT_NE(font, nullptr);
    LOGFONTA look = {};
    ::GetObjectA(font, sizeof look, &look);
    // A negative height asks for a character height of 16 rather than a cell height; 700 is bold
    // and 134 is GB2312_CHARSET.
    EXPECT_EQ(look.lfHeight, -16);
    EXPECT_EQ(look.lfWeight, 700);
    EXPECT_EQ(look.lfCharSet, 134);
    for (int id : {TABLE_BTN_START, TABLE_BTN_THROW, TABLE_BTN_PASS, TABLE_BTN_WATCH_REQUEST})
        EXPECT_EQ(reinterpret_cast<HFONT>(::SendMessageA(::GetDlgItem(m_view.GetSafeHwnd(), id), WM_GETFONT, 0, 0)),
                  font)
            << id;
    // A second attach (a new initial update) subclasses nothing twice.
    m_buttons.Attach();
    m_buttons.LoadIcons();
}

TEST_F(ButtonForm, PlacedByTheViewsSize)
{
    ASSERT_TRUE(m_buttons.Place(800, 600, true));
    // Start begins at w / 2 - 35 and h - 184: 365 and 416 here, 465 and 516 at 1000 by 700.
    EXPECT_EQ(Place(TABLE_BTN_START), CRect(365, 416, 441, 446));
    EXPECT_EQ(Place(TABLE_BTN_THROW), CRect(410, 416, 474, 446));
    EXPECT_EQ(Place(TABLE_BTN_SORT_DESCENDING), CRect(632, 576, 656, 600));
    EXPECT_EQ(Place(TABLE_BTN_SELECT_ATOMS), CRect(776, 576, 800, 600));
    EXPECT_EQ(Place(TABLE_BTN_AUTO_PLAY), CRect(0, 576, 50, 600));

    // A watcher's automatic-play button stays where it was.
    ASSERT_TRUE(m_buttons.Place(1000, 700, false));
    EXPECT_EQ(Place(TABLE_BTN_START), CRect(465, 516, 541, 546));
    EXPECT_EQ(Place(TABLE_BTN_AUTO_PLAY), CRect(0, 576, 50, 600));

    // Before the start button exists nothing moves.
    ::DestroyWindow(::GetDlgItem(m_view.GetSafeHwnd(), TABLE_BTN_START));
    EXPECT_FALSE(m_buttons.Place(640, 480, true));
    // Still the place from the 1000 by 700 layout, 1000 / 2 + 10 = 510: a refused call moves
    // nothing, not even buttons that do exist.
    EXPECT_EQ(Place(TABLE_BTN_THROW), CRect(510, 516, 574, 546));
    CTableButtons unbound(nullptr);
    EXPECT_FALSE(unbound.Place(640, 480, true));
}

TEST_F(ButtonForm, VisibilityFollowsTheState)
{
    for (int id : ALL_IDS)
        EXPECT_FALSE(Visible(id)) << id;
    // The last argument picks the direction button, 1 for descending and 0 for ascending, so that
    // just one of the two shows. A true second argument hides the buttons even when the first is
    // true.
    m_buttons.ShowSortButtons(true, false, 1);
    EXPECT_TRUE(Visible(TABLE_BTN_SORT_DESCENDING));
    EXPECT_FALSE(Visible(TABLE_BTN_SORT_ASCENDING));
    EXPECT_TRUE(Visible(TABLE_BTN_AUTO_PLAY));
    EXPECT_TRUE(Visible(TABLE_BTN_SELECT_BOMBS));
    // The hand turned large to small: the other direction button shows.
    m_buttons.ShowSortButtons(true, false, 0);
    EXPECT_FALSE(Visible(TABLE_BTN_SORT_DESCENDING));
    EXPECT_TRUE(Visible(TABLE_BTN_SORT_ASCENDING));
    m_buttons.ShowSortButtons(true, true, 0);
    EXPECT_FALSE(Visible(TABLE_BTN_SORT_ASCENDING));
    EXPECT_FALSE(Visible(TABLE_BTN_AUTO_PLAY));
    m_buttons.ShowSortButtons(false, false, 1);
    for (int id : TABLE_ICON_BUTTONS)
        EXPECT_FALSE(Visible(id)) << id;

    m_buttons.ShowPlayButtons(true, false);
    EXPECT_TRUE(Visible(TABLE_BTN_PASS) && Visible(TABLE_BTN_THROW));
    // This call changes only the enabled flags, throw first and pass second; showing and hiding
    // belong to ShowPlayButtons, where a true second argument wins over the first.
    m_buttons.UpdatePlayButtons(false, true);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(m_view.GetSafeHwnd(), TABLE_BTN_THROW)));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(m_view.GetSafeHwnd(), TABLE_BTN_PASS)));
    m_buttons.ShowPlayButtons(true, true);
    EXPECT_FALSE(Visible(TABLE_BTN_PASS) || Visible(TABLE_BTN_THROW));
}

TEST_F(ButtonForm, MemberIconsOnThePlatesOfMemberChairs)
{
    // Plates are listed by seat: left, top, right, bottom. The icon ids follow the same order.
    const RECT plates[4] = {{0, 100, 27, 340}, {280, 0, 520, 27}, {773, 100, 800, 340}, {280, 573, 520, 600}};
    m_buttons.PlaceMemberIcons(plates);
    EXPECT_EQ(Place(TABLE_BTN_MEMBER_ICON_FIRST + 0), CRect(3, 103, 23, 123));
    EXPECT_EQ(Place(TABLE_BTN_MEMBER_ICON_FIRST + 3), CRect(283, 576, 303, 596));

    // Indexed by chair, unlike the icons. With own chair 2, chair 0 maps to the top icon, 1201,
    // and chair 1 to the right one, 1202.
    const bool members[4] = {true, true, false, false};
    m_buttons.ShowMemberIcons(2, members, -1);  // chair 0 top, chair 1 right
    EXPECT_TRUE(Visible(1201) && Visible(1202));
    EXPECT_FALSE(Visible(1200) || Visible(1203));
    // The last argument is a chair whose icon stays hidden: 1 removes 1202, chair 1's icon, and
    // not seat 1's. With -1 no chair is left out.
    m_buttons.ShowMemberIcons(2, members, 1);
    EXPECT_TRUE(Visible(1201));
    EXPECT_FALSE(Visible(1202));
}
