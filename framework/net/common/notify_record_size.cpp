/*
 * Tells how many bytes the readers of a notification expect. Most ids have a fixed size; for those
 * with a count, NotifyWordOrZero fetches it from the body and CountedRecordSize turns it into a
 * length. The body may still be short or null at this point, so the count is read with missing
 * bytes as zeros.
 */
#include "framework/net/common/notify_record_size.h"

#include "framework/app/common/enter_data.h"
#include "records/player_info_record.h"
#include "framework/app/common/seat_tables.h"
#include "framework/net/common/chat_record.h"
#include "framework/net/common/notify_ids.h"
#include "framework/net/common/notify_records.h"
#include "framework/net/common/small_records.h"
#include "support/le_int32.h"

namespace
{
// A text that runs to the body's end holds at least its zero.
const std::size_t TEXT_ZERO = 1;
// Every player the client can know of: the seats and the watchers.
const int MAX_KNOWN_PLAYERS = MAX_SEATS + MAX_WATCHERS;
}

// Works byte by byte, so a word cut off by the body's end keeps the bytes it has. With size 10 and
// offset 8, the two low bytes are read and the two high ones are 0.
int NotifyWordOrZero(const unsigned char* body, std::size_t size, std::size_t offset)
{
    unsigned char word[4] = {};
    for (std::size_t i = 0; i < 4; ++i)
    {
        if (body != nullptr && offset + i < size)
            word[i] = body[offset + i];
    }
    return GetInt32LE(word);
}

std::size_t CountedRecordSize(std::size_t head, int count, int maxCount, std::size_t recordSize)
{
    // Refusing the count here also keeps a negative one from becoming a huge size. With head 20,
    // record size 10 and at most 8 records, count 3 gives 50 and count 9 gives 20.
    if (count < 0 || count > maxCount)
        return head;
    return head + recordSize * static_cast<std::size_t>(count);
}

std::size_t NotifyRecordSize(int id, const unsigned char* body, std::size_t size)
{
    switch (id)
    {
    case REQ_CALL_PLAYER: return CALL_RECORD_SIZE;
    case REQ_CHAT: return CHAT_RECORD_SIZE;
    case REQ_PLAYER_LEFT: return PLAYER_LEFT_SIZE;
    case REQ_PLAYER_SAT_DOWN: return PLAYER_INFO_SIZE;
    case REQ_WATCHER_LEFT:
    case REQ_HALL_FORWARD:
    case REQ_SILVER_EXHAUSTED:
    case REQ_SCORE_TOO_LOW:
    case REQ_SCORE_TOO_HIGH: return 4;
    case REQ_TABLE_ASSIGNED:
        // The count at offset 8 is the one LocateAssignedStart checks, against the same maximum.
        return CountedRecordSize(TABLE_ASSIGNMENT_HEAD_SIZE, NotifyWordOrZero(body, size, 8), MAX_SEATS,
                                 PLAYER_INFO_SIZE);
    case REQ_PLAYERS_UPDATED:
        // Updates may concern watchers too, so the limit is higher than the number of seats.
        return CountedRecordSize(PLAYERS_UPDATED_HEAD_SIZE, NotifyWordOrZero(body, size, 0), MAX_KNOWN_PLAYERS,
                                 PLAYER_UPDATE_SIZE);
    case REQ_PLAYER_ROUNDS_LIMIT: return 16;
    case REQ_TABLE_ROUNDS_LIMIT:
    case REQ_CLOTHING_CHANGED:
    case REQ_MEMBER_CHANGED: return 12;
    case REQ_OUT_OF_OPEN_HOURS: return OPEN_HOURS_SIZE;
    // For records ending in text the size covers the fixed part and one zero byte, so an absent
    // text reads as empty.
    case REQ_SERVER_NOTICE: return SERVER_NOTICE_TEXT_OFFSET + TEXT_ZERO;
    case REQ_SYSTEM_CHAT: return 36 + TEXT_ZERO;
    case REQ_MATCH_RESULT: return MATCH_RESULT_TEXT_OFFSET + TEXT_ZERO;
    // The chat pane reads the silver change up to its target at 24.
    case REQ_SILVER_CHANGED: return 28;
    case REQ_MOVED_TO_TABLE:
        return CountedRecordSize(TABLE_MOVE_HEAD_SIZE, NotifyWordOrZero(body, size, 16), MAX_SEATS,
                                 PLAYER_INFO_SIZE);
    // One word and two more per seat: 68 bytes for 8 seats.
    case REQ_AMULET_USED: return 4 * (1 + 2 * MAX_SEATS);
    case REQ_NAMES_CHANGED: return SEAT_NAMES_SIZE;
    case REQ_LOTTERY_STATE: return 40 + TEXT_ZERO;
    case REQ_LOTTERY_STATE_CHANGED: return 24 + TEXT_ZERO;
    case REQ_LOTTERY_DRAW: return 48 + TEXT_ZERO;
    case REQ_LOTTERY_BROADCAST: return 52 + TEXT_ZERO;
    // Also the answer for known ids not listed above, so 0 does not mean that the id is invalid.
    default: return 0;
    }
}
