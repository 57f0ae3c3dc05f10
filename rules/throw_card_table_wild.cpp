// The throw layer's wildcard operations: the wildcards are found through
// the table's own operations, the tests are the portable matchers'.
#include "rules/throw_card_table.h"

#include "rules/wild_cards.h"
#include "rules/wild_search.h"
#include "rules/wild_steps.h"

#include <algorithm>

// SplitSelection does not call this; it goes through CountWildcards and RemoveWildcards, so a game
// that redefines wildcards must keep all three in agreement.
int CThrowCardTable::IsWildcard(int face)
{
    return m_throwRules.IsWildcard(face);
}

int CThrowCardTable::CountWildcards(const int* faces)
{
    return ::CountWildcards(m_throwRules, faces);
}

// Edits the array it is given, so callers that still need the full counts pass a copy.
int CThrowCardTable::RemoveWildcards(int* faces)
{
    return ::RemoveWildcards(m_throwRules, faces);
}

int CThrowCardTable::ListMissingValues(const int* values, int width, int* missing)
{
    return ::ListMissingValues(m_throwRules, values, width, missing);
}

// Prepares every wildcard match. For 2 wildcards and 3 natural cards, cards is 5, wildcards is 2
// and values covers only the 3 natural ones. On false the split is not to be used, and MatchWild
// then answers 0.
bool CThrowCardTable::SplitSelection(const int* faces, WildSplit* split, bool requireList)
{
    if (requireList && m_throwRules.wildcardCount == 0)
        return false;
    // The caller's faces must survive, because AnalyseCards hands the same array to the matches
    // that follow.
    int copy[CARD_LIST_SIZE];
    std::copy(faces, faces + CARD_LIST_SIZE, copy);
    *split = WildSplit();
    // The total is taken before the removal below, so it includes the wildcards.
    split->cards = SumInts(copy, CARD_LIST_SIZE);
    split->wildcards = CountWildcards(copy);
    if (split->wildcards < 1)
        return false;
    // Removal has to come before folding; otherwise the wildcards would also be counted as natural
    // cards under their own values.
    RemoveWildcards(copy);
    FoldFaceCounts(copy, split->values);
    return true;
}

// MatchWild rejects null arguments and selections without wildcards before the lambda runs, so the
// test can rely on a unit and at least one wildcard. The test receives the table itself, not just
// its rules.
int CThrowCardTable::MatchWildPair(const int* faces, CardUnit* unit)
{
    return MatchWild(faces, unit, true, [&](const WildSplit& s) { return TestWildPair(*this, s, unit); });
}

int CThrowCardTable::MatchWildTriple(const int* faces, CardUnit* unit)
{
    return MatchWild(faces, unit, true, [&](const WildSplit& s) { return TestWildTriple(*this, s, unit); });
}

int CThrowCardTable::MatchWildBomb(const int* faces, CardUnit* unit, int minCards)
{
    return MatchWild(faces, unit, true, [&](const WildSplit& s) { return TestWildBomb(*this, s, unit, minCards); });
}

int CThrowCardTable::MatchWildThreeWithTwo(const int* faces, CardUnit* unit)
{
    return MatchWild(faces, unit, true, [&](const WildSplit& s) { return TestWildThreeWithTwo(*this, s, unit); });
}

// The three wildcard runs share one test and differ only in the last argument, the cards per
// value: 1 here, 2 for pairs, 3 for triples.
int CThrowCardTable::MatchWildStraight(const int* faces, CardUnit* unit, int minValues)
{
    return MatchWild(faces, unit, true, [&](const WildSplit& s) { return TestWildRun(*this, s, unit, minValues, 1); });
}

int CThrowCardTable::MatchWildPairStraight(const int* faces, CardUnit* unit, int minValues)
{
    return MatchWild(faces, unit, true, [&](const WildSplit& s) { return TestWildRun(*this, s, unit, minValues, 2); });
}

int CThrowCardTable::MatchWildTripleStraight(const int* faces, CardUnit* unit, int minValues)
{
    return MatchWild(faces, unit, true, [&](const WildSplit& s) { return TestWildRun(*this, s, unit, minValues, 3); });
}

// The search goes through this table's own steps, so that a game's
// override of one of them is what its matchers use.
int CThrowCardTable::TryWildcards(int wildcards, int width, int* values, const int* missing, int length, int* rank)
{
    return DispatchWildcards(*this, wildcards, width, values, missing, length, rank);
}

// The four fixed-count steps differ only in the number of wildcards handed to PlaceWildcards. Each
// is virtual, so a game can replace the search for one count and keep the others.
int CThrowCardTable::TryOneWildcard(int width, int* values, const int* missing, int length, int* rank)
{
    return PlaceWildcards(*this, 1, width, values, missing, length, 0, rank);
}

int CThrowCardTable::TryTwoWildcards(int width, int* values, const int* missing, int length, int* rank)
{
    return PlaceWildcards(*this, 2, width, values, missing, length, 0, rank);
}

int CThrowCardTable::TryThreeWildcards(int width, int* values, const int* missing, int length, int* rank)
{
    return PlaceWildcards(*this, 3, width, values, missing, length, 0, rank);
}

int CThrowCardTable::TryFourWildcards(int width, int* values, const int* missing, int length, int* rank)
{
    return PlaceWildcards(*this, 4, width, values, missing, length, 0, rank);
}

int CThrowCardTable::IsRunOfWidth(int width, const int* values, int* rank)
{
    return RunOfWidth(*this, width, values, rank);
}
