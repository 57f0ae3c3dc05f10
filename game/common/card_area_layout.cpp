// Slot positions, hand spacing, teams and the resets between rounds.
#include "game/common/card_area_model.h"

namespace
{
constexpr int COMPACT_STEP = 2;
constexpr int SPREAD_STEP = 15;
constexpr int SPREAD_STEP_SMALL = 13;
constexpr int PARTNER_FACE_UP_STEP = 12;
constexpr int PARTNER_FACE_UP_STEP_SMALL = 9;
constexpr int PLAYED_STEP = 14;
constexpr int PLAYED_RIGHT_START = 560;
}  // namespace

// Positions count from the row's own corner. On a large screen slot 3 lies at x 45, on a small one
// at 39. A selected card has y 0 and the others sit SELECT_OFFSET lower, so selecting raises it.
void CCardAreaModel::PlaceOwnSlot(int slot)
{
    CardSlot& s = m_hand[SEAT_BOTTOM][slot];
    s.x = (m_smallScreen ? SPREAD_STEP_SMALL : SPREAD_STEP) * slot;
    s.y = s.selected ? 0 : SELECT_OFFSET;
}

// Lays out a seat with its stored step. m_cardStep must be set before the call, except for the own
// seat, which uses PlaceOwnSlot's steps.
void CCardAreaModel::PlaceHandSlots(int seat)
{
    const int step = m_cardStep[seat];
    for (int k = 0; k < HAND_LIST_SIZE; ++k)
    {
        // The right and top seats run backwards, as seen from across the table: their last slot
        // lies at 0 and slot 0 farthest away.
        const int last = HAND_LIST_SIZE - 1 - k;
        switch (seat)
        {
        case SEAT_LEFT:
            m_hand[seat][k].x = 0;
            m_hand[seat][k].y = step * k;
            break;
        case SEAT_RIGHT:
            m_hand[seat][last].x = 0;
            m_hand[seat][last].y = step * k;
            break;
        case SEAT_TOP:
            m_hand[seat][last].x = step * k;
            // The opposite of the own row: a selected partner card moves down, towards the middle
            // of the table.
            m_hand[seat][last].y = m_hand[seat][last].selected ? SELECT_OFFSET : 0;
            break;
        default:
            PlaceOwnSlot(k);
            break;
        }
    }
}

void CCardAreaModel::SetSeatHandSpacing(int seat, bool compact)
{
    // The own row is never compacted, so its seat is ignored.
    if (!ValidSeat(seat) || seat == SEAT_BOTTOM)
        return;
    m_compact[seat] = compact;
    int step = compact ? COMPACT_STEP : (m_smallScreen ? SPREAD_STEP_SMALL : SPREAD_STEP);
    // The room option overrides both spacings for the top seat, though the compact flag above is
    // still stored.
    if (seat == SEAT_TOP && (m_roomOptions & ROOM_OPTION_PARTNER_FACE_UP))
        step = m_smallScreen ? PARTNER_FACE_UP_STEP_SMALL : PARTNER_FACE_UP_STEP;
    // Must precede PlaceHandSlots, which reads it.
    m_cardStep[seat] = step;
    PlaceHandSlots(seat);
}

void CCardAreaModel::SetTeams()
{
    // Seats 1 and 3, partner and own seat, form the own team.
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
        m_teams[seat] = seat % 2;
}

// Clears the last throw and the table state but leaves hands and played cards to the two layout
// resets.
void CCardAreaModel::ResetCardArea()
{
    m_lastThrower = SEAT_BOTTOM;
    m_partnerHandShown = false;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
    {
        // Puts all seats in one team until SetTeams runs. AutoPlayStep compares teams, so without
        // that call it would treat an opponent's throw as its own team's and pass.
        m_teams[seat] = 1;
        m_compact[seat] = 0;
    }
    m_lastThrowType = 0;
    ClearCardList(m_lastThrow, HAND_LIST_SIZE);
}

// Returns the hands to hidden cards in their starting places. It reads the room options,
// m_watching and the screen size, so these must be set beforehand.
void CCardAreaModel::ResetHandLayout()
{
    // A watcher sees neither the own hand nor the partner's face up.
    const bool partnerFaceUp = (m_roomOptions & ROOM_OPTION_PARTNER_FACE_UP) && !m_watching;
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
    {
        for (CardSlot& s : m_hand[seat])
        {
            // Wipes selection and position too, which is why the placing calls must come after
            // this loop.
            s = CardSlot();
            s.card = HIDDEN_CARD;
            if (seat == SEAT_BOTTOM)
            {
                s.faceUp = !m_watching;
                s.hitTestable = 1;
            }
            else if (seat == SEAT_TOP)
            {
                s.faceUp = partnerFaceUp;
            }
        }
    }
    // The own row is placed directly because SetSeatHandSpacing ignores its seat.
    PlaceHandSlots(SEAT_BOTTOM);
    for (int seat = SEAT_LEFT; seat <= SEAT_RIGHT; ++seat)
        SetSeatHandSpacing(seat, true);
}

void CCardAreaModel::ResetPlayedLayout()
{
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
    {
        for (int k = 0; k < HAND_LIST_SIZE; ++k)
        {
            CardSlot& s = m_played[seat][k];
            s = CardSlot();
            s.faceUp = 1;
            // The right seat's cards grow leftwards from 560, so slot 3 lies at 518; for the other
            // seats slot 3 lies at 42.
            s.x = seat == SEAT_RIGHT ? PLAYED_RIGHT_START - PLAYED_STEP * k : PLAYED_STEP * k;
        }
    }
}
