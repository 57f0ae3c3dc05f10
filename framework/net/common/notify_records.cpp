/*
 * Decodes notification bodies into plain values. The readers that return bool check the length
 * through HasBytes before they touch the body, and on failure return false with a reason in
 * *error. Player updates take two steps: CountPlayerUpdates validates the whole list, then
 * ReadPlayerUpdate fetches single entries without checks of its own.
 */
#include "framework/net/common/notify_records.h"

#include "framework/app/common/enter_data.h"
#include "framework/app/common/seat_tables.h"
#include "support/le_int32.h"

namespace
{
// A null body fails even when needed is 0, and is reported as 0 bytes. On failure error is written
// without a test, so it must not be null.
bool HasBytes(const unsigned char* body, std::size_t size, std::size_t needed, std::string* error)
{
    if (body != nullptr && size >= needed)
        return true;
    *error = std::to_string(body ? size : 0) + " bytes where " + std::to_string(needed) + " are needed";
    return false;
}

bool ValidChair(std::int32_t chair, std::string* error)
{
    if (chair >= 0 && chair < MAX_SEATS)
        return true;
    *error = "chair " + std::to_string(chair) + " outside 0.." + std::to_string(MAX_SEATS - 1);
    return false;
}
}

bool ReadNotifyFirstInt(const unsigned char* body, std::size_t size, std::int32_t* value, std::string* error)
{
    if (!HasBytes(body, size, 4, error))
        return false;
    *value = GetInt32LE(body);
    return true;
}

// The user id is the fifth word, at 16, hence the 20 bytes.
bool ReadCalledUserId(const unsigned char* body, std::size_t size, std::int32_t* userId, std::string* error)
{
    if (!HasBytes(body, size, 20, error))
        return false;
    *userId = GetInt32LE(body + 16);
    return true;
}

// Bytes 8 to 27, between the chair and the table number, are not read.
bool ReadPlayerLeft(const unsigned char* body, std::size_t size, PlayerLeftNotice* out, std::string* error)
{
    if (!HasBytes(body, size, PLAYER_LEFT_SIZE, error))
        return false;
    out->userId = GetInt32LE(body + 0);
    out->chair = GetInt32LE(body + 4);
    out->tableNo = GetInt32LE(body + 28);
    return true;
}

bool ReadPlayerSatDown(const unsigned char* body, std::size_t size, PlayerInfoRecord* out, std::string* error)
{
    if (!HasBytes(body, size, PLAYER_INFO_SIZE, error))
        return false;
    ReadPlayerInfoRecord(body, size, out);
    // The record is already in *out when the chair is refused, so the caller must go by the return
    // value.
    return ValidChair(out->GetChair(), error);
}

int CountPlayerUpdates(const unsigned char* body, std::size_t size, std::string* error)
{
    if (!HasBytes(body, size, PLAYERS_UPDATED_HEAD_SIZE, error))
        return -1;
    const std::int32_t count = GetInt32LE(body);
    // Dividing the remaining size avoids multiplying a count that could overflow. The subtraction
    // cannot wrap, because the head was checked above. Room for two and a half updates allows a
    // count of 2; surplus bytes are accepted.
    if (count < 0 || static_cast<std::size_t>(count) > (size - PLAYERS_UPDATED_HEAD_SIZE) / PLAYER_UPDATE_SIZE)
    {
        *error = std::to_string(size) + " bytes do not hold " + std::to_string(count) + " player updates";
        return -1;
    }
    return count;
}

// The index must be at least 0 and below the result of CountPlayerUpdates for the same body.
PlayerUpdate ReadPlayerUpdate(const unsigned char* body, int index)
{
    const unsigned char* p = body + PLAYERS_UPDATED_HEAD_SIZE + PLAYER_UPDATE_SIZE * static_cast<std::size_t>(index);
    PlayerUpdate update;
    update.userId = GetInt32LE(p + 0);
    update.score = GetInt32LE(p + 8);
    update.silver = GetInt32LE(p + 12);
    update.levelIndex = GetInt32LE(p + 16);
    std::size_t n = 0;
    // A name that fills its field has no terminating zero, so the scan also stops at the field's
    // size.
    while (n < PLAYER_UPDATE_LEVEL_NAME_SIZE && p[20 + n] != 0)
        ++n;
    update.levelName.assign(reinterpret_cast<const char*>(p + 20), n);
    return update;
}

