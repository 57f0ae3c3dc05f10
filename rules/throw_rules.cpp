/*
 * Holds the table settings for the analysis: the constructor bounds the slot counts and copies the
 * minimum-run table, and the wildcard list can then be replaced, cleared or searched.
 */
#include "rules/throw_rules.h"

#include <algorithm>

namespace {

int Bounded(int n, int limit)
{
    return std::clamp(n, 0, limit);
}

}

ThrowRules::ThrowRules(const TableParams& params)
    : options(params.options),
      decks(params.decks),
      faceSlots(Bounded(params.faceSlots, CARD_LIST_SIZE)),
      valuesPerSuit(params.valuesPerSuit),
      valueSlots(Bounded(params.valueSlots, CARD_LIST_SIZE)),
      wildcardCount(0)
{
    // A supplied table must have MIN_RUN_TABLE_SIZE entries; it is copied, so it need not outlive
    // the call.
    const int32_t* table = params.minRunTable ? params.minRunTable : DEFAULT_MIN_RUN;
    std::copy(table, table + MIN_RUN_TABLE_SIZE, minRun);
    ClearWildcards();
}

int ThrowRules::SetWildcards(const int32_t* faces, int count)
{
    if (count < 0 || count > MAX_WILDCARDS || (count > 0 && !faces))
        return 0;
    // faces must not point into this object's own list, which is zeroed before the copy.
    ClearWildcards();
    std::copy(faces, faces + count, wildcards);
    wildcardCount = count;
    return 1;
}

void ThrowRules::ClearWildcards()
{
    std::fill(wildcards, wildcards + MAX_WILDCARDS, 0);
    wildcardCount = 0;
}

int ThrowRules::IsWildcard(int face) const
{
    for (int i = 0; i < wildcardCount; ++i)
        if (wildcards[i] == face)
            return 1;
    return 0;
}

int ThrowRules::IsWildcardValue(int value) const
{
    return IsWildcard(value);
}
