// The card order of a hand: large to small.
#include "game/common/card_area_model.h"

#include <algorithm>

namespace
{
bool ComesBefore(int a, int b)
{
    const int keyA = CardKeyOf(a);
    const int keyB = CardKeyOf(b);
    if (keyA != keyB)
        return keyA > keyB;
    // Copies with the same key and suit compare as equal, so the stable sort leaves them in their
    // order.
    return CardSuitOf(a) > CardSuitOf(b);
}
}  // namespace

// Only card ids move between the present slots; gaps, selection flags and positions stay with
// their slots.
void CCardAreaModel::SortHand(int seat)
{
    if (!ValidSeat(seat))
        return;
    int cards[HAND_LIST_SIZE];
    const int n = GetHandCards(seat, cards);
    std::stable_sort(cards, cards + n, ComesBefore);
    int next = 0;
    for (CardSlot& slot : m_hand[seat])
    {
        if (slot.present)
            slot.card = cards[next++];
    }
}
