/*
 * Turns card ids into face counts and face counts into value counts, then answers simple questions
 * about the latter. CountCardFaces looks each id up in a constant table, FoldFaceCounts merges the
 * suits, and the other functions scan the first valueSlots slots. Both counting steps add to the
 * caller's array, so a fresh count needs a zeroed one.
 */
#include "rules/throw_values.h"

#include <algorithm>

int FoldFaceCounts(const ThrowRules& rules, const int* faces, int* values)
{
    // Suit by suit, so that the inner loop has no division and no branch.
    int cards = 0;
    for (int base = 0; base < rules.faceSlots; base += VALUES_PER_SUIT)
    {
        // Joker faces are offset by 14, so their values 1 and 2 land in slots 15 and 16, clear of
        // the plain values.
        const int slotBase = base < JOKER_SUIT * VALUES_PER_SUIT ? 0 : VALUES_PER_SUIT;
        // The last block may be cut short: with 64 face slots, base 56 stops at value 7, which is
        // face 63.
        const int top = std::min(VALUES_PER_SUIT - 1, rules.faceSlots - base - 1);
        for (int value = 1; value <= top; ++value)
        {
            values[slotBase + value] += faces[base + value];
            cards += faces[base + value];
        }
    }
    return cards;
}

namespace {

// The face of every card id, built at compile time.
struct FaceTable
{
    constexpr FaceTable() : faceOf()
    {
        // Each 39 consecutive plain ids form one suit and go through the 13 values three times;
        // among the jokers, even ids are small and odd ids big.
        for (int card = 0; card < TOTAL_CARDS; ++card)
            faceOf[card] = card < FIRST_JOKER ? (card / 39) * VALUES_PER_SUIT + card % 13 + 1
                                              : JOKER_SUIT * VALUES_PER_SUIT + (card & 1) + 1;
    }
    int faceOf[TOTAL_CARDS];
};

constexpr FaceTable FACES;

}

int CountCardFaces(const int* list, int n, int* faces)
{
    int cards = 0;
    for (int i = 0; i < n; ++i)
    {
        // Negative entries wrap to large unsigned values and are skipped too.
        const unsigned card = static_cast<unsigned>(list[i]);
        if (card >= static_cast<unsigned>(TOTAL_CARDS))
            continue;
        ++faces[FACES.faceOf[card]];
        ++cards;
    }
    return cards;
}

int SumValueCounts(const ThrowRules& rules, const int* values)
{
    int cards = 0;
    for (int slot = 0; slot < rules.valueSlots; ++slot)
        cards += values[slot];
    return cards;
}

int GetLowestValue(const ThrowRules& rules, const int* values)
{
    for (int slot = 0; slot < rules.valueSlots; ++slot)
        if (values[slot] != 0)
            return slot;
    return 0;
}

int GetHighestValue(const ThrowRules& rules, const int* values)
{
    for (int slot = rules.valueSlots - 1; slot >= 0; --slot)
        if (values[slot] != 0)
            return slot;
    return 0;
}

int GetHighestValueWithCount(const ThrowRules& rules, const int* values, int k)
{
    for (int slot = rules.valueSlots - 1; slot >= 0; --slot)
        if (values[slot] == k)
            return slot;
    return 0;
}

int GetLowestValueWithCount(const ThrowRules& rules, const int* values, int k)
{
    for (int slot = 0; slot < rules.valueSlots; ++slot)
        if (values[slot] == k)
            return slot;
    return 0;
}

int GetLowestValueCount(const ThrowRules& rules, const int* values)
{
    // Empty counts give slot 0 as the lowest value, so the answer is the 0 held there.
    return values[GetLowestValue(rules, values)];
}

int GetGroupSize(const ThrowRules& rules, const int* values)
{
    for (int slot = 0; slot < rules.valueSlots; ++slot)
        if (values[slot] > 1)
            return values[slot];
    return 4;
}
