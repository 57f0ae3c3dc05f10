#pragma once
// The framework's notification records as the server sends them. Every body
// is outside data: a reader returns false (with the reason) for a body too
// short for its fields or with a count out of range, and never reads past the
// body's end. The dispatcher hands them bodies zero-filled to their record's
// size (notify_record_size.h), so that a short body reads as zeros.
#include <cstddef>
#include <cstdint>
#include <string>

#include "records/player_info_record.h"

// The first word of a body: the user of a watcher-left, a limit or the value for the hall.
bool ReadNotifyFirstInt(const unsigned char* body, std::size_t size, std::int32_t* value, std::string* error);

// 201200: the called user at 16.
bool ReadCalledUserId(const unsigned char* body, std::size_t size, std::int32_t* userId, std::string* error);

struct PlayerLeftNotice
{
    std::int32_t userId = 0;
    std::int32_t chair = -1;
    std::int32_t tableNo = -1;
};
const std::size_t PLAYER_LEFT_SIZE = 32;
bool ReadPlayerLeft(const unsigned char* body, std::size_t size, PlayerLeftNotice* out, std::string* error);

// 211011: a player record whose chair is 0..7.
bool ReadPlayerSatDown(const unsigned char* body, std::size_t size, PlayerInfoRecord* out, std::string* error);

// 211030: a count at 0, then from 20 that many entries.
const std::size_t PLAYERS_UPDATED_HEAD_SIZE = 20;
const std::size_t PLAYER_UPDATE_SIZE = 52;
const std::size_t PLAYER_UPDATE_LEVEL_NAME_SIZE = 32;
struct PlayerUpdate
{
    std::int32_t userId = 0;
    std::int32_t score = 0;
    std::int32_t silver = 0;
    std::int32_t levelIndex = 0;
    std::string levelName;
};
// The count, or -1 with *error.
int CountPlayerUpdates(const unsigned char* body, std::size_t size, std::string* error);
// Entry i of a body that CountPlayerUpdates accepted.
PlayerUpdate ReadPlayerUpdate(const unsigned char* body, int index);

// 211134: the user at 0, the limit at 12.
struct PlayerRoundsLimit
{
    std::int32_t userId = 0;
    std::int32_t limit = 0;
};
bool ReadPlayerRoundsLimit(const unsigned char* body, std::size_t size, PlayerRoundsLimit* out, std::string* error);

// 211136: the limit at 8.
bool ReadTableRoundsLimit(const unsigned char* body, std::size_t size, std::int32_t* limit, std::string* error);

// 211137: the open periods, hours * 100 + minutes.
const int MAX_OPEN_PERIODS = 8;
const std::size_t OPEN_HOURS_SIZE = 92;
struct OpenHours
{
    int count = 0;   // 0..MAX_OPEN_PERIODS
    std::int32_t starts[MAX_OPEN_PERIODS] = {};
    std::int32_t ends[MAX_OPEN_PERIODS] = {};
};
bool ReadOpenHours(const unsigned char* body, std::size_t size, OpenHours* out, std::string* error);

// The text at offset (211138 at 8, 211410 at 32): up to its zero or the body's end.
bool ReadNotifyText(const unsigned char* body, std::size_t size, std::size_t offset, std::string* text,
                    std::string* error);
const std::size_t SERVER_NOTICE_TEXT_OFFSET = 8;
const std::size_t MATCH_RESULT_TEXT_OFFSET = 32;

// 211420: the chair at 4 and the kind at 8.
struct SilverChange
{
    std::int32_t chair = -1;
    std::int32_t kind = 0;
};
bool ReadSilverChange(const unsigned char* body, std::size_t size, SilverChange* out, std::string* error);

// 211430 and 211440: {user id, chair, value}.
struct UserValueChange
{
    std::int32_t userId = 0;
    std::int32_t chair = -1;
    std::int32_t value = 0;
};
bool ReadUserValueChange(const unsigned char* body, std::size_t size, UserValueChange* out, std::string* error);

// 211028: where the start record lies behind n player records; false when
// the count is out of range or the records do not fit.
bool LocateAssignedStart(const unsigned char* body, std::size_t size, std::size_t* offset, std::string* error);
