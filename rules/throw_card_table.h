// The throw layer of the rules engine: the last throw, the order in which
// chairs run out of cards, the turn through the chairs that still hold
// cards, the points of a trick, and the card-type analysis, comparison and
// wildcard matching as virtual operations a game may replace one by one.
#pragma once

#include "rules/card_table.h"
#include "rules/throw_rules.h"
#include "rules/wild_steps.h"

// The throw layer's part of TableSnapshot.
constexpr int SNAPSHOT_THROW_SIZE = 6080;
constexpr int SNAP_LAST_THROWER = 5764;
constexpr int SNAP_LAST_THROW_VALUE = 5768;
constexpr int SNAP_LAST_THROW_CARDS = 5772;
constexpr int SNAP_FINISH_ORDER = 6028;
constexpr int SNAP_FINISH_COUNT = 6060;
static_assert(SNAP_LAST_THROW_CARDS + 4 * CARD_LIST_SIZE == SNAP_FINISH_ORDER, "snapshot layout");
static_assert(SNAP_FINISH_ORDER + 4 * MAX_CHAIRS == SNAP_FINISH_COUNT, "snapshot layout");
static_assert(SNAP_FINISH_COUNT + 4 <= SNAPSHOT_THROW_SIZE, "snapshot layout");

// The throw request: an action record (acting chair at +12), the card type
// at +80, the card count at +100 and the card ids from +104.
constexpr int THROW_CHAIR = 12;
constexpr int THROW_TYPE = 80;
constexpr int THROW_COUNT = 100;
constexpr int THROW_CARDS = 104;
constexpr int THROW_RECORD_FULL_SIZE = THROW_CARDS + 4 * CARD_LIST_SIZE;

// The throw layer's part of the result record: the first chair out.
constexpr int RESULT_THROW_SIZE = 604;
constexpr int RESULT_FIRST_FINISHER = 580;

class CThrowCardTable : public CCardTable
{
public:
    explicit CThrowCardTable(const TableParams& params = TableParams());
    ~CThrowCardTable() override;

    void Reset(int full) override;
    int GetTableSnapshotSize() override;
    int FillTableSnapshot(uint8_t* out, int size, int viewer, int watcherFlag) override;
    int SetPlaying() override;
    int ResetPlayStatus() override;
    int MakeDefaultThrow(uint8_t* request, int size) override;
    int AdvanceToChairWithCards() override;
    int IsFaceRun(const int* faces, int length, int width) override;
    int SetThrowingStatus() override;
    int RecordThrow(int chair, const int* cards, int value) override;
    int ClearThrow() override;
    int OnChairDone(int chair) override;
    int ValidateThrow(const uint8_t* request, int size, const int* cards, int type, int* out) override;
    int GetGameResultSize() override;
    int FillGameResult(uint8_t* result, int size, int viewer) override;
    int FinishTrick() override;

