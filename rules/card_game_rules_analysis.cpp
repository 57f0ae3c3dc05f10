// The game's analysis and comparison: atoms over bombs over singles, pairs
// and triples, with the two jokers as wildcards once every plain match has
// failed.
#include "rules/card_game_rules.h"

#include "rules/throw_analysis.h"

namespace {

// Turns a card selection into a CardUnit and orders two such units. AnalyseCards counts the list
// into a per-face table, and the matchers run on that table from the strongest plain type down to
// the wildcard ones, the first hit winning. CompareUnits then takes the finished units together
// with their original lists, because card counts and full faces are not stored in the unit. Its
// answer is given from the side of the first unit.
int Jokers(const int* faces)
{
    return faces[JOKER_FACE_SMALL] + faces[JOKER_FACE_BIG];
}

} // namespace

int CCardGameRules::CountFacesOfList(const int* list, int n, int* faces)
{
    // The table is cleared before the null test, so a null list leaves valid zero counts; faces
    // needs room for CARD_LIST_SIZE entries.
    std::fill(faces, faces + CARD_LIST_SIZE, 0);
    return list ? CountFaces(list, n, faces) : 0;
}

int CCardGameRules::AnalyseCards(int n, const int* list, CardUnit* unit)
{
    if (!unit)
        return 0;
    *unit = CardUnit();
    // The unit is already reset here, so a null list or a failed match leaves type 0 and no stale
    // rank.
    if (!list)
        return 0;
    int faces[CARD_LIST_SIZE];
    CountFacesOfList(list, n, faces);
    // The atom must be tried first: any atom also passes the plain triple or bomb test and would
    // otherwise be reported as that weaker type.
    if (int type = MatchAtom(faces, unit)) return type;
    if (int type = MatchBomb(faces, unit, 4)) return type;
    if (int type = MatchTriple(faces, unit)) return type;
    if (int type = MatchPair(faces, unit)) return type;
    if (int type = MatchSingle(faces, unit)) return type;
    // There is no wildcard matcher for singles, and reaching this line means no plain type fitted
    // the list.
    if (int type = MatchWildBomb(faces, unit, 4)) return type;
    if (int type = MatchWildTriple(faces, unit)) return type;
    return MatchWildPair(faces, unit);
}

// A plain triple or bomb that holds all three copies of one face.
int CCardGameRules::MatchAtom(const int* faces, CardUnit* unit)
{
    int values[CARD_LIST_SIZE] = {};
    // Folding the suits together lets the triple and bomb tests look at values only; the suits
    // matter again in the loop below.
    FoldFaceCounts(faces, values);
    int bombValue = 0;
    if (!IsTriple(values) && !IsBomb(values, &bombValue, 4))
        return 0;
    int rest[CARD_LIST_SIZE];
    std::copy(faces, faces + CARD_LIST_SIZE, rest);
    for (int face = 1; face < FACE_SLOTS; ++face)
    {
        // A face is one suit and value, so a count of DECK_COUNT means all its copies are here.
        // For example, five cards of value 5 with three in suit 1 give face 19 a count of 3;
        // taking it out leaves two cards, which pass as a pair, and the list is an atom.
        if (rest[face] != DECK_COUNT)
            continue;
        rest[face] = 0;
        int restValues[CARD_LIST_SIZE] = {};
        const int left = FoldFaceCounts(rest, restValues);
        int v = 0;
        if (left == 0 || IsSingle(restValues) || IsPair(restValues) || IsTriple(restValues)
            || IsBomb(restValues, &v, 4))
        {
            *unit = CardUnit();
            unit->type = UNIT_ATOM;
            // The rank comes from the whole list's values, not from the remainder left after the
            // full face was taken out.
            unit->rank = GetRankValue(values, UNIT_ATOM);
            return UNIT_ATOM;
        }
    }
    return 0;
}

// The types handled here are built on one value, so the lowest value present identifies the unit;
// any other type ranks 0.
int CCardGameRules::GetRankValue(const int* values, int type)
{
    switch (type)
    {
    case UNIT_SINGLE:
    case UNIT_PAIR:
    case UNIT_TRIPLE:
    case UNIT_BOMB:
    case UNIT_ATOM:
        return GetLowestValue(values);
    default:
        return 0;
    }
}

int CCardGameRules::CountWildcards(const int* faces)
{
    return faces ? Jokers(faces) : 0;
}

int CCardGameRules::RemoveWildcards(int* faces)
{
    if (!faces)
        return 0;
    // The sum is taken before the two joker slots are zeroed, since the caller's table is changed
    // in place and the number could not be recovered afterwards.
    const int removed = Jokers(faces);
    faces[JOKER_FACE_SMALL] = 0;
    faces[JOKER_FACE_BIG] = 0;
    return removed;
}

