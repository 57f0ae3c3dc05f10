// Chairs and seats. A chair is the server's seat number 0..3; a seat is a
// screen position relative to the own chair: 0 left (own + 1), 1 top
// (own + 2, the partner), 2 right (own + 3), 3 bottom (the own chair). Play
// passes to the lower chair number, so on screen it moves left, bottom,
// right, top.
#pragma once

constexpr int SEAT_LEFT = 0;
constexpr int SEAT_TOP = 1;
constexpr int SEAT_RIGHT = 2;
constexpr int SEAT_BOTTOM = 3;
constexpr int NO_SEAT = -1;

// own is the own chair, -1 before the launch record is read; any other
// value outside 0..3 counts as -1. Answers NO_SEAT / -1 for anything else.
int ChairToSeat(int own, int chair);
int SeatToChair(int own, int seat);

// (n + 1) mod 4 and (n + 3) mod 4, never negative; they step seats as well.
int NextChair(int n);
int PrevChair(int n);

// Seat 1, 2 or 3 → the same number; anything else → 0.
int GetFontIndex(int seat);
// The two seats beside a seat: 0 and 2 → (1, 3), 1 and 3 → (0, 2); other
// seats leave a and b as they are.
void GetAdjacentSeats(int seat, int* a, int* b);
