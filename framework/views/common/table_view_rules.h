#pragma once
// What the play area's base decides from the room: the start deadline,
// changing table and asking for a random table.

struct TableRoomFlags
{
    bool randomSeat = false; // the server seats players at random
    bool configBit1 = false;
    bool configBit7 = false;
};

// The start deadline in seconds once a table was entered: 120 in random-seat
// rooms with configuration bit 7, else 0 (no deadline).
int NoStartDeadlineSeconds(const TableRoomFlags& room);
// Whether a countdown of that many seconds may run in the room.
bool NoStartCountdownRuns(const TableRoomFlags& room, int seconds);
// Changing table: random-seat rooms with bit 7 and without bit 1.
bool MayChangeTable(const TableRoomFlags& room);
// Asking for a random table: rooms with bit 1.
bool MayRequestRandomTable(const TableRoomFlags& room);

// The cursor modes of the play area; any other value leaves the cursor alone.
enum TableCursorMode
{
    TABLE_CURSOR_ARROW = 0,
    TABLE_CURSOR_HAND = 1,
    TABLE_CURSOR_MOVE = 2,
};
bool IsTableCursorMode(int mode);
