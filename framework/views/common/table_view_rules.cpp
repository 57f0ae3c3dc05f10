/*
 * Derives what a table view permits from the room's flags alone, keeping no state; the deadline
 * and table-change rules share the DeadlineRoom condition.
 */
#include "framework/views/common/table_view_rules.h"

namespace
{
const int NO_START_DEADLINE_SECONDS = 120;

bool DeadlineRoom(const TableRoomFlags& room)
{
    return room.randomSeat && room.configBit7;
}
} // namespace

int NoStartDeadlineSeconds(const TableRoomFlags& room)
{
    return DeadlineRoom(room) ? NO_START_DEADLINE_SECONDS : 0;
}

bool NoStartCountdownRuns(const TableRoomFlags& room, int seconds)
{
    return DeadlineRoom(room) && seconds > 0;
}

bool MayChangeTable(const TableRoomFlags& room)
{
    // Bit 1 must be clear here and set in MayRequestRandomTable, so the two never hold together.
    return DeadlineRoom(room) && !room.configBit1;
}

bool MayRequestRandomTable(const TableRoomFlags& room)
{
    return room.configBit1;
}

bool IsTableCursorMode(int mode)
{
    return mode == TABLE_CURSOR_ARROW || mode == TABLE_CURSOR_HAND || mode == TABLE_CURSOR_MOVE;
}
