#include "rules/card_model.h"

int CountCards(const int* list, int n)
{
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (list[i] >= 0)
            ++count;
    return count;
}

// A negative entry other than -1 is returned as it stands.
int GetFirstCard(const int* list, int n)
{
    for (int i = 0; i < n; ++i)
        if (list[i] != NO_CARD)
            return list[i];
    return NO_CARD;
}

int SumInts(const int* values, int n)
{
    int sum = 0;
    for (int i = 0; i < n; ++i)
        sum += values[i];
    return sum;
}

// Ids of the deck are marked in a bit set; other values (rare) are compared
// pairwise among themselves.
int AreCardsDistinct(const int* list, int n)
{
    uint64_t seen[(TOTAL_CARDS + 63) / 64] = {};
    for (int i = 0; i < n; ++i)
    {
        const int card = list[i];
        if (card == NO_CARD)
            continue;
        if (IsValidCardId(card))
        {
            const uint64_t bit = uint64_t(1) << (card % 64);
            if (seen[card / 64] & bit)
                return 0;
            seen[card / 64] |= bit;
            continue;
        }
        for (int j = i + 1; j < n; ++j)
            if (list[j] == card)
                return 0;
    }
    return 1;
}

int CopyCardRecords(std::vector<CardRecord>& destination, const std::vector<CardRecord>& source)
{
    destination.assign(source.begin(), source.end());
    return static_cast<int>(destination.size());
}
