// Single hand slots, changed by the deal and the sort orders.
#include "game/common/card_area_model.h"

bool CCardAreaModel::SetHandSlotCard(int seat, int slot, int card)
{
    if (!ValidSeat(seat) || !ValidSlot(slot) || !IsCardListEntry(card))
        return false;
    m_hand[seat][slot].card = card;
    return true;
}

void CCardAreaModel::SetHandSlotPresent(int seat, int slot, bool present)
{
    if (!ValidSeat(seat) || !ValidSlot(slot))
        return;
    m_hand[seat][slot].present = present;
    if (!present)
        SetSelected(seat, slot, false);
}
