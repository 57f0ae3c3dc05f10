#include "rules/card_model.h"

int ClearCardList(int* list, int n)
{
    for (int i = 0; i < n; ++i)
        list[i] = NO_CARD;
    return n;
}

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

int AreCardsDistinct(const int* list, int n)
{
    for (int i = 0; i < n; ++i)
    {
        if (list[i] == NO_CARD)
            continue;
        for (int j = i + 1; j < n; ++j)
            if (list[j] == list[i])
                return 0;
    }
    return 1;
}

int CopyCardRecords(std::vector<CardRecord>& destination, const std::vector<CardRecord>& source)
{
    destination.assign(source.begin(), source.end());
    return static_cast<int>(destination.size());
}
