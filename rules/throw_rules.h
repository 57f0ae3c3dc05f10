// What the card-type analysis needs to know of its table: the option bits,
// the deck shape, the minimum-run table and the wildcard faces. The throw
// layer keeps one; short-lived analyses can build one from the parameters.
#pragma once

#include "rules/card_model.h"

#include <cstdint>

constexpr int MAX_WILDCARDS = CARD_LIST_SIZE;

struct ThrowRules
{
    explicit ThrowRules(const TableParams& params = TableParams());

    int options;
    int decks;
    int faceSlots;       // scanned entries of a face-count array, at most 64
    int valuesPerSuit;   // the wildcard rank and the face factor
    int valueSlots;      // scanned entries of a value-count array, at most 64
    int32_t minRun[MIN_RUN_TABLE_SIZE];
    int32_t wildcards[MAX_WILDCARDS];   // face indexes
    int wildcardCount;

    // Counts outside 0..64 are refused with 0 and leave the list as it was.
    int SetWildcards(const int32_t* faces, int count);
    void ClearWildcards();
    int IsWildcard(int face) const;
    // The rank rule asks the wildcard list about the value itself: a value
    // ranks as a wildcard when its number is on the list.
    int IsWildcardValue(int value) const;
};
