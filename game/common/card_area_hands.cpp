// Hands and played cards of the four seats.
#include "game/common/card_area_model.h"

// Gatekeeper for lists from callers: a null list passes only with n 0, and n never exceeds
// CARD_LIST_SIZE, which GetRemainingCards relies on for its array.
bool IsCardListSound(const int* list, int n)
{
    if (n < 0 || n > CARD_LIST_SIZE || (n > 0 && !list))
        return false;
    for (int i = 0; i < n; ++i)
    {
        if (!IsCardListEntry(list[i]))
            return false;
    }
    return true;
}

namespace
{
// Counts real ids, so gaps in a list do not take up room in the fit checks.
int CountIds(const int* list, int n)
{
    int count = 0;
    for (int i = 0; i < n; ++i)
        count += list[i] != NO_CARD;
    return count;
}

// Puts the ids of a list into consecutive slots from start on, each made
// present; the caller has checked that they fit.
void PlaceIds(CardSlot* row, int start, const int* list, int n)
{
    int slot = start;
    for (int i = 0; i < n; ++i)
    {
        // Gaps close up: 5, NO_CARD, 9 placed from slot 10 fill slots 10 and 11.
        if (list[i] == NO_CARD)
            continue;
        row[slot].card = list[i];
        row[slot].present = 1;
        ++slot;
    }
}

// Packs the ids of present slots to the front of out, in slot order. wantSelected is 1 or 0 to
// filter by selection, and negative to take both. A null out only counts; otherwise out needs room
// for HAND_LIST_SIZE entries, as the unused tail is cleared.
int CollectSlots(const CardSlot* row, int* out, int wantSelected)
{
    int count = 0;
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
    {
        if (!row[slot].present)
            continue;
        if (wantSelected >= 0 && row[slot].selected != wantSelected)
            continue;
        if (out)
            out[count] = row[slot].card;
        ++count;
    }
    if (out)
        ClearCardList(out + count, HAND_LIST_SIZE - count);
    return count;
}
}  // namespace

CCardAreaModel::CCardAreaModel()
{
    ClearCardList(m_lastThrow, HAND_LIST_SIZE);
    // Also sets the card steps that GetHandLength reads.
    ResetHandLayout();
    ResetPlayedLayout();
}

// Deals a hand. count only decides where the row starts; the ids come from the list. All checks
// run before the first change, so a refused call leaves the old hand intact.
bool CCardAreaModel::SetHandCards(int seat, int count, const int* list, int n)
{
    if (!ValidSeat(seat) || count < 0 || count > HAND_LIST_SIZE || !IsCardListSound(list, n))
        return false;
    // Centres the row: a count of HAND_LIST_SIZE - 10 starts at slot 5.
    const int start = (HAND_LIST_SIZE - count) / 2;
    // The list may hold more ids than count says, so the end is checked against the real number.
    if (start + CountIds(list, n) > HAND_LIST_SIZE)
        return false;
    // PlaceIds only sets slots present, so leftovers of the former hand must be cleared first.
    SetAllSelected(seat, false);
    SetAllPresent(seat, false);
    PlaceIds(m_hand[seat], start, list, n);
    return true;
}

// Exchanges the ids under an existing hand, for instance hidden cards for known ones, while
// presence, selection and positions stay.
bool CCardAreaModel::ReplaceHandCards(int seat, const int* list, int n)
{
    if (!ValidSeat(seat) || !IsCardListSound(list, n))
        return false;
    const int first = GetFirstSlot(seat);
    // An empty hand has no slot to start from; that counts as success and changes nothing.
    if (first < 0)
        return true;
    CardSlot* row = m_hand[seat];
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
        row[slot].card = NO_CARD;
    int slot = first;
    // Ids that would run past the last slot are dropped.
    for (int i = 0; i < n && slot < HAND_LIST_SIZE; ++i)
    {
        if (list[i] != NO_CARD)
            row[slot++].card = list[i];
    }
    return true;
}

int CCardAreaModel::GetHandCards(int seat, int* out) const
{
    return ValidSeat(seat) ? CollectSlots(m_hand[seat], out, -1) : 0;
}

int CCardAreaModel::GetSelectedCards(int seat, int* out) const
{
    return ValidSeat(seat) ? CollectSlots(m_hand[seat], out, 1) : 0;
}

int CCardAreaModel::GetUnselectedCards(int seat, int* out) const
{
    return ValidSeat(seat) ? CollectSlots(m_hand[seat], out, 0) : 0;
}

// Lists the hand without the removed cards. Unlike GetHandCards it does not pack: a card stays at
// the index of its slot, and removed or absent ones leave cleared entries. The return value is
// therefore a count, not the end of the data.
int CCardAreaModel::GetRemainingCards(int seat, int* out, const int* removed, int n) const
{
    if (!out)
        return 0;
    ClearCardList(out, HAND_LIST_SIZE);
    if (!ValidSeat(seat) || !IsCardListSound(removed, n))
        return 0;
    // Marks entries of removed already used, so one entry cancels one card. With 7, 7, 9 in slots
    // 0 to 2 and a single 7 removed, the second 7 and the 9 stay and the result is 2.
    bool taken[CARD_LIST_SIZE] = {};
    int count = 0;
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
    {
        const CardSlot& s = m_hand[seat][slot];
        if (!s.present)
            continue;
        bool isRemoved = false;
        for (int i = 0; i < n && !isRemoved; ++i)
        {
            if (!taken[i] && removed[i] == s.card)
                taken[i] = isRemoved = true;
        }
        if (isRemoved)
            continue;
        out[slot] = s.card;
        ++count;
    }
    return count;
}

