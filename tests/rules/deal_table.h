// The card layer with this game's suits, values and points, as the game's
// class gives them, so that whole three-deck deals can be checked.
#pragma once

#include "rules/card_table.h"

class CDealTable : public CCardTable
{
public:
    using CCardTable::CCardTable;
    int GetCardSuit(int card) override { return CardSuitOf(card, m_options); }
    int GetCardValue(int card) override { return CardValueOf(card, m_options); }
    int GetCardPoints(int card) override { return CardPointsOfValue(CardValueOf(card)); }
};
