// The base of what paints straight into the table view: the plates and
// clock, the card area and the game state. It holds nothing; it hands out
// the table view, its size, the layout's constants and the mapping between
// chairs and seats (game_state_seats.h) for the own chair.
#pragma once

#include "game/common/table_layout.h"

class CGameTableView;

class CTableOverlay
{
public:
    virtual ~CTableOverlay() = default;

    // The table view of the current thread's main window, or null.
    CGameTableView* GetTableView() const;
    int ChairToSeat(int chair) const;
    int SeatToChair(int seat) const;
    int NextChair(int n) const;
    int PrevChair(int n) const;

    int GetPlateLength() const { return PLATE_LENGTH; }
    int GetPlateThickness() const { return PLATE_THICKNESS; }
    int GetSideMargin() const;
    int GetInnerMargin() const { return INNER_MARGIN; }
    // The view's stored client size; 0 without a view.
    int GetViewWidth() const;
    int GetViewHeight() const;
    int GetFontIndex(int seat) const;
    void GetAdjacentSeats(int seat, int* a, int* b) const;
};
