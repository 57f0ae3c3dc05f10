// The context menu's rules and the rows' paint.
#include "framework/views/common/player_list_menu.h"

#include <gtest/gtest.h>

namespace
{

// The facts are the own user and whether they watch, then the row's user and whether that one
// watches. The call needs two different users with neither watching; each false case breaks just
// one of these conditions.
TEST(PlayerListMenu, CallIsForAnotherSeatedPlayerWhileTheOwnUserPlays)
{
    struct Case
    {
        PlayerMenuFacts facts;
        bool enabled;
    } cases[] = {
        {{10, false, 11, false}, true},
        {{10, false, 10, false}, false}, // the own row
        {{10, true, 11, false}, false},  // the own user watches
        {{10, false, 11, true}, false},  // a watcher's row
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsCallItemEnabled(c.facts), c.enabled) << c.facts.targetUserId << c.facts.ownWatching;
}

// A null cell reads as empty text: the label and the unit stay and only the value is missing.
TEST(PlayerListMenu, ItemTextsFromTheCells)
{
    EXPECT_EQ(MenuLevelText("秀才"), "级别：秀才");
    EXPECT_EQ(MenuScoreText("-5"), "积分：-5分");
    EXPECT_EQ(MenuSilverText("300"), "银子：300两");
    EXPECT_EQ(MenuSilverText(nullptr), "银子：两");
}

// The order of the checks matters. The first flag beats the rest, a false second flag gives the
// plain paint whatever follows, and then the third, fourth and fifth are tried in turn.
TEST(PlayerListMenu, RowPaint)
{
    struct Case
    {
        PlayerRowFacts facts;
        PlayerRowPaint paint;
    } cases[] = {
        {{true, true, true, true, true}, ROW_PAINT_OWN},
        {{false, false, true, true, true}, ROW_PAINT_PLAIN},
        {{false, true, true, true, true}, ROW_PAINT_FRIEND},
        {{false, true, false, true, true}, ROW_PAINT_KNOWN},
        {{false, true, false, false, true}, ROW_PAINT_UNWELCOME},
        {{false, true, false, false, false}, ROW_PAINT_PLAIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickRowPaint(c.facts), c.paint);
}

}  // namespace
