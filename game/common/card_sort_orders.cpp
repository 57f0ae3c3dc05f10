// The own hand's sort orders and the display order of a thrown group.
#include "game/common/card_sort_orders.h"

#include "game/common/card_area_model.h"
#include "rules/card_game_rules.h"

#include <algorithm>
#include <vector>

namespace
{
// Highest group size SortHandByCount handles; its bucket array has this many entries plus one so
// that a count can be used directly as the index.
constexpr int MAX_SORTED_COUNT = 8;

// The present slots' cards, in slot order.
std::vector<int> PresentCards(const CCardAreaModel& area, int seat)
{
    int cards[HAND_LIST_SIZE];
    const int n = area.GetHandCards(seat, cards);
    return std::vector<int>(cards, cards + n);
}

// Writes cards into the present slots in slot order and selects the cards
// that were selected before.
void PutBack(CCardAreaModel& area, int seat, const std::vector<int>& cards, const std::vector<int>& selected)
{
    size_t next = 0;
    // Empty places are skipped, so the sorted cards fill the same slots the hand occupied before
    // and its gaps stay where they were.
    for (int slot = 0; slot < HAND_LIST_SIZE && next < cards.size(); ++slot)
    {
        const CardSlot* s = area.GetHandSlot(seat, slot);
        if (!s->present)
            continue;
        area.SetHandSlotCard(seat, slot, cards[next++]);
    }
    // The selection is restored in a second pass because it is looked up by card, and the cards
    // are in their final slots only after the first loop. SetSelected also gets false, which
    // clears slots whose new card was not selected.
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
    {
        const CardSlot* s = area.GetHandSlot(seat, slot);
        const bool on = s->present && std::find(selected.begin(), selected.end(), s->card) != selected.end();
        area.SetSelected(seat, slot, on);
    }
}

std::vector<int> SelectedCards(const CCardAreaModel& area, int seat)
{
    int cards[HAND_LIST_SIZE];
    const int n = area.GetSelectedCards(seat, cards);
    return std::vector<int>(cards, cards + n);
}

void SortLargeToSmall(std::vector<int>& cards)
{
    std::stable_sort(cards.begin(), cards.end(), CardComesBefore);
}
}  // namespace

bool CardComesBefore(int a, int b)
{
    // An invalid entry never comes before anything and two invalid ones compare equal, which keeps
    // this a valid ordering for std::stable_sort.
    if (!IsValidCardId(a) || !IsValidCardId(b))
        return IsValidCardId(a) && !IsValidCardId(b);
    const int keyA = CardKeyOf(a);
    const int keyB = CardKeyOf(b);
    if (keyA != keyB)
        return keyA > keyB;
    return CardSuitOf(a) > CardSuitOf(b);
}

void SortCardList(int* list, int n)
{
    if (list && n > 0)
        std::stable_sort(list, list + n, CardComesBefore);
}

void SortHandDescending(CCardAreaModel& area, int seat)
{
    if (!CCardAreaModel::ValidSeat(seat))
        return;
    // The selection has to be read before PutBack overwrites the slots, since it is remembered as
    // cards and not as slot numbers.
    const std::vector<int> selected = SelectedCards(area, seat);
    std::vector<int> cards = PresentCards(area, seat);
    SortLargeToSmall(cards);
    PutBack(area, seat, cards, selected);
}

void SortHandAscending(CCardAreaModel& area, int seat)
{
    if (!CCardAreaModel::ValidSeat(seat))
        return;
    const std::vector<int> selected = SelectedCards(area, seat);
    std::vector<int> cards = PresentCards(area, seat);
    SortLargeToSmall(cards);
    // Reversing the finished order also turns the suits round, so equal values run by suit
    // ascending here.
    std::reverse(cards.begin(), cards.end());
    PutBack(area, seat, cards, selected);
}

void SortHandByCount(CCardAreaModel& area, int seat)
{
    if (!CCardAreaModel::ValidSeat(seat))
        return;
    const std::vector<int> selected = SelectedCards(area, seat);
    const std::vector<int> cards = PresentCards(area, seat);
    // Bucket i collects the cards whose value occurs i times in the hand. With 5 5 5 9 9 3 3,
    // bucket 3 gets the fives and bucket 2 gets 9 9 3 3, so the result is 5 5 5 9 9 3 3.
    std::vector<int> groups[MAX_SORTED_COUNT + 1];
    for (int card : cards)
    {
        const int count = area.CountSameValue(seat, card);
        // This return comes before any slot is written, so giving up leaves both cards and
        // selection untouched.
        if (count > MAX_SORTED_COUNT)
            return;
        groups[count].push_back(card);
    }
    std::vector<int> sorted;
    for (int count = MAX_SORTED_COUNT; count >= 1; --count)
    {
        SortLargeToSmall(groups[count]);
        sorted.insert(sorted.end(), groups[count].begin(), groups[count].end());
    }
    PutBack(area, seat, sorted, selected);
}

// True means only that the flag was known; the hand may still be unchanged, for instance when the
// seat is invalid.
bool SortHandByFlag(CCardAreaModel& area, int seat, int sortFlag)
{
    switch (sortFlag)
    {
    case SORT_DESCENDING: SortHandDescending(area, seat); return true;
    case SORT_ASCENDING: SortHandAscending(area, seat); return true;
    case SORT_BY_COUNT: SortHandByCount(area, seat); return true;
    default: return false;
    }
}

void ArrangeThrownGroup(int* list, int n)
{
    if (!list || n <= 0 || !IsCardListSound(list, n))
        return;
    int cards[CARD_LIST_SIZE];
    // The analysis below is given the full CARD_LIST_SIZE, so the cards are packed to the front
    // and the unused rest must hold empty entries.
    ClearCardList(cards, CARD_LIST_SIZE);
    int count = 0;
    for (int i = 0; i < n && count < CARD_LIST_SIZE; ++i)
    {
        if (list[i] != NO_CARD)
            cards[count++] = list[i];
    }
    CCardGameRules rules;
    CardUnit unit;
    const int type = rules.AnalyseCards(CARD_LIST_SIZE, cards, &unit);
    if (type == UNIT_ATOM)
    {
        int faces[CARD_LIST_SIZE] = {};
        int values[CARD_LIST_SIZE] = {};
        rules.CountFaces(cards, CARD_LIST_SIZE, faces);
        rules.FoldFaceCounts(faces, values);
        // An atom of more than three cards is shown as it was selected.
        if (*std::max_element(values, values + CARD_LIST_SIZE) > 3)
            return;
    }
    else if (type != UNIT_PAIR && type != UNIT_TRIPLE && type != UNIT_BOMB)
    {
        return;
    }
    // Only the span from the first to the last card is sorted, so empty entries outside it keep
    // their places. The list - 5 - 9 - becomes - 9 5 - -, where a dash is an empty entry. With no
    // card at all, first ends at n and the length is 0, which SortCardList ignores.
    int first = 0;
    while (first < n && list[first] == NO_CARD)
        ++first;
    int last = n - 1;
    while (last > first && list[last] == NO_CARD)
        --last;
    SortCardList(list + first, last - first + 1);
}
