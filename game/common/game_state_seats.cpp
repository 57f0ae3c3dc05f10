/*
 * Translates between the server's chair numbers and screen seats by counting steps from the own
 * chair, modulo 4. ChairToSeat and SeatToChair use the same steps, so for an own chair in 0..3
 * each undoes the other; a change to one needs the same change in the other.
 */
#include "game/common/game_state_seats.h"

#include "records/game_record_fields.h"

namespace
{
int Mod4(int n)
{
    // The remainder keeps the sign of n, so -1 gives -1 and needs the 4 added to become 3.
    const int m = n % GAME_CHAIRS;
    return m < 0 ? m + GAME_CHAIRS : m;
}

// A chair outside the table would give negative or foreign chairs below.
int OwnChair(int own)
{
    return own >= 0 && own < GAME_CHAIRS ? own : NO_CHAIR;
}
}  // namespace

int ChairToSeat(int own, int chair)
{
    // While own is -1 the steps still count from it: chairs 0, 1 and 2 come out left, top and
    // right, and chair 3 gets NO_SEAT.
    own = OwnChair(own);
    if (chair == own)
        return SEAT_BOTTOM;
    if (chair == Mod4(own + 1))
        return SEAT_LEFT;
    if (chair == Mod4(own + 2))
        return SEAT_TOP;
    if (chair == Mod4(own + 3))
        return SEAT_RIGHT;
    return NO_SEAT;
}

int SeatToChair(int own, int seat)
{
    own = OwnChair(own);
    switch (seat)
    {
    case SEAT_LEFT:
        return Mod4(own + 1);
    case SEAT_TOP:
        return Mod4(own + 2);
    case SEAT_RIGHT:
        return Mod4(own + 3);
    case SEAT_BOTTOM:
        return own;
    default:
        return NO_CHAIR;
    }
}

int NextChair(int n)
{
    return Mod4(n + 1);
}

int PrevChair(int n)
{
    // Three steps forward are one step back round a table of four: 0 gives 3.
    return Mod4(n + 3);
}

int GetFontIndex(int seat)
{
    return seat >= SEAT_TOP && seat <= SEAT_BOTTOM ? seat : 0;
}

void GetAdjacentSeats(int seat, int* a, int* b)
{
    if (seat == SEAT_LEFT || seat == SEAT_RIGHT)
    {
        *a = SEAT_TOP;
        *b = SEAT_BOTTOM;
    }
    else if (seat == SEAT_TOP || seat == SEAT_BOTTOM)
    {
        *a = SEAT_LEFT;
        *b = SEAT_RIGHT;
    }
}
