// Rebuilding the hands and the last throw from the table record after
// entering a running game or a resync.
#include "game/common/card_area_model.h"

#include "records/game_table_info.h"

namespace
{
bool ValidChair(int chair)
{
    return chair >= 0 && chair < GAME_CHAIRS;
}

// The partner sits two chairs on, wrapping round the table: for own chair 3 that is (3 + 2) % 4 =
// chair 1. ownChair indexes the array unchecked, so callers test it first.
bool OwnEmptyPartnerHolds(const GameTableInfo& info, int ownChair)
{
    return info.cardsHeld[ownChair] == 0 && info.cardsHeld[(ownChair + 2) % GAME_CHAIRS] > 0;
}
}  // namespace

bool CCardAreaModel::RestoreHands(const GameTableInfo& info, int ownChair)
{
    if (!ValidChair(ownChair))
        return false;
    // All counts and both card lists are tested before the first SetHandCards, so a refused record
    // leaves the hands as they were.
    for (int chair = 0; chair < GAME_CHAIRS; ++chair)
    {
        if (info.cardsHeld[chair] < 0 || info.cardsHeld[chair] > HAND_LIST_SIZE)
            return false;
    }
    if (!IsCardListSound(info.hand, HAND_LIST_SIZE) || !IsCardListSound(info.partnerHand, HAND_LIST_SIZE))
        return false;

    int hidden[HAND_LIST_SIZE];
    // Every seat first gets as many hidden cards as the record says it holds; hands whose cards
    // are known are written over this below.
    for (int chair = 0; chair < GAME_CHAIRS; ++chair)
    {
        const int count = info.cardsHeld[chair];
        ClearCardList(hidden, HAND_LIST_SIZE);
        for (int i = 0; i < count; ++i)
            hidden[i] = HIDDEN_CARD;
        SetHandCards(ChairToSeat(ownChair, chair), count, hidden, HAND_LIST_SIZE);
    }
    // A watcher stops here and keeps only hidden cards for all four seats, even if the record
    // carries hands.
    if (m_watching)
        return true;

    const int partnerCount = CountCards(info.partnerHand, HAND_LIST_SIZE);
    if (m_roomOptions & ROOM_OPTION_PARTNER_FACE_UP)
    {
        SetHandCards(SEAT_TOP, partnerCount, info.partnerHand, HAND_LIST_SIZE);
        SortHand(SEAT_TOP);
    }
    else if (OwnEmptyPartnerHolds(info, ownChair))
    {
        // The own player is out of cards while the partner still plays: the partner's cards are
        // turned up and remembered as shown.
        SetHandCards(SEAT_TOP, partnerCount, info.partnerHand, HAND_LIST_SIZE);
        SetFaceDown(SEAT_TOP, false);
        m_partnerHandShown = true;
        SortHand(SEAT_TOP);
    }
    SetHandCards(SEAT_BOTTOM, CountCards(info.hand, HAND_LIST_SIZE), info.hand, HAND_LIST_SIZE);
    SortHand(SEAT_BOTTOM);
    return true;
}

bool CCardAreaModel::RestoreLastThrow(const GameTableInfo& info, int ownChair)
{
    // Without a throw to follow there is nothing to restore, which counts as success.
    if (!(info.status & TS_FOLLOWING))
        return true;
    const int seat = ChairToSeat(ownChair, info.lastThrower);
    const int count = CountCards(info.lastThrowCards, HAND_LIST_SIZE);
    if (!SetPlayedCards(seat, count, info.lastThrowCards, HAND_LIST_SIZE))
        return false;
    return SetLastThrow(seat, info.lastThrowCards, HAND_LIST_SIZE, info.lastThrowValue);
}

void CCardAreaModel::RestoreHandSpacing(const GameTableInfo& info, int ownChair)
{
    if (!ValidChair(ownChair))
        return;
    for (int chair = 0; chair < GAME_CHAIRS; ++chair)
    {
        // Spacing is only ever widened here: a seat with 10 cards is spread, one with 11 keeps the
        // spacing it had.
        if (info.cardsHeld[chair] <= 10)
            SetSeatHandSpacing(ChairToSeat(ownChair, chair), false);
    }
    if ((m_roomOptions & ROOM_OPTION_PARTNER_FACE_UP) || OwnEmptyPartnerHolds(info, ownChair))
        SetSeatHandSpacing(SEAT_TOP, false);
}

bool CCardAreaModel::LayoutSeatCards(int seat, const int* list, int n)
{
    if (m_watching || !ValidSeat(seat) || !IsCardListSound(list, n))
        return false;
    SetSeatHandSpacing(seat, false);
    // The new cards must be in place before SortHand, which reorders whatever the present slots
    // hold at that moment.
    ReplaceHandCards(seat, list, n);
    SortHand(seat);
    SetFaceDown(seat, false);
    ClearPlayedCards(seat);
    m_partnerHandShown = true;
    return true;
}
