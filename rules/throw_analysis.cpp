/*
 * Names the unit that a selection of cards forms and decides which of two units wins. AnalyseCards
 * counts the cards by face and passes the counts to AnalyseFaceCounts, which runs through the
 * recognisers until one accepts and fills the unit. CompareUnits works on such units later, using
 * their type and rank, but counts the cards again from the two lists, so each list must belong to
 * its unit.
 */
#include "rules/throw_analysis.h"

#include "rules/throw_matchers.h"
#include "rules/throw_recognisers.h"
#include "rules/throw_values.h"
#include "rules/wild_matchers.h"

int AnalyseFaceCounts(const ThrowRules& rules, const int* faces, CardUnit* unit)
{
    // The plain steps share one folding; each is its matcher's recogniser.
    *unit = CardUnit();
    int values[CARD_LIST_SIZE] = {};
    // The plain recognisers read these folded values, while the wildcard matchers are given the
    // original face counts.
    FoldFaceCounts(rules, faces, values);
    int bombValue = 0;
    // A type other than 0 ends the search, so the order of these lines decides which reading a
    // selection gets when several fit.
    if (int type = AcceptUnit(rules, values, unit, IsAllJokers(rules, values))) return type;
    if (int type = AcceptUnit(rules, values, unit, IsBomb(rules, values, &bombValue, 4))) return type;
    if (int type = MatchWildBomb(rules, faces, unit, 4)) return type;
    if (int type = AcceptUnit(rules, values, unit, IsSingle(rules, values))) return type;
    if (int type = AcceptUnit(rules, values, unit, IsPair(rules, values))) return type;
    if (int type = MatchWildPair(rules, faces, unit)) return type;
    if (int type = AcceptUnit(rules, values, unit, IsTriple(rules, values))) return type;
    if (int type = MatchWildTriple(rules, faces, unit)) return type;
    if (int type = AcceptUnit(rules, values, unit, IsStraight(rules, values, 5))) return type;
    if (int type = MatchWildStraight(rules, faces, unit, 5)) return type;
    if (int type = AcceptUnit(rules, values, unit, IsPairStraight(rules, values, 3))) return type;
    if (int type = MatchWildPairStraight(rules, faces, unit, 3)) return type;
    if (int type = AcceptUnit(rules, values, unit, IsTripleStraight(rules, values, 2))) return type;
    if (int type = MatchWildTripleStraight(rules, faces, unit, 2)) return type;
    if (int type = AcceptUnit(rules, values, unit, IsThreeWithTwo(rules, values))) return type;
    if (int type = MatchWildThreeWithTwo(rules, faces, unit)) return type;
    return AcceptUnit(rules, values, unit, IsTriplesWithPairs(rules, values, 2));
}

int AnalyseCards(const ThrowRules& rules, int n, const int* list, CardUnit* unit)
{
    int faces[CARD_LIST_SIZE] = {};
    CountCardFaces(list, n, faces);
    return AnalyseFaceCounts(rules, faces, unit);
}

int CompareValues(int a, int b)
{
    // The results equal UNIT_BEATS, UNIT_EQUAL and UNIT_LOSES, which lets CompareUnits return them
    // directly.
    return a > b ? 1 : (a < b ? -1 : 0);
}

namespace {

bool IsBombLike(int type)
{
    return type == UNIT_BOMB || type == UNIT_BOMB_RUN || type == UNIT_ALL_JOKERS;
}

}

int CompareUnits(int n, const int* listA, const CardUnit& a, const int* listB, const CardUnit& b)
{
    // Two ordinary units must share a type; a bomb, bomb run or all-joker unit on either side gets
    // past this test.
    if (!IsBombLike(a.type) && !IsBombLike(b.type) && a.type != b.type)
        return UNIT_NOT_COMPARABLE;
    const int countA = CountCards(listA, n);
    const int countB = CountCards(listB, n);
    if (a.type == UNIT_BOMB)
    {
        // Size goes before rank: a bomb of five cards beats one of four whatever their ranks, and
        // rank decides only at equal size.
        if (b.type == UNIT_BOMB)
            return countA != countB ? (countA > countB ? UNIT_BEATS : UNIT_LOSES)
                                    : CompareValues(a.rank, b.rank);
        return b.type == UNIT_ALL_JOKERS ? UNIT_LOSES : UNIT_BEATS;
    }
    // This comes before any look at b's type, so unit a wins even against another all-joker unit.
    if (a.type == UNIT_ALL_JOKERS)
        return UNIT_BEATS;
    if (b.type == UNIT_BOMB || b.type == UNIT_ALL_JOKERS)
        return UNIT_LOSES;
    // Straights of five and six cards, for example, cannot be compared.
    if (countA != countB)
        return UNIT_NOT_COMPARABLE;
    return CompareValues(a.rank, b.rank);
}
