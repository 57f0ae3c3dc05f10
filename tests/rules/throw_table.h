// The throw layer with this game's suits, values and points, as the game's
// class gives them.
#pragma once

#include "rules/throw_card_table.h"

class CThrowTestTable : public CThrowCardTable
{
public:
    using CThrowCardTable::CThrowCardTable;
    int GetCardSuit(int card) override { return CardSuitOf(card, m_options); }
    int GetCardValue(int card) override { return CardValueOf(card, m_options); }
    int GetCardPoints(int card) override { return CardPointsOfValue(CardValueOf(card)); }
};