bool ReadPlayerRoundsLimit(const unsigned char* body, std::size_t size, PlayerRoundsLimit* out, std::string* error)
{
    if (!HasBytes(body, size, 16, error))
        return false;
    out->userId = GetInt32LE(body + 0);
    out->limit = GetInt32LE(body + 12);
    return true;
}

bool ReadTableRoundsLimit(const unsigned char* body, std::size_t size, std::int32_t* limit, std::string* error)
{
    if (!HasBytes(body, size, 12, error))
        return false;
    *limit = GetInt32LE(body + 8);
    return true;
}

bool ReadOpenHours(const unsigned char* body, std::size_t size, OpenHours* out, std::string* error)
{
    if (!HasBytes(body, size, OPEN_HOURS_SIZE, error))
        return false;
    const std::int32_t count = GetInt32LE(body + 8);
    // More than eight periods cannot be listed; a negative count lists none.
    out->count = count < 0 ? 0 : (count > MAX_OPEN_PERIODS ? MAX_OPEN_PERIODS : count);
    // All slots are copied whatever the count, so the arrays are filled completely; entries from
    // count on are not valid periods. The starts occupy bytes 28 to 59 and the ends begin at 60.
    for (int i = 0; i < MAX_OPEN_PERIODS; ++i)
    {
        out->starts[i] = GetInt32LE(body + 28 + 4 * i);
        out->ends[i] = GetInt32LE(body + 60 + 4 * i);
    }
    return true;
}

bool ReadNotifyText(const unsigned char* body, std::size_t size, std::size_t offset, std::string* text,
                    std::string* error)
{
    // An offset equal to size passes and gives an empty text.
    if (!HasBytes(body, size, offset, error))
        return false;
    std::size_t n = 0;
    // The text needs no terminating zero: in a body of 40 bytes with offset 36, four non-zero
    // bytes give a text of length 4.
    while (offset + n < size && body[offset + n] != 0)
        ++n;
    text->assign(reinterpret_cast<const char*>(body + offset), n);
    return true;
}

bool ReadSilverChange(const unsigned char* body, std::size_t size, SilverChange* out, std::string* error)
{
    // Needs only the words read here, though NotifyRecordSize gives this notification 28 bytes for
    // another reader.
    if (!HasBytes(body, size, 12, error))
        return false;
    out->chair = GetInt32LE(body + 4);
    out->kind = GetInt32LE(body + 8);
    return true;
}

bool ReadUserValueChange(const unsigned char* body, std::size_t size, UserValueChange* out, std::string* error)
{
    if (!HasBytes(body, size, 12, error))
        return false;
    out->userId = GetInt32LE(body + 0);
    out->chair = GetInt32LE(body + 4);
    out->value = GetInt32LE(body + 8);
    return true;
}

// Finds where the data behind the counted player records begins. *offset is set only on success.
bool LocateAssignedStart(const unsigned char* body, std::size_t size, std::size_t* offset, std::string* error)
{
    if (!HasBytes(body, size, TABLE_ASSIGNMENT_HEAD_SIZE, error))
        return false;
    const std::int32_t count = GetInt32LE(body + 8);
    // Must precede the multiplication, where a negative count would turn into a huge size.
    if (count < 0 || count > MAX_SEATS)
    {
        *error = "player count " + std::to_string(count) + " outside 0.." + std::to_string(MAX_SEATS);
        return false;
    }
    const std::size_t start = TABLE_ASSIGNMENT_HEAD_SIZE + PLAYER_INFO_SIZE * static_cast<std::size_t>(count);
    // Ensures that all counted records are present. The start may equal size, so a caller must
    // check the length again before reading there.
    if (!HasBytes(body, size, start, error))
        return false;
    *offset = start;
    return true;
}
