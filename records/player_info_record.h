#pragma once
// The game server's form of a player (136 bytes) and its conversion to and
// from the application's entry.
#include "records/player_entry.h"

constexpr int PLAYER_INFO_SIZE = 136;

struct PlayerInfoRecord : RecordBytes<PLAYER_INFO_SIZE>
{
    int32_t GetUserId() const { return Int(0); }
    void SetUserId(int32_t v) { SetInt(0, v); }
    int32_t GetFlags() const { return Int(4); }
    int32_t GetStatus() const { return Int(8); }
    int32_t GetTableNo() const { return Int(12); }
    int32_t GetChair() const { return Int(16); }
    int32_t GetLevelIndex() const { return Int(88); }
    const char* GetName() const { return Text(36); }
    const char* GetNickname() const { return Text(68); }

    void TerminateTexts()
    {
        TerminateText(36, PLAYER_NAME_SIZE);
        TerminateText(68, PLAYER_NICKNAME_SIZE);
    }
};
static_assert(sizeof(PlayerInfoRecord) == PLAYER_INFO_SIZE, "player info record layout");

// Reads a record from outside data; false when fewer than 136 bytes remain.
bool ReadPlayerInfoRecord(const unsigned char* data, size_t size, PlayerInfoRecord* out);
// Copies the record's fields into entry (the others are kept); the level name
// is the caller's lookup of the record's level index (null or "" when unknown).
void FillPlayerEntryFields(PlayerEntry* entry, const PlayerInfoRecord& record, const char* levelName);
// The other way, into a zeroed record.
void PlayerEntryToInfoRecord(PlayerInfoRecord* record, const PlayerEntry& entry);
