/*
 * Checks the placing and visibility rules of the table buttons as plain calculations, without a
 * window. Positions come from the button id and the view size; visibility comes from the show
 * flag, whether the user watches, and the sort flag. The state functions fill a caller's array and
 * return how many entries they wrote. The member icons follow the same turn from chair to seat as
 * the rest of the table.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/common/table_buttons_layout.h"

namespace
{
std::map<int, bool> SortStates(bool show, bool watching, int sortFlag)
{
    // Room for one entry for each of the nine buttons; the function gets no size, so the array
    // must hold them all.
    TableButtonShow states[9];
    const int n = GetSortButtonStates(show, watching, sortFlag, states);
    std::map<int, bool> result;
    for (int i = 0; i < n; ++i)
    {
        // A second entry for an id would silently overwrite the first in the map.
        EXPECT_EQ(result.count(states[i].id), 0u) << states[i].id;
        result[states[i].id] = states[i].show;
    }
    return result;
}
}  // namespace

TEST(TableButtonsLayout, ButtonsAlongTheBottomAndAboveTheHand)
{
    struct Case
    {
        int id, x, y, width, height;
    };
    const int w = 800, h = 600;
    // The icon row is built from the right edge in steps of 24: 800 - 24 = 776 for the last, 800 -
    // 7 * 24 = 632 for the sort direction. Both direction buttons share that cell, as do watch
    // request and automatic play at the left.
    const Case cases[] = {
        {TABLE_BTN_START, 365, 416, 76, 30},          {TABLE_BTN_PASS, 319, 416, 64, 30},
        {TABLE_BTN_THROW, 410, 416, 64, 30},          {TABLE_BTN_WATCH_REQUEST, 0, 576, 84, 24},
        {TABLE_BTN_AUTO_PLAY, 0, 576, 50, 24},        {TABLE_BTN_SORT_DESCENDING, 632, 576, 24, 24},
        {TABLE_BTN_SORT_ASCENDING, 632, 576, 24, 24}, {TABLE_BTN_SORT_COUNT, 656, 576, 24, 24},
        {TABLE_BTN_SELECT_SINGLES, 680, 576, 24, 24}, {TABLE_BTN_SELECT_PAIRS, 704, 576, 24, 24},
        {TABLE_BTN_SELECT_TRIPLES, 728, 576, 24, 24}, {TABLE_BTN_SELECT_BOMBS, 752, 576, 24, 24},
        {TABLE_BTN_SELECT_ATOMS, 776, 576, 24, 24},   {TABLE_BTN_MEMBERSHIP, 540, 154, 78, 30},
    };
    for (const Case& c : cases)
    {
        CardAreaRect r;
        ASSERT_TRUE(GetTableButtonRect(c.id, w, h, &r)) << c.id;
        EXPECT_EQ(r.left, c.x) << c.id;
        EXPECT_EQ(r.top, c.y) << c.id;
        EXPECT_EQ(r.right - r.left, c.width) << c.id;
        EXPECT_EQ(r.bottom - r.top, c.height) << c.id;
    }
    // An unknown id is refused before the result is written, so no rectangle is needed.
    EXPECT_FALSE(GetTableButtonRect(1083, w, h, nullptr));
    const CardAreaRect roll = GetRollBarRect(w);
    // The bar is 240 wide and centred: (800 - 240) / 2 = 280.
    EXPECT_EQ(roll.left, 280);
    EXPECT_EQ(roll.top, 157);
    EXPECT_EQ(roll.right, 520);
}

TEST(TableButtonsLayout, EveryIconButtonHasItsIconAndTip)
{
    for (int id : TABLE_ICON_BUTTONS)
    {
        const TableButtonLook* look = FindTableButtonLook(id);
        ASSERT_NE(look, nullptr) << id;
        EXPECT_NE(look->icon[0], '\0');
        EXPECT_NE(look->tooltip[0], '\0');
    }
    // The tip means "from small to large", the order that sort flag 1 stands for.
    EXPECT_STREQ(FindTableButtonLook(TABLE_BTN_SORT_DESCENDING)->tooltip, "从小到大");
    EXPECT_EQ(FindTableButtonLook(TABLE_BTN_START), nullptr);
}

TEST(TableButtonsLayout, SortButtonsShowTheHandsOrder)
{
    // Small to large: the button that names it is the one shown, even to a watcher.
    auto s = SortStates(true, false, 1);
    EXPECT_TRUE(s[TABLE_BTN_SORT_DESCENDING]);
    EXPECT_FALSE(s[TABLE_BTN_SORT_ASCENDING]);
    EXPECT_TRUE(s[TABLE_BTN_AUTO_PLAY]);
    EXPECT_TRUE(s[TABLE_BTN_SELECT_ATOMS]);
    // A watcher sees the same direction button for flag 1, but not the one for flag 0 checked
    // below.
    EXPECT_TRUE(SortStates(true, true, 1)[TABLE_BTN_SORT_DESCENDING]);

    for (int flag : {0, 2})
    {
        s = SortStates(true, false, flag);
        EXPECT_TRUE(s[TABLE_BTN_SORT_ASCENDING]);
        EXPECT_FALSE(s[TABLE_BTN_SORT_DESCENDING]);
    }
    // A watcher neither plays automatically nor gets the other direction.
    s = SortStates(true, true, 0);
    EXPECT_FALSE(s[TABLE_BTN_SORT_ASCENDING]);
    EXPECT_FALSE(s[TABLE_BTN_AUTO_PLAY]);
    EXPECT_TRUE(s[TABLE_BTN_SORT_COUNT]);

    for (int flag : {0, 1, 2})
    {
        s = SortStates(false, false, flag);
        // Hidden buttons are still reported, so the caller can hide what was shown before. The
        // size is checked because a button missing from the map would not fail the loop below.
        EXPECT_EQ(s.size(), 9u);
        for (const auto& entry : s)
            EXPECT_FALSE(entry.second) << entry.first;
    }
}

TEST(TableButtonsLayout, PlayButtonsOnlyForAPlayer)
{
    TableButtonShow states[2];
    // The return value is the number of entries, the same whether they are shown or hidden.
    ASSERT_EQ(GetPlayButtonStates(true, false, states), 2);
    EXPECT_TRUE(states[0].show && states[1].show);
    GetPlayButtonStates(true, true, states);
    EXPECT_FALSE(states[0].show || states[1].show);
    GetPlayButtonStates(false, false, states);
    EXPECT_FALSE(states[0].show || states[1].show);
}

TEST(TableButtonsLayout, MemberIconsOfMemberChairsButNotOfTheLeaver)
{
    const bool members[4] = {true, false, true, true};
    bool shown[4];
    // Own chair 2: chair 3 left, 0 top, 1 right, 2 bottom.
    GetMemberIconSeats(2, members, -1, shown);
    EXPECT_TRUE(shown[0] && shown[1] && shown[3]);
    // Seat 2 is the right one, where chair 1 sits, the only chair that is not a member.
    EXPECT_FALSE(shown[2]);
    // The leaver's entry still says member: his icon goes all the same.
    GetMemberIconSeats(2, members, 0, shown);
    // Chair 0 is leaving and sits at the top, seat 1.
    EXPECT_FALSE(shown[1]);
    EXPECT_TRUE(shown[0] && shown[3]);
}
