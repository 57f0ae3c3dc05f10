#pragma once
// Lookups in the application's seat and watcher tables, and the updates that
// server notifications and replies make to them. Every record comes from the
// server: counts, chairs and lengths are checked before anything is written.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/app/common/enter_data.h"

// The own user and place, changed by table assignments and moves.
struct OwnPlace
{
    int32_t userId = 0;
    int32_t tableNo = -1;
    int32_t chairNo = -1;
};

// Seats first, then watchers; none for user id 0, which marks a free entry.
const PlayerEntry* FindPlayerEntry(const EnterTables& tables, int32_t userId);
PlayerEntry* FindPlayerEntry(EnterTables& tables, int32_t userId);
const PlayerEntry* FindWatcherEntry(const EnterTables& tables, int32_t userId);
// "name[nickname]", or the name alone without a nickname.
std::string DisplayNameOf(const PlayerEntry& entry);
// The highlight bit of the watcher entry when the user watches, else of the seat.
bool IsHighlightUserIn(const EnterTables& tables, int32_t userId);
// Among the watchers and on no seat.
bool IsWatcherUserIn(const EnterTables& tables, int32_t userId);
// The name of a level, empty when unknown.
const char* LevelNameIn(const EnterTables& tables, int32_t levelIndex);

constexpr size_t TABLE_ASSIGNMENT_HEAD_SIZE = 64;
constexpr size_t TABLE_MOVE_HEAD_SIZE = 68;
constexpr size_t ENTER_REPLY_HEAD_SIZE = 60;
constexpr size_t SEAT_NAME_ENTRY_SIZE = 52;
constexpr size_t SEAT_NAMES_SIZE = SEAT_NAME_ENTRY_SIZE * MAX_SEATS;

// A new table: the own chair from the user-id list, the table, and seat i
// from player record i. The count, or -1 with *error when the record is
// refused (nothing changed).
int ApplyTableAssignment(EnterTables* tables, OwnPlace* own, const unsigned char* record, size_t size,
                         std::string* error);
// A move to another table: each record fills the seat of its own chair.
int ApplyTableMove(EnterTables* tables, OwnPlace* own, const unsigned char* record, size_t size,
                   std::string* error);

// What the enter reply leaves behind its player records.
struct EnterReplyTail
{
    const unsigned char* data = nullptr;
    size_t size = 0;
};
// Seat i from record i, the own user's seat left alone. The count, or -1 with
// *error when refused.
int ApplyTableEnterRecord(EnterTables* tables, int32_t ownUserId, const unsigned char* record, size_t size,
                          EnterReplyTail* tail, std::string* error);
// 8 entries of user id and 48-byte name; a seat takes the name of the entry
// at its index when the user ids agree. False when the block is too short.
bool UpdateSeatNames(EnterTables* tables, const unsigned char* entries, size_t size);
// True when the user's clothing changed; refused for a chair outside 0..7, a
// negative value, an unknown user or a user on another chair.
bool UpdateUserClothing(EnterTables* tables, int32_t userId, int32_t chair, int32_t value);
// True when the member bit changed; refused as above.
bool UpdateUserMember(EnterTables* tables, int32_t userId, int32_t chair, int32_t flag);
