// The throw layer's wildcard operations: the wildcards are found through
// the table's own operations, the tests are the portable matchers'.
#include "rules/throw_card_table.h"

#include "rules/wild_cards.h"
#include "rules/wild_matchers.h"
#include "rules/wild_search.h"

#include <algorithm>

int CThrowCardTable::IsWildcard(int face)
{
    return m_throwRules.IsWildcard(face);
}

int CThrowCardTable::CountWildcards(const int* faces)
{
    return ::CountWildcards(m_throwRules, faces);
}

int CThrowCardTable::RemoveWildcards(int* faces)
{
    return ::RemoveWildcards(m_throwRules, faces);
}

int CThrowCardTable::ListMissingValues(const int* values, int width, int* missing)
{
    return ::ListMissingValues(m_throwRules, values, width, missing);
}

bool CThrowCardTable::SplitSelection(const int* faces, WildSplit* split, bool requireList)
{
    if (requireList && m_throwRules.wildcardCount == 0)
        return false;
    int copy[CARD_LIST_SIZE];
    std::copy(faces, faces + CARD_LIST_SIZE, copy);
    *split = WildSplit();
    split->cards = SumInts(copy, CARD_LIST_SIZE);
    split->wildcards = CountWildcards(copy);
    if (split->wildcards < 1)
        return false;
    RemoveWildcards(copy);
    FoldFaceCounts(copy, split->values);
    return true;
}

int CThrowCardTable::MatchWildPair(const int* faces, CardUnit* unit)
{
    WildSplit s;
    return SplitSelection(faces, &s) ? MatchWildPairSplit(m_throwRules, s, unit) : 0;
}

int CThrowCardTable::MatchWildTriple(const int* faces, CardUnit* unit)
{
    WildSplit s;
    return SplitSelection(faces, &s) ? MatchWildTripleSplit(m_throwRules, s, unit) : 0;
}

int CThrowCardTable::MatchWildBomb(const int* faces, CardUnit* unit, int minCards)
{
    WildSplit s;
    return SplitSelection(faces, &s) ? MatchWildBombSplit(m_throwRules, s, unit, minCards) : 0;
}

int CThrowCardTable::MatchWildThreeWithTwo(const int* faces, CardUnit* unit)
{
    WildSplit s;
    return SplitSelection(faces, &s) ? MatchWildThreeWithTwoSplit(m_throwRules, s, unit) : 0;
}

int CThrowCardTable::MatchWildStraight(const int* faces, CardUnit* unit, int minValues)
{
    WildSplit s;
    return SplitSelection(faces, &s) ? MatchWildRunSplit(m_throwRules, s, unit, minValues, 1) : 0;
}

int CThrowCardTable::MatchWildPairStraight(const int* faces, CardUnit* unit, int minValues)
{
    WildSplit s;
    return SplitSelection(faces, &s) ? MatchWildRunSplit(m_throwRules, s, unit, minValues, 2) : 0;
}

int CThrowCardTable::MatchWildTripleStraight(const int* faces, CardUnit* unit, int minValues)
{
    WildSplit s;
    return SplitSelection(faces, &s) ? MatchWildRunSplit(m_throwRules, s, unit, minValues, 3) : 0;
}

int CThrowCardTable::TryWildcards(int wildcards, int width, int* values, const int* missing, int length, int* rank)
{
    return ::TryWildcards(m_throwRules, wildcards, width, values, missing, length, rank);
}

int CThrowCardTable::TryOneWildcard(int width, int* values, const int* missing, int length, int* rank)
{
    return ::TryOneWildcard(m_throwRules, width, values, missing, length, rank);
}

int CThrowCardTable::TryTwoWildcards(int width, int* values, const int* missing, int length, int* rank)
{
    return ::TryTwoWildcards(m_throwRules, width, values, missing, length, rank);
}

int CThrowCardTable::TryThreeWildcards(int width, int* values, const int* missing, int length, int* rank)
{
    return ::TryThreeWildcards(m_throwRules, width, values, missing, length, rank);
}

int CThrowCardTable::TryFourWildcards(int width, int* values, const int* missing, int length, int* rank)
{
    return ::TryFourWildcards(m_throwRules, width, values, missing, length, rank);
}

int CThrowCardTable::IsRunOfWidth(int width, const int* values, int* rank)
{
    return ::IsRunOfWidth(m_throwRules, width, values, rank);
}
