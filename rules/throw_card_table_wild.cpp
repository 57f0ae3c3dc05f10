// The throw layer's wildcard operations over the portable matchers.
#include "rules/throw_card_table.h"

#include "rules/wild_cards.h"
#include "rules/wild_matchers.h"
#include "rules/wild_search.h"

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

int CThrowCardTable::MatchWildPair(const int* faces, CardUnit* unit)
{
    return ::MatchWildPair(m_throwRules, faces, unit);
}

int CThrowCardTable::MatchWildTriple(const int* faces, CardUnit* unit)
{
    return ::MatchWildTriple(m_throwRules, faces, unit);
}

int CThrowCardTable::MatchWildBomb(const int* faces, CardUnit* unit, int minCards)
{
    return ::MatchWildBomb(m_throwRules, faces, unit, minCards);
}

int CThrowCardTable::MatchWildThreeWithTwo(const int* faces, CardUnit* unit)
{
    return ::MatchWildThreeWithTwo(m_throwRules, faces, unit);
}

int CThrowCardTable::MatchWildStraight(const int* faces, CardUnit* unit, int minValues)
{
    return ::MatchWildStraight(m_throwRules, faces, unit, minValues);
}

int CThrowCardTable::MatchWildPairStraight(const int* faces, CardUnit* unit, int minValues)
{
    return ::MatchWildPairStraight(m_throwRules, faces, unit, minValues);
}

int CThrowCardTable::MatchWildTripleStraight(const int* faces, CardUnit* unit, int minValues)
{
    return ::MatchWildTripleStraight(m_throwRules, faces, unit, minValues);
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
