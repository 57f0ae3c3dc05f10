/*
 * Looks up users in the seat and watcher tables and applies server records to them. The three
 * Apply functions share one path: check the head, check the player count against the size, then
 * fill seats from the player records. Refusals come before the first change to the tables, so a
 * refused record leaves them as they were. The smaller updates change a single field of an entry
 * that already belongs to the named user.
 */
#include "framework/app/common/seat_tables.h"

#include <cstring>

#include "records/player_info_record.h"
#include "support/le_int32.h"

namespace
{
bool ValidChair(int32_t chair)
{
    return chair >= 0 && chair < MAX_SEATS;
}

// The player records behind a head, or false with the reason.
bool CheckRecords(size_t size, size_t head, int32_t count, std::string* error)
{
    // Must come before the size test: a negative count cast to size_t would become a huge number
    // and make that test meaningless.
    if (count < 0 || count > MAX_SEATS)
    {
        *error = "player count " + std::to_string(count) + " outside 0.." + std::to_string(MAX_SEATS);
        return false;
    }
    if (size < head + PLAYER_INFO_SIZE * static_cast<size_t>(count))
    {
        *error = std::to_string(size) + " bytes do not hold " + std::to_string(count) + " player records";
        return false;
    }
    return true;
}

// Passes a constant size on to the reader, so the caller must already have proved, through
// CheckRecords, that a whole player record lies at data.
void FillSeat(EnterTables* tables, PlayerEntry* seat, const unsigned char* data)
{
    PlayerInfoRecord record;
    ReadPlayerInfoRecord(data, PLAYER_INFO_SIZE, &record);
    FillPlayerEntryFields(seat, record, LevelNameIn(*tables, record.GetLevelIndex()));
}

// One body serves the const and the mutable lookup; Entry appears only in the return type, so
// callers have to name both arguments.
template <class Tables, class Entry>
Entry* Find(Tables& tables, int32_t userId)
{
    if (userId == 0)
        return nullptr;
    for (Entry& e : tables.seats)
    {
        if (e.GetUserId() == userId)
            return &e;
    }
    for (Entry& e : tables.watchers)
    {
        if (e.GetUserId() == userId)
            return &e;
    }
    return nullptr;
}

// The entry a seat update may change: a known user on that chair.
PlayerEntry* SeatedEntry(EnterTables* tables, int32_t userId, int32_t chair)
{
    if (!ValidChair(chair))
        return nullptr;
    PlayerEntry* entry = FindPlayerEntry(*tables, userId);
    // The lookup covers watchers too, so a watcher whose entry carries this chair also passes if
    // the user holds no seat.
    return entry && entry->GetChair() == chair ? entry : nullptr;
}
}

const PlayerEntry* FindPlayerEntry(const EnterTables& tables, int32_t userId)
{
    return Find<const EnterTables, const PlayerEntry>(tables, userId);
}

PlayerEntry* FindPlayerEntry(EnterTables& tables, int32_t userId)
{
    return Find<EnterTables, PlayerEntry>(tables, userId);
}

const PlayerEntry* FindWatcherEntry(const EnterTables& tables, int32_t userId)
{
    if (userId == 0)
        return nullptr;
    for (const PlayerEntry& e : tables.watchers)
    {
        if (e.GetUserId() == userId)
            return &e;
    }
    return nullptr;
}

std::string DisplayNameOf(const PlayerEntry& entry)
{
    std::string name = entry.GetName();
    if (entry.GetNickname()[0] != '\0')
        name = name + "[" + entry.GetNickname() + "]";
    return name;
}

bool IsHighlightUserIn(const EnterTables& tables, int32_t userId)
{
    // Searches in the opposite order to FindPlayerEntry, so for a user in both tables the watcher
    // entry decides.
    const PlayerEntry* entry = FindWatcherEntry(tables, userId);
    if (!entry)
        entry = FindPlayerEntry(tables, userId);
    return entry && (entry->GetFlags() & USER_FLAG_HIGHLIGHT) != 0;
}

bool IsWatcherUserIn(const EnterTables& tables, int32_t userId)
{
    if (!FindWatcherEntry(tables, userId))
        return false;
    for (const PlayerEntry& e : tables.seats)
    {
        if (e.GetUserId() == userId)
            return false;
    }
    return true;
}

// The pointer refers to the string inside tables.levelNames and must not be kept beyond a change
// to that list.
const char* LevelNameIn(const EnterTables& tables, int32_t levelIndex)
{
    if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= tables.levelNames.size())
        return "";
    return tables.levelNames[static_cast<size_t>(levelIndex)].c_str();
}

// The head holds the table number at 4, the player count at 8 and the user-id list from 12. With
// at most 8 players the list ends at 12 + 4 * 8 = 44, inside the 64-byte head.
int ApplyTableAssignment(EnterTables* tables, OwnPlace* own, const unsigned char* record, size_t size,
                         std::string* error)
{
    if (!record || size < TABLE_ASSIGNMENT_HEAD_SIZE)
    {
        *error = "table assignment shorter than its head";
        return -1;
    }
    const int32_t count = GetInt32LE(record + 8);
    if (!CheckRecords(size, TABLE_ASSIGNMENT_HEAD_SIZE, count, error))
        return -1;
    const int32_t tableNo = GetInt32LE(record + 4);
    for (int32_t i = 0; i < count; ++i)
    {
        // If the own id is not listed, chairNo keeps its former value; if it is listed twice, the
        // later position wins.
        if (GetInt32LE(record + 12 + 4 * static_cast<size_t>(i)) == own->userId)
            own->chairNo = i;
    }
    own->tableNo = tableNo;
    tables->table.SetInt(0, tableNo);
    tables->table.SetPlayerCount(count);
    // Seats from count upward get no record below and would otherwise still show the players of
    // the former table.
    for (PlayerEntry& seat : tables->seats)
        seat.Clear();
    for (int32_t i = 0; i < count; ++i)
        FillSeat(tables, &tables->seats[i], record + TABLE_ASSIGNMENT_HEAD_SIZE + PLAYER_INFO_SIZE * static_cast<size_t>(i));
    return count;
}

