// The throw layer's analysis and comparison: every step a virtual operation
// over the portable recognisers, so that a game replaces one step alone.
#include "rules/throw_card_table.h"

#include "rules/throw_analysis.h"
#include "rules/throw_matchers.h"
#include "rules/throw_rank.h"
#include "rules/throw_recognisers.h"
#include "rules/throw_runs.h"
#include "rules/throw_values.h"

// Forwards to the portable function with this table's rules. The leading :: is needed here and in
// the other forwarding members, because inside the class the bare name finds the member, whose
// parameters do not match.
int CThrowCardTable::FoldFaceCounts(const int* faces, int* values)
{
    return ::FoldFaceCounts(m_throwRules, faces, values);
}

// Keeps the best entry by CompareCards, so a game that overrides the comparison changes this
// answer too. Negative entries are skipped as empty slots, and when GetFirstCard finds nothing the
// answer is NO_CARD. Of equal cards the earlier one stays, because only a result above 0 replaces
// it.
int CThrowCardTable::GetHighestCard(const int* list, int n)
{
    const int first = GetFirstCard(list, n);
    if (first < 0)
        return NO_CARD;
    int highest = first;
    // Skipping entries equal to the current best saves work, since one CompareCards runs
    // AnalyseCards twice.
    for (int i = 0; i < n; ++i)
        if (list[i] >= 0 && list[i] != highest && CompareCards(list[i], highest) > 0)
            highest = list[i];
    return highest;
}

// A tie counts as top: a card level with the list's best passes, and it need not be in the list
// itself.
int CThrowCardTable::IsTopCard(int card, const int* list, int n)
{
    return CompareCards(card, GetHighestCard(list, n)) >= 0;
}

int CThrowCardTable::CompareValues(int a, int b)
{
    // Without the :: this would call the member itself, which has the same parameters, and never
    // return.
    return ::CompareValues(a, b);
}

// Ranks two cards by analysing each as a selection of its own, so overrides of AnalyseCards and
// CompareUnits both take effect. The sign is that of CompareUnits: above 0 when a is the higher.
int CThrowCardTable::CompareCards(int a, int b)
{
    int listA[CARD_LIST_SIZE];
    int listB[CARD_LIST_SIZE];
    // Both arrays start uninitialised and AnalyseCards is told to read all CARD_LIST_SIZE entries,
    // so they must be cleared before the one card goes in.
    ClearCardList(listA, CARD_LIST_SIZE);
    ClearCardList(listB, CARD_LIST_SIZE);
    listA[0] = a;
    listB[0] = b;
    CardUnit unitA;
    CardUnit unitB;
    AnalyseCards(CARD_LIST_SIZE, listA, &unitA);
    AnalyseCards(CARD_LIST_SIZE, listB, &unitB);
    return CompareUnits(CARD_LIST_SIZE, listA, unitA, listB, unitB);
}

// Callers rely on the sign: ValidateThrow accepts a following throw only above 0, so a tie does
// not beat the last throw. An override has to keep that meaning.
int CThrowCardTable::CompareUnits(int n, const int* listA, const CardUnit& a, const int* listB, const CardUnit& b)
{
    return ::CompareUnits(n, listA, a, listB, b);
}

// Answers 0 for every pair of lists; the parameters are unnamed because this layer does not read
// them.
int CThrowCardTable::CompareSizes(const int*, int, const int*, int)
{
    return 0;
}

// The list goes into m_throwRules, the same object that the recognisers, the ranks and
// SplitSelection consult, so it bears on every later analysis by this table.
int CThrowCardTable::SetWildcards(const int* faces, int count)
{
    return m_throwRules.SetWildcards(faces, count);
}

int CThrowCardTable::HasExactGroups(const int* values, int groups, int size)
{
    return ::HasExactGroups(m_throwRules, values, groups, size);
}

int CThrowCardTable::IsRun(const int* values, int length, int width, int* low)
{
    return ::IsRun(m_throwRules, values, length, width, low);
}

int CThrowCardTable::IsRunAllowed(const int* values, int length, int width, int start)
{
    return ::IsRunAllowed(m_throwRules, values, length, width, start);
}

int CThrowCardTable::FindRun(const int* values, int length, int key, int start)
{
    return ::FindRun(m_throwRules, values, length, key, start);
}