// Works by number alone, without matching ids, so it suits hands whose cards are unknown: 10 cards
// less 3 gives 7 hidden cards, packed from index 0.
int CCardAreaModel::MakeHiddenHand(int seat, int* out, const int* removed, int n) const
{
    if (!out)
        return 0;
    ClearCardList(out, HAND_LIST_SIZE);
    if (!ValidSeat(seat) || !IsCardListSound(removed, n))
        return 0;
    int count = GetHandCount(seat) - CountIds(removed, n);
    // More cards removed than held gives an empty hand.
    if (count < 0)
        count = 0;
    for (int i = 0; i < count; ++i)
        out[i] = HIDDEN_CARD;
    return count;
}

int CCardAreaModel::GetHandCount(int seat) const
{
    return GetHandCards(seat, nullptr);
}

// Returns -1 for an empty hand as well as for a bad seat, so callers test the sign before
// indexing.
int CCardAreaModel::GetFirstSlot(int seat) const
{
    if (!ValidSeat(seat))
        return -1;
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
    {
        if (m_hand[seat][slot].present)
            return slot;
    }
    return -1;
}

int CCardAreaModel::GetLastSlot(int seat) const
{
    if (!ValidSeat(seat))
        return -1;
    for (int slot = HAND_LIST_SIZE - 1; slot >= 0; --slot)
    {
        if (m_hand[seat][slot].present)
            return slot;
    }
    return -1;
}

// If an id occurs twice, the lowest slot is returned.
int CCardAreaModel::FindHandSlot(int seat, int card) const
{
    if (!ValidSeat(seat) || !IsValidCardId(card))
        return -1;
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
    {
        if (m_hand[seat][slot].present && m_hand[seat][slot].card == card)
            return slot;
    }
    return -1;
}

void CCardAreaModel::SetAllPresent(int seat, bool present)
{
    if (!ValidSeat(seat))
        return;
    for (CardSlot& slot : m_hand[seat])
        slot.present = present;
}

void CCardAreaModel::SetFaceDown(int seat, bool down)
{
    if (!ValidSeat(seat))
        return;
    // Covers absent slots too; PlaceIds leaves faceUp alone, so cards dealt later take over this
    // setting.
    for (CardSlot& slot : m_hand[seat])
        slot.faceUp = !down;
}

// The first present card speaks for the whole hand; an empty hand counts as not face up.
bool CCardAreaModel::IsHandFaceUp(int seat) const
{
    const int first = GetFirstSlot(seat);
    return first >= 0 && m_hand[seat][first].faceUp;
}

// Finds the own card under a point. x and y must be relative to the own row, since PlaceOwnSlot
// counts positions from 0 there.
int CCardAreaModel::HitTestHand(int x, int y) const
{
    // From the right end down: the card drawn on top wins.
    for (int slot = HAND_LIST_SIZE - 1; slot >= 0; --slot)
    {
        const CardSlot& s = m_hand[SEAT_BOTTOM][slot];
        if (!s.present || !s.hitTestable)
            continue;
        // Right and bottom edges are excluded. s.y differs for selected cards, so the target moves
        // with the card.
        if (x >= s.x && x < s.x + CARD_WIDTH && y >= s.y && y < s.y + CARD_HEIGHT)
            return slot;
    }
    return -1;
}

bool CCardAreaModel::SetPlayedCards(int seat, int count, const int* list, int n)
{
    if (!ValidSeat(seat) || count < 0 || count > HAND_LIST_SIZE || !IsCardListSound(list, n))
        return false;
    // Top and own seat centre their cards by count, while the side seats fill from slot 0.
    const int start = seat == SEAT_TOP || seat == SEAT_BOTTOM ? (HAND_LIST_SIZE - count) / 2 : 0;
    if (start + CountIds(list, n) > HAND_LIST_SIZE)
        return false;
    // Clears ids and presence only; positions and faceUp from ResetPlayedLayout must survive for
    // the next throw.
    ClearPlayedCards(seat);
    PlaceIds(m_played[seat], start, list, n);
    return true;
}

void CCardAreaModel::ClearPlayedCards(int seat)
{
    if (!ValidSeat(seat))
        return;
    for (CardSlot& slot : m_played[seat])
    {
        slot.card = NO_CARD;
        slot.present = 0;
    }
}

int CCardAreaModel::GetPlayedCount(int seat) const
{
    return ValidSeat(seat) ? CollectSlots(m_played[seat], nullptr, -1) : 0;
}

// The pointer leads into the model itself, so later calls change what it shows.
const CardSlot* CCardAreaModel::GetHandSlot(int seat, int slot) const
{
    return ValidSeat(seat) && ValidSlot(slot) ? &m_hand[seat][slot] : nullptr;
}

const CardSlot* CCardAreaModel::GetPlayedSlot(int seat, int slot) const
{
    return ValidSeat(seat) && ValidSlot(slot) ? &m_played[seat][slot] : nullptr;
}