// The throw layer's wildcard matchers with the jokers as wildcards whatever
// the list holds.
int CCardGameRules::MatchWildPair(const int* faces, CardUnit* unit)
{
    return MatchWild(faces, unit, false, [&](const WildSplit& s) { return TestWildPair(*this, s, unit); });
}

int CCardGameRules::MatchWildTriple(const int* faces, CardUnit* unit)
{
    return MatchWild(faces, unit, false, [&](const WildSplit& s) { return TestWildTriple(*this, s, unit); });
}

int CCardGameRules::MatchWildBomb(const int* faces, CardUnit* unit, int minCards)
{
    return MatchWild(faces, unit, false, [&](const WildSplit& s) { return TestWildBomb(*this, s, unit, minCards); });
}

int CCardGameRules::GetIdenticalTripleSuit(const int* faces)
{
    // Faces are grouped by suit, so scanning from the top finds the highest suit with a full face:
    // with faces 19 and 33 both full, 33 is met first and gives suit 2. Without a full face the
    // result is -1, below every suit.
    for (int face = FACE_SLOTS - 1; face >= 0; --face)
        if (faces[face] == DECK_COUNT)
            return face / VALUES_PER_SUIT;
    return -1;
}

int CCardGameRules::CountIdenticalTriples(const int* faces)
{
    int count = 0;
    for (int face = 0; face < FACE_SLOTS; ++face)
        if (faces[face] == DECK_COUNT)
            ++count;
    return count;
}

int CCardGameRules::CompareAtomsBySuit(const int* facesA, const CardUnit& a, const int* facesB, const CardUnit& b)
{
    // The suit is consulted only when the ranks tie.
    if (int byRank = CompareValues(a.rank, b.rank))
        return byRank;
    return CompareValues(GetIdenticalTripleSuit(facesA), GetIdenticalTripleSuit(facesB));
}

int CCardGameRules::CompareAtomsByCount(const int* facesA, const CardUnit& a, const int* facesB, const CardUnit& b)
{
    // Here the number of full faces outweighs rank, the reverse of the order in
    // CompareAtomsBySuit.
    if (int byCount = CompareValues(CountIdenticalTriples(facesA), CountIdenticalTriples(facesB)))
        return byCount;
    return CompareValues(a.rank, b.rank);
}

int CCardGameRules::CompareUnits(int n, const int* listA, const CardUnit& a, const int* listB, const CardUnit& b)
{
    const bool atomA = a.type == UNIT_ATOM;
    const bool bombA = a.type == UNIT_BOMB;
    switch (b.type)
    {
    case UNIT_SINGLE:
    case UNIT_PAIR:
    case UNIT_TRIPLE:
        if (atomA || bombA)
            return UNIT_BEATS;
        if (a.type != b.type)
            return UNIT_NOT_COMPARABLE;
        // Equal types are not enough; both lists must also hold the same number of cards before
        // rank counts.
        if (CountCards(listA, n) != CountCards(listB, n))
            return UNIT_NOT_COMPARABLE;
        return CompareValues(a.rank, b.rank);
    case UNIT_BOMB:
    {
        if (atomA)
            return UNIT_BEATS;
        if (!bombA)
            return UNIT_LOSES;
        const int cA = CountCards(listA, n);
        const int cB = CountCards(listB, n);
        // Size goes before rank, so a five-card bomb beats a four-card one whatever their values.
        if (cA != cB)
            return cA > cB ? UNIT_BEATS : UNIT_LOSES;
        return CompareValues(a.rank, b.rank);
    }
    case UNIT_ATOM:
    {
        if (!atomA)
            return UNIT_LOSES;
        // The faces are counted again from the lists because the unit keeps only the rank, while
        // both atom orders need to know which faces are full.
        int facesA[CARD_LIST_SIZE];
        int facesB[CARD_LIST_SIZE];
        CountFacesOfList(listA, n, facesA);
        CountFacesOfList(listB, n, facesB);
        return m_atomMode == ATOMS_BY_COUNT ? CompareAtomsByCount(facesA, a, facesB, b)
                                            : CompareAtomsBySuit(facesA, a, facesB, b);
    }
    default:
        return UNIT_NOT_COMPARABLE;
    }
}

// Lists of a hand's length.
int CCardGameRules::CompareSizes(const int* listA, int, const int* listB, int)
{
    if (!listA || !listB)
        return 0;
    const int a = CountCards(listA, HAND_LIST_SIZE);
    // Yields -1 only for a list of at most two cards that is shorter than the other: 2 against 5
    // gives -1, but 3 against 5 gives 0. It never reports the first list as larger.
    return a <= 2 && a < CountCards(listB, HAND_LIST_SIZE) ? -1 : 0;
}
