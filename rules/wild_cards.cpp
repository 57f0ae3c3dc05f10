/*
 * Sums or clears the counts on wildcard faces, asking IsWildcard about each face index below
 * faceSlots; counts from that bound on are left alone.
 */
#include "rules/wild_cards.h"

int CountWildcards(const ThrowRules& rules, const int* faces)
{
    int cards = 0;
    for (int face = 0; face < rules.faceSlots; ++face)
        if (rules.IsWildcard(face))
            cards += faces[face];
    return cards;
}

int RemoveWildcards(const ThrowRules& rules, int* faces)
{
    int cards = 0;
    for (int face = 0; face < rules.faceSlots; ++face)
    {
        if (!rules.IsWildcard(face))
            continue;
        cards += faces[face];
        faces[face] = 0;
    }
    return cards;
}