int CThrowCardTable::IsSingle(const int* values)
{
    return ::IsSingle(m_throwRules, values);
}

int CThrowCardTable::IsPair(const int* values)
{
    return ::IsPair(m_throwRules, values);
}

int CThrowCardTable::IsTriple(const int* values)
{
    return ::IsTriple(m_throwRules, values);
}

int CThrowCardTable::IsStraight(const int* values, int minValues)
{
    return ::IsStraight(m_throwRules, values, minValues);
}

int CThrowCardTable::IsPairStraight(const int* values, int minValues)
{
    return ::IsPairStraight(m_throwRules, values, minValues);
}

int CThrowCardTable::IsTripleStraight(const int* values, int minValues)
{
    return ::IsTripleStraight(m_throwRules, values, minValues);
}

// The value parameter is an output for the bomb's value; the answer itself is the unit type, 0
// when the counts are no bomb of at least minCards.
int CThrowCardTable::IsBomb(const int* values, int* value, int minCards)
{
    return ::IsBomb(m_throwRules, values, value, minCards);
}

int CThrowCardTable::GetGroupSize(const int* values)
{
    return ::GetGroupSize(m_throwRules, values);
}

int CThrowCardTable::IsBombRun(const int* values, int minValues, int width)
{
    return ::IsBombRun(m_throwRules, values, minValues, width);
}

// GetRankValue uses the portable form of this count as the width of a bomb run, whose width is not
// passed along with its type.
int CThrowCardTable::GetLowestValueCount(const int* values)
{
    return ::GetLowestValueCount(m_throwRules, values);
}

int CThrowCardTable::IsAllJokers(const int* values)
{
    return ::IsAllJokers(m_throwRules, values);
}

int CThrowCardTable::IsThreeWithTwo(const int* values)
{
    return ::IsThreeWithTwo(m_throwRules, values);
}

int CThrowCardTable::IsTriplesWithPairs(const int* values, int minValues)
{
    return ::IsTriplesWithPairs(m_throwRules, values, minValues);
}

// MatchFolded folds the faces, runs the lambda and fills the unit only when a type comes back.
// Capturing this makes IsSingle a virtual call, so a game that overrides the recogniser changes
// the match without touching it; the other plain matches work the same way.
int CThrowCardTable::MatchSingle(const int* faces, CardUnit* unit)
{
    return MatchFolded(faces, unit, [this](const int* v) { return IsSingle(v); });
}

int CThrowCardTable::MatchPair(const int* faces, CardUnit* unit)
{
    return MatchFolded(faces, unit, [this](const int* v) { return IsPair(v); });
}

int CThrowCardTable::MatchTriple(const int* faces, CardUnit* unit)
{
    return MatchFolded(faces, unit, [this](const int* v) { return IsTriple(v); });
}

int CThrowCardTable::MatchStraight(const int* faces, CardUnit* unit, int minValues)
{
    return MatchFolded(faces, unit, [this, minValues](const int* v) { return IsStraight(v, minValues); });
}

int CThrowCardTable::MatchPairStraight(const int* faces, CardUnit* unit, int minValues)
{
    return MatchFolded(faces, unit, [this, minValues](const int* v) { return IsPairStraight(v, minValues); });
}

int CThrowCardTable::MatchTripleStraight(const int* faces, CardUnit* unit, int minValues)
{
    return MatchFolded(faces, unit, [this, minValues](const int* v) { return IsTripleStraight(v, minValues); });
}

int CThrowCardTable::MatchBomb(const int* faces, CardUnit* unit, int minCards)
{
    // Only serves IsBomb's output parameter and is dropped afterwards; the unit's rank comes from
    // GetRankValue. Capturing it by reference is sound because the lambda runs before this method
    // returns.
    int value = 0;
    return MatchFolded(faces, unit, [this, &value, minCards](const int* v) { return IsBomb(v, &value, minCards); });
}

int CThrowCardTable::MatchBombRun(const int* faces, CardUnit* unit, int minValues, int width)
{
    return MatchFolded(faces, unit, [this, minValues, width](const int* v) { return IsBombRun(v, minValues, width); });
}

int CThrowCardTable::MatchAllJokers(const int* faces, CardUnit* unit)
{
    return MatchFolded(faces, unit, [this](const int* v) { return IsAllJokers(v); });
}

