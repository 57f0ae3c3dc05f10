// The game's rules on a manual clock and a fixed seed, with access to the
// state a test sets up directly, and card lists written as ids.
#pragma once

#include "rules/card_game_rules.h"
#include "tests/rules/table_fixture.h"

#include <initializer_list>
#include <vector>

class CTestRules : public CCardGameRules
{
public:
    using CCardGameRules::CCardGameRules;
    using CCardGameRules::m_finishCount;
    using CCardGameRules::m_finishOrder;
    using CCardGameRules::m_resultFlags;
    using CCardGameRules::m_teamPoints;

    // Plays every card of a chair away, as its throws would.
    void EmptyHand(int chair)
    {
        int cards[CARD_LIST_SIZE];
        while (GetChairCards(chair, cards, CARD_LIST_SIZE) > 0 && GetChairCardCount(chair) > 0)
            RemoveCards(chair, cards);
    }
};

// suit 0..3, value 1 (three) .. 13 (two), copy 0..2 of the three decks.
inline int Card(int suit, int value, int copy)
{
    return suit * 39 + copy * 13 + value - 1;
}

inline std::vector<int> Ids(std::initializer_list<int> ids)
{
    std::vector<int> list(CARD_LIST_SIZE, NO_CARD);
    int i = 0;
    for (int id : ids)
        list[static_cast<size_t>(i++)] = id;
    return list;
}

struct RulesHarness : TableHarness<CTestRules>
{
    explicit RulesHarness(uint64_t seed = 7, int chairFlags = 0) : TableHarness<CTestRules>(seed)
    {
        table.SetServerIniPath("no-such-folder/Vornsvr.ini");
        SeatFour();
        for (int c = 0; c < 4; ++c)
            table.SetChairFlags(c, chairFlags);
    }

    int Start(int tableLimit = 1000000, int userLimit = 1000000)
    {
        StartValues v = OpenStart();
        v.baseScoreArg = 10;
        v.tableGameLimit = tableLimit;
        v.userGameLimit = userLimit;
        int chair = 99;
        return table.StartGameEx(&chair, v);
    }
};