    virtual int NextThrower(int* trickOver);
    virtual int ClearFollowingStatus();
    virtual int CollectPointsInPlay();
    virtual int ReservedThrowHook();
    virtual int ResetThrowState();
    virtual int IsThrowTimedOut();
    virtual int FoldFaceCounts(const int* faces, int* values);
    virtual int GetHighestCard(const int* list, int n);
    virtual int IsTopCard(int card, const int* list, int n);
    virtual int CompareValues(int a, int b);
    virtual int CompareCards(int a, int b);
    virtual int CompareUnits(int n, const int* listA, const CardUnit& a, const int* listB, const CardUnit& b);
    virtual int CompareSizes(const int* listA, int, const int* listB, int);
    virtual int SetWildcards(const int* faces, int count);
    virtual int HasExactGroups(const int* values, int groups, int size);
    virtual int IsRun(const int* values, int length, int width, int* low);
    virtual int IsRunAllowed(const int* values, int length, int width, int start);
    virtual int FindRun(const int* values, int length, int key, int start);
    virtual int IsSingle(const int* values);
    virtual int IsPair(const int* values);
    virtual int IsTriple(const int* values);
    virtual int IsStraight(const int* values, int minValues);
    virtual int IsPairStraight(const int* values, int minValues);
    virtual int IsTripleStraight(const int* values, int minValues);
    virtual int IsBomb(const int* values, int* value, int minCards);
    virtual int GetGroupSize(const int* values);
    virtual int IsBombRun(const int* values, int minValues, int width);
    virtual int GetLowestValueCount(const int* values);
    virtual int IsAllJokers(const int* values);
    virtual int IsThreeWithTwo(const int* values);
    virtual int IsTriplesWithPairs(const int* values, int minValues);
    virtual int MatchSingle(const int* faces, CardUnit* unit);
    virtual int MatchPair(const int* faces, CardUnit* unit);
    virtual int MatchTriple(const int* faces, CardUnit* unit);
    virtual int MatchStraight(const int* faces, CardUnit* unit, int minValues);
    virtual int MatchPairStraight(const int* faces, CardUnit* unit, int minValues);
    virtual int MatchTripleStraight(const int* faces, CardUnit* unit, int minValues);
    virtual int MatchBomb(const int* faces, CardUnit* unit, int minCards);
    virtual int MatchBombRun(const int* faces, CardUnit* unit, int minValues, int width);
    virtual int MatchAllJokers(const int* faces, CardUnit* unit);
    virtual int MatchThreeWithTwo(const int* faces, CardUnit* unit);
    virtual int MatchTriplesWithPairs(const int* faces, CardUnit* unit, int minValues);
    virtual int AnalyseCard(int card);
    virtual int AnalyseCards(int n, const int* list, CardUnit* unit);
    virtual int GetLowestValueOfFaces(const int* faces);
    virtual int GetLowestValue(const int* values);
    virtual int GetHighestValue(const int* values);
    virtual int GetHighestValueWithCount(const int* values, int k);
    virtual int GetLowestValueWithCount(const int* values, int k);
    virtual int GetRankValue(const int* values, int type);
    virtual int GetRunRank(const int* values, int width);
    virtual int IsWildcard(int face);
    virtual int CountWildcards(const int* faces);
    virtual int RemoveWildcards(int* faces);
    virtual int ListMissingValues(const int* values, int width, int* missing);
    virtual int MatchWildPair(const int* faces, CardUnit* unit);
    virtual int MatchWildTriple(const int* faces, CardUnit* unit);
    virtual int MatchWildBomb(const int* faces, CardUnit* unit, int minCards);
    virtual int MatchWildThreeWithTwo(const int* faces, CardUnit* unit);
    virtual int MatchWildStraight(const int* faces, CardUnit* unit, int minValues);
    virtual int MatchWildPairStraight(const int* faces, CardUnit* unit, int minValues);
    virtual int MatchWildTripleStraight(const int* faces, CardUnit* unit, int minValues);
    virtual int TryWildcards(int wildcards, int width, int* values, const int* missing, int length, int* rank);
    virtual int TryOneWildcard(int width, int* values, const int* missing, int length, int* rank);
    virtual int TryTwoWildcards(int width, int* values, const int* missing, int length, int* rank);
    virtual int TryThreeWildcards(int width, int* values, const int* missing, int length, int* rank);
    virtual int TryFourWildcards(int width, int* values, const int* missing, int length, int* rank);
    virtual int IsRunOfWidth(int width, const int* values, int* rank);

    int GetLastThrower() const { return m_lastThrower; }
    int GetLastThrowValue() const { return m_lastThrowValue; }
    const int* GetLastThrowCards() const { return m_lastThrowCards; }
    int GetFinishCount() const { return m_finishCount; }
    int GetFinisher(int i) const { return i >= 0 && i < m_finishCount ? m_finishOrder[i] : NO_CHAIR; }
    const ThrowRules& GetThrowRules() const { return m_throwRules; }

protected:
    void ResetThrowFields();
    // The points in play to the last thrower's points won; answers them.
    int CreditPointsInPlay();
    // Splits a selection into its wildcards and natural cards through this
    // table's wildcard operations; with requireList, a table without a
    // wildcard list finds none.
    bool SplitSelection(const int* faces, WildSplit* split, bool requireList = true);
    // Splits the selection and, when it holds wildcards, applies the test.
    template <class Test>
    int MatchWild(const int* faces, CardUnit* unit, bool requireList, Test test)
    {
        WildSplit split;
        if (!faces || !unit || !SplitSelection(faces, &split, requireList))
            return 0;
        return test(split);
    }
    // Folds the faces and, when the recogniser answers a type, fills the unit.
    template <class Recogniser>
    int MatchFolded(const int* faces, CardUnit* unit, Recogniser recognise)
    {
        int values[CARD_LIST_SIZE] = {};
        FoldFaceCounts(faces, values);
        const int type = recognise(values);
        if (type == 0)
            return 0;
        unit->type = type;
        unit->rank = GetRankValue(values, type);
        return type;
    }

    ThrowRules m_throwRules;     // options, deck shape and the wildcard list
    int m_lastThrower;
    int m_lastThrowValue;
    int32_t m_lastThrowCards[CARD_LIST_SIZE];
    int32_t m_finishOrder[MAX_CHAIRS];
    int m_finishCount;
};