int CThrowCardTable::MatchThreeWithTwo(const int* faces, CardUnit* unit)
{
    return MatchFolded(faces, unit, [this](const int* v) { return IsThreeWithTwo(v); });
}

int CThrowCardTable::MatchTriplesWithPairs(const int* faces, CardUnit* unit, int minValues)
{
    return MatchFolded(faces, unit, [this, minValues](const int* v) { return IsTriplesWithPairs(v, minValues); });
}

// Answers the rank the card has when played alone, not its type.
int CThrowCardTable::AnalyseCard(int card)
{
    int list[CARD_LIST_SIZE];
    ClearCardList(list, CARD_LIST_SIZE);
    list[0] = card;
    CardUnit unit;
    AnalyseCards(CARD_LIST_SIZE, list, &unit);
    return unit.rank;
}

// The generic order: each plain match before its wildcard twin, the first
// that holds wins. Bomb runs are not tried.
int CThrowCardTable::AnalyseCards(int n, const int* list, CardUnit* unit)
{
    if (!unit)
        return 0;
    *unit = CardUnit();
    // The unit has been reset by now, so a null list leaves a default unit and not the result of
    // an earlier analysis.
    if (!list)
        return 0;
    // All matches below read this one array. They take it as const, and SplitSelection removes
    // wildcards from a copy, so a failed match leaves the counts whole for the next.
    int faces[CARD_LIST_SIZE] = {};
    CountFaces(list, n, faces);
    // Moving a line changes the type of a selection that fits two shapes. ValidateThrow compares
    // this answer with the declared type, so a throw declared as the later shape is refused.
    if (int type = MatchAllJokers(faces, unit)) return type;
    if (int type = MatchBomb(faces, unit, 4)) return type;
    if (int type = MatchWildBomb(faces, unit, 4)) return type;
    if (int type = MatchSingle(faces, unit)) return type;
    if (int type = MatchPair(faces, unit)) return type;
    if (int type = MatchWildPair(faces, unit)) return type;
    if (int type = MatchTriple(faces, unit)) return type;
    if (int type = MatchWildTriple(faces, unit)) return type;
    // The minimum falls as the groups grow: 5 values for a straight, 3 for a pair straight and 2
    // for a triple straight, so the smallest runs hold 5, 6 and 6 cards.
    if (int type = MatchStraight(faces, unit, 5)) return type;
    if (int type = MatchWildStraight(faces, unit, 5)) return type;
    if (int type = MatchPairStraight(faces, unit, 3)) return type;
    if (int type = MatchWildPairStraight(faces, unit, 3)) return type;
    if (int type = MatchTripleStraight(faces, unit, 2)) return type;
    if (int type = MatchWildTripleStraight(faces, unit, 2)) return type;
    if (int type = MatchThreeWithTwo(faces, unit)) return type;
    if (int type = MatchWildThreeWithTwo(faces, unit)) return type;
    // As the last attempt, its 0 is also the answer for a selection of no known type.
    return MatchTriplesWithPairs(faces, unit, 2);
}

// For callers that hold face counts: folds them first, then asks the virtual GetLowestValue, so
// overrides of either step count.
int CThrowCardTable::GetLowestValueOfFaces(const int* faces)
{
    int values[CARD_LIST_SIZE] = {};
    FoldFaceCounts(faces, values);
    return GetLowestValue(values);
}

int CThrowCardTable::GetLowestValue(const int* values)
{
    return ::GetLowestValue(m_throwRules, values);
}

int CThrowCardTable::GetHighestValue(const int* values)
{
    return ::GetHighestValue(m_throwRules, values);
}

int CThrowCardTable::GetHighestValueWithCount(const int* values, int k)
{
    return ::GetHighestValueWithCount(m_throwRules, values, k);
}

int CThrowCardTable::GetLowestValueWithCount(const int* values, int k)
{
    return ::GetLowestValueWithCount(m_throwRules, values, k);
}

// MatchFolded takes each plain match's rank from here. The portable function sees only the rules
// and the counts and calls portable helpers, so overriding GetRunRank or GetLowestValue does not
// change this result; a game with other ranks overrides this method.
int CThrowCardTable::GetRankValue(const int* values, int type)
{
    return ::GetRankValue(m_throwRules, values, type);
}

int CThrowCardTable::GetRunRank(const int* values, int width)
{
    return ::GetRunRank(m_throwRules, values, width);
}
