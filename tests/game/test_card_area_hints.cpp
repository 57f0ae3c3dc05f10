/*
 * Tests the search for cards that beat the last throw and the one that picks an automatic lead.
 * Each search is handed a check that takes no cards, so a check that judges a candidate has to
 * read it from the model's current state. Small fixed hands pin down single choices, then 400
 * random hands are compared with a brute-force search over subsets that uses its own rules object.
 */
#include <gtest/gtest.h>

#include "tests/game/card_area_test_cards.h"

#include "rules/card_game_rules.h"

#include <algorithm>
#include <random>

namespace
{
// The table view's throw check while following.
CCardAreaModel::ThrowCheck Following(const CCardAreaModel& model)
{
    // The closure keeps a reference to the model, so the model must outlive it, and the check sees
    // changes made after it was created.
    return [&model] { return model.IsValidThrow(SEAT_BOTTOM, false); };
}

std::vector<int> Sorted(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<int> Hinted(const int* out)
{
    std::vector<int> v;
    for (int i = 0; i < HAND_LIST_SIZE && out[i] != NO_CARD; ++i)
        v.push_back(out[i]);
    return v;
}

// The oracle: every subset of the hand, judged by its own rules object.
class CBeatOracle
{
public:
    CBeatOracle(const std::vector<int>& last, int roomOptions)
    {
        // The unused rest of the list has to be cleared, since AnalyseCards is given the full
        // CARD_LIST_SIZE and not the group's length.
        ClearCardList(m_last, CARD_LIST_SIZE);
        std::copy(last.begin(), last.end(), m_last);
        m_rules.AnalyseCards(CARD_LIST_SIZE, m_last, &m_lastUnit);
        m_rules.SetAtomMode(roomOptions & ROOM_OPTION_ATOMS_BY_COUNT ? ATOMS_BY_COUNT : ATOMS_BY_SUIT);
    }

    int LastType() const { return m_lastUnit.type; }

    bool Beats(const std::vector<int>& group)
    {
        int cards[CARD_LIST_SIZE];
        ClearCardList(cards, CARD_LIST_SIZE);
        std::copy(group.begin(), group.end(), cards);
        CardUnit unit;
        if (group.empty() || m_rules.AnalyseCards(CARD_LIST_SIZE, cards, &unit) == 0)
            return false;
        return m_rules.CompareUnits(CARD_LIST_SIZE, cards, unit, m_last, m_lastUnit) > 0;
    }

private:
    CCardGameRules m_rules;
    int m_last[CARD_LIST_SIZE];
    CardUnit m_lastUnit;
};

int CountKey(const std::vector<int>& hand, int key)
{
    return static_cast<int>(std::count_if(hand.begin(), hand.end(), [key](int c) { return CardKeyOf(c) == key; }));
}

// The groups a hint may offer: one key only, never a broken triple for a
// single, a pair or triple taken from the left of the hand, or a whole key
// of three or more.
bool IsHintShape(const std::vector<int>& hand, const std::vector<int>& group, int lastType)
{
    // The group must not be empty, as its first card sets the key. With hand 9 9 9 4, a single 9
    // is refused because three are held, a pair of nines passes after a pair, and all three pass
    // whatever the last type is.
    const int key = CardKeyOf(group[0]);
    for (int card : group)
    {
        if (CardKeyOf(card) != key)
            return false;
    }
    const int size = static_cast<int>(group.size());
    const int held = CountKey(hand, key);
    const int cards = static_cast<int>(hand.size());
    if (size == held && held >= 3 && cards > 2)
        return true;
    if (lastType == UNIT_SINGLE)
        return size == 1 && held <= 2;
    if (lastType == UNIT_PAIR)
        return size == 2 && cards > 1;
    if (lastType != UNIT_TRIPLE || size != 3 || cards <= 2)
        return false;
    // The first three of the key in hand order.
    std::vector<int> first;
    for (int card : hand)
    {
        if (CardKeyOf(card) == key && first.size() < 3)
            first.push_back(card);
    }
    // Both sides are sorted, so the group may list its cards in any order but must be the three
    // leftmost of that key.
    return Sorted(first) == Sorted(group);
}

std::vector<int> RandomGroup(std::mt19937& random, const std::vector<int>& pool)
{
    std::vector<int> group;
    const int size = std::uniform_int_distribution<int>(1, 5)(random);
    // Drawing the key through a random card needs a pool that is not empty and favours keys with
    // more cards left. The group is smaller than size when the key runs out.
    const int key = CardKeyOf(pool[random() % pool.size()]);
    for (int card : pool)
    {
        if (CardKeyOf(card) == key && static_cast<int>(group.size()) < size)
            group.push_back(card);
    }
    return group;
}
}  // namespace

TEST(CardAreaHints, SinglesKeepTriplesAndPairsMayBreakThem)
{
    CCardAreaModel model;
    const std::vector<int> hand = {Card(0, 9), Card(1, 9), Card(2, 9), Card(0, VALUE_FOUR)};
    ASSERT_TRUE(SetOwnHand(model, hand));
    const int single[] = {Card(3, 3)};
    ASSERT_TRUE(model.SetLastThrow(SEAT_LEFT, single, 1, UNIT_SINGLE));
    int out[HAND_LIST_SIZE];
    // The four is too low, and the nines are kept together.
    EXPECT_FALSE(model.FindBeatingSingle(out, Following(model)));
    // A search that fails must leave nothing selected, whatever it tried.
    EXPECT_TRUE(Selected(model).empty());
    EXPECT_FALSE(model.HintBeatingGroup(out, Following(model)));

    const int pair[] = {Card(3, 3), Card(2, 3)};
    ASSERT_TRUE(model.SetLastThrow(SEAT_LEFT, pair, 2, UNIT_PAIR));
    // A pair may split the three nines: the two leftmost are taken and the third stays behind.
    ASSERT_TRUE(model.HintBeatingGroup(out, Following(model)));
    EXPECT_EQ(Hinted(out), (std::vector<int>{Card(0, 9), Card(1, 9)}));
    EXPECT_EQ(Selected(model), Hinted(out));
}

TEST(CardAreaHints, SinglesAreTriedFromTheRightEnd)
{
    CCardAreaModel model;
    ASSERT_TRUE(SetOwnHand(model, {Card(0, 13), Card(0, 8), Card(1, 6)}));
    const int single[] = {Card(3, 3)};
    ASSERT_TRUE(model.SetLastThrow(SEAT_LEFT, single, 1, UNIT_SINGLE));
    int out[HAND_LIST_SIZE];
    ASSERT_TRUE(model.HintBeatingGroup(out, Following(model)));
    EXPECT_EQ(Hinted(out), std::vector<int>{Card(1, 6)});
}

TEST(CardAreaHints, AutomaticLeadTakesTheLowestSmallGroup)
{
    CCardAreaModel model;
    ASSERT_TRUE(SetOwnHand(model, {Card(0, 2), Card(1, 2), Card(2, 2), Card(3, 2), Card(0, 7), Card(2, 7), 157}));
    int out[HAND_LIST_SIZE];
    ASSERT_TRUE(model.AutoSelectLead(out, [&model] { return model.IsValidThrow(SEAT_BOTTOM, true); }));
    EXPECT_EQ(Sorted(Hinted(out)), Sorted({Card(0, 7), Card(2, 7)}));
    // With a check that refuses everything, the sevens selected by the previous call must be gone
    // too.
    EXPECT_FALSE(model.AutoSelectLead(out, [] { return false; }));
    EXPECT_TRUE(Selected(model).empty());
    CCardAreaModel empty;
    EXPECT_FALSE(empty.AutoSelectLead(out, [] { return true; }));
}

TEST(CardAreaHints, FinderAgreesWithASearchOverAllSubsets)
{
    std::mt19937 random(20261219);
    int found = 0;
    for (int round = 0; round < 400; ++round)
    {
        // Few values, so that groups and identical cards are common.
        std::vector<int> pool;
        for (int suit = 0; suit < 4; ++suit)
            for (int deck = 0; deck < DECK_COUNT; ++deck)
                for (int value : {VALUE_SIX, VALUE_NINE, VALUE_TWO})
                    pool.push_back(Card(suit, value, deck));
        for (int joker = FIRST_JOKER; joker < TOTAL_CARDS; ++joker)
            pool.push_back(joker);
        std::shuffle(pool.begin(), pool.end(), random);
        const int size = std::uniform_int_distribution<int>(1, 10)(random);
        std::vector<int> hand(pool.begin(), pool.begin() + size);
        pool.erase(pool.begin(), pool.begin() + size);
        const int roomOptions = random() % 2 ? ROOM_OPTION_ATOMS_BY_COUNT : 0;

        std::vector<int> last;
        // A drawn group may not form a unit, which shows as type 0; another is drawn until the
        // last throw can be analysed.
        do
            last = RandomGroup(random, pool);
        while (CBeatOracle(last, roomOptions).LastType() == 0);
        CBeatOracle oracle(last, roomOptions);

        bool expected = false;
        // Each mask is one subset, at most 1023 for ten cards: mask 5 takes hand[0] and hand[2].
        // Starting at 1 keeps the empty group away from IsHintShape.
        for (unsigned mask = 1; mask < (1u << size) && !expected; ++mask)
        {
            std::vector<int> group;
            for (int i = 0; i < size; ++i)
            {
                if (mask & (1u << i))
                    group.push_back(hand[i]);
            }
            expected = IsHintShape(hand, group, oracle.LastType()) && oracle.Beats(group);
        }

        CCardAreaModel model;
        // The model gets the oracle's room options, otherwise the two could compare groups under
        // different atom modes.
        model.SetRoomOptions(roomOptions);
        ASSERT_TRUE(SetOwnHand(model, hand));
        ASSERT_TRUE(model.SetLastThrow(SEAT_LEFT, last.data(), static_cast<int>(last.size()), oracle.LastType()));
        int out[HAND_LIST_SIZE];
        const bool hinted = model.HintBeatingGroup(out, Following(model));
        ASSERT_EQ(hinted, expected) << "round " << round;
        if (!hinted)
        {
            EXPECT_TRUE(Selected(model).empty());
            continue;
        }
        ++found;
        // The finder may choose another group than the one the subset search stopped at, so the
        // hint is judged on its own: held in the hand, beating the last throw and of an allowed
        // shape.
        const std::vector<int> group = Hinted(out);
        EXPECT_EQ(Sorted(group), Sorted(Selected(model)));
        for (int card : group)
            EXPECT_NE(std::find(hand.begin(), hand.end(), card), hand.end());
        EXPECT_TRUE(oracle.Beats(group)) << "round " << round;
        EXPECT_TRUE(IsHintShape(hand, group, oracle.LastType())) << "round " << round;
    }
    // The hands must exercise both answers.
    EXPECT_GT(found, 40);
    EXPECT_LT(found, 360);
}