// Here the head names the own chair at 12, with the table number at 8 and the count at 16. Each
// player record carries its chair at byte 16, and that chair, not the record's position, selects
// the seat.
int ApplyTableMove(EnterTables* tables, OwnPlace* own, const unsigned char* record, size_t size,
                   std::string* error)
{
    if (!record || size < TABLE_MOVE_HEAD_SIZE)
    {
        *error = "table move shorter than its head";
        return -1;
    }
    const int32_t count = GetInt32LE(record + 16);
    if (!CheckRecords(size, TABLE_MOVE_HEAD_SIZE, count, error))
        return -1;
    const int32_t chair = GetInt32LE(record + 12);
    if (!ValidChair(chair))
    {
        *error = "own chair " + std::to_string(chair) + " outside the table";
        return -1;
    }
    const unsigned char* players = record + TABLE_MOVE_HEAD_SIZE;
    // A pass of its own, ahead of all changes: checking while filling would leave the table half
    // changed when a later record has a bad chair.
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t at = GetInt32LE(players + PLAYER_INFO_SIZE * static_cast<size_t>(i) + 16);
        if (!ValidChair(at))
        {
            *error = "player chair " + std::to_string(at) + " outside the table";
            return -1;
        }
    }
    const int32_t tableNo = GetInt32LE(record + 8);
    own->tableNo = tableNo;
    own->chairNo = chair;
    tables->table.SetInt(0, tableNo);
    tables->table.SetPlayerCount(count);
    for (PlayerEntry& seat : tables->seats)
        seat.Clear();
    for (int32_t i = 0; i < count; ++i)
    {
        const unsigned char* data = players + PLAYER_INFO_SIZE * static_cast<size_t>(i);
        // Two records with the same chair fill the same seat one after the other, yet both count
        // in the result.
        FillSeat(tables, &tables->seats[GetInt32LE(data + 16)], data);
    }
    return count;
}

// Unlike an assignment or a move, this neither clears the seats nor sets the table number or
// player count; seats without a record keep their contents. The tail is reset first, so it is
// empty after a refusal.
int ApplyTableEnterRecord(EnterTables* tables, int32_t ownUserId, const unsigned char* record, size_t size,
                          EnterReplyTail* tail, std::string* error)
{
    *tail = EnterReplyTail();
    if (!record || size < ENTER_REPLY_HEAD_SIZE)
    {
        *error = "enter reply shorter than its head";
        return -1;
    }
    const int32_t count = GetInt32LE(record + 8);
    if (!CheckRecords(size, ENTER_REPLY_HEAD_SIZE, count, error))
        return -1;
    for (int32_t i = 0; i < count; ++i)
    {
        const unsigned char* data = record + ENTER_REPLY_HEAD_SIZE + PLAYER_INFO_SIZE * static_cast<size_t>(i);
        // The own user's record is skipped but still uses up its index: if it is record 2, record
        // 3 still goes to seat 3.
        if (GetInt32LE(data) != ownUserId)
            FillSeat(tables, &tables->seats[i], data);
    }
    const size_t used = ENTER_REPLY_HEAD_SIZE + PLAYER_INFO_SIZE * static_cast<size_t>(count);
    if (size > used)
    {
        // Points into the caller's record without copying, so the tail is usable only as long as
        // that buffer.
        tail->data = record + used;
        tail->size = size - used;
    }
    return count;
}

bool UpdateSeatNames(EnterTables* tables, const unsigned char* entries, size_t size)
{
    if (!entries || size < SEAT_NAMES_SIZE)
        return false;
    for (int i = 0; i < MAX_SEATS; ++i)
    {
        const unsigned char* entry = entries + SEAT_NAME_ENTRY_SIZE * static_cast<size_t>(i);
        PlayerEntry& seat = tables->seats[i];
        // Free seats have user id 0; without the first test an empty entry, also with id 0, would
        // match them.
        if (seat.GetUserId() <= 0 || seat.GetUserId() != GetInt32LE(entry))
            continue;
        // A name may fill all 48 bytes without a terminator; the 49th byte stays zero and ends it.
        char name[SEAT_NAME_ENTRY_SIZE - 4 + 1] = {};
        std::memcpy(name, entry + 4, SEAT_NAME_ENTRY_SIZE - 4);
        seat.SetName(name);
    }
    return true;
}

bool UpdateUserClothing(EnterTables* tables, int32_t userId, int32_t chair, int32_t value)
{
    PlayerEntry* entry = value < 0 ? nullptr : SeatedEntry(tables, userId, chair);
    // An equal value reports false, so true stands for an actual change.
    if (!entry || entry->GetClothing() == value)
        return false;
    entry->SetClothing(value);
    return true;
}

bool UpdateUserMember(EnterTables* tables, int32_t userId, int32_t chair, int32_t flag)
{
    PlayerEntry* entry = SeatedEntry(tables, userId, chair);
    if (!entry)
        return false;
    const int32_t before = entry->GetFlags();
    // Any nonzero flag sets the bit, and the other flag bits are kept.
    const int32_t after = flag ? (before | USER_FLAG_MEMBER) : (before & ~USER_FLAG_MEMBER);
    entry->SetFlags(after);
    return after != before;
}
