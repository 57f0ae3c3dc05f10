#pragma once
// The hall's enter data: room record, table record, the player and watcher
// entries and, when the room says so, the level-name block; and the rules
// by which it fills the application's seat and watcher tables.
#include <string>
#include <vector>

#include "records/player_entry.h"
#include "framework/app/common/room_record.h"
#include "framework/app/common/table_record.h"

constexpr int MAX_SEATS = 8;
constexpr int MAX_WATCHERS = 64;
constexpr int LEVEL_NAME_BLOCK_SIZE = 360;
constexpr int MAX_LEVEL_NAMES = 60;
constexpr int ENTER_DATA_HEAD_SIZE = ROOM_RECORD_SIZE + TABLE_RECORD_SIZE;
constexpr int32_t ROOM_CONFIG_RANDOM_SEATS = 0x40;
constexpr int32_t ROOM_CONFIG_KEEP_WAITING = 0x2;
constexpr int32_t USER_STATUS_DROPPED_IN_RANDOM = 12;

// What the enter data fills in the application.
struct EnterTables
{
    RoomRecord room;
    TableRecord table;
    PlayerEntry seats[MAX_SEATS];
    PlayerEntry watchers[MAX_WATCHERS];
    // Name of level n at index n, up to the first empty name.
    std::vector<std::string> levelNames;
};

// Who this client is, from the launch record.
struct OwnSeat
{
    int32_t userId;
    int32_t chair;
    int32_t lookOn;
};

enum EnterResult
{
    ENTER_BAD_BLOCK = -1,   // refused whole; nothing was changed
    ENTER_OWN_MISSING = 0,  // stored, but the own entry is missing or disagrees
    ENTER_OK = 1,
};

// Stores a block into tables. Every count, chair and length is checked
// before anything is written; a bad block is refused with the reason in
// *error. Seat and watcher entries not named by the block keep their contents.
EnterResult StoreEnterData(const unsigned char* data, size_t size, const OwnSeat& own, EnterTables* tables,
                           std::string* error);

// The names of the level-name block (360 bytes, "|"-separated, ending at a zero byte).
std::vector<std::string> SplitLevelNames(const unsigned char* block);
