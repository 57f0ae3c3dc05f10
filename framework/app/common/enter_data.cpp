/*
 * Checks the hall's enter data and then copies it into the application's tables. The block holds
 * the room and table records, the player entries, the watcher entries and an optional level-name
 * block, in that order. StoreEnterData loads everything into locals and validates it before it
 * writes to the tables, so a refusal leaves them as they were. Last, it looks up the client's own
 * entry to choose between the two stored results.
 */
#include "framework/app/common/enter_data.h"

#include <cstring>

#include "records/text_fields.h"
#include "support/log.h"

std::vector<std::string> SplitLevelNames(const unsigned char* block)
{
    // The extra byte keeps the text terminated even when the block has no zero byte.
    char text[LEVEL_NAME_BLOCK_SIZE + 1] = {};
    std::memcpy(text, block, LEVEL_NAME_BLOCK_SIZE);
    char* fields[MAX_LEVEL_NAMES];
    char* rest = nullptr;
    const int count = SplitFields(text, fields, MAX_LEVEL_NAMES, &rest);
    std::vector<std::string> names;
    // The fields point into the local text, so the names are copied out. "A|B||C" yields A and B
    // only.
    for (int i = 0; i < count && fields[i][0]; i++)
        names.emplace_back(fields[i]);
    return names;
}

namespace
{
bool Dropped(const PlayerEntry& entry, const RoomRecord& room, const OwnSeat& own)
{
    // Room config 0x40 lets a player with status 12 be dropped, while 0x42 keeps them. The
    // client's own chair is exempt.
    const int32_t config = room.GetRoomConfig();
    return (config & ROOM_CONFIG_RANDOM_SEATS) && !(config & ROOM_CONFIG_KEEP_WAITING) &&
           entry.GetChair() != own.chair && entry.GetStatus() == USER_STATUS_DROPPED_IN_RANDOM;
}

EnterResult Refuse(std::string* error, const std::string& why)
{
    LogWrite("%s", why.c_str());
    if (error)
        *error = why;
    return ENTER_BAD_BLOCK;
}

const PlayerEntry* FindOwn(const EnterTables& tables, int32_t userId)
{
    if (userId == 0)
        return nullptr;
    for (const PlayerEntry& e : tables.seats)
        if (e.GetUserId() == userId)
            return &e;
    for (const PlayerEntry& e : tables.watchers)
        if (e.GetUserId() == userId)
            return &e;
    return nullptr;
}
}

EnterResult StoreEnterData(const unsigned char* data, size_t size, const OwnSeat& own, EnterTables* tables,
                           std::string* error)
{
    if (!data || size < static_cast<size_t>(ENTER_DATA_HEAD_SIZE))
        return Refuse(error, "enter data shorter than its room and table records: " + std::to_string(size));
    RoomRecord room;
    room.Load(data);
    // Texts from the block may fill their fields without a closing zero, so they are terminated
    // before use.
    room.TerminateTexts();
    TableRecord table;
    table.Load(data + ROOM_RECORD_SIZE);

    const int32_t players = table.GetPlayerCount();
    const int32_t watchers = table.GetWatcherCount();
    if (players < 0 || players > MAX_SEATS)
        return Refuse(error, "enter data player count out of range: " + std::to_string(players));
    if (watchers < 0 || watchers > MAX_WATCHERS)
        return Refuse(error, "enter data watcher count out of range: " + std::to_string(watchers));
    const bool hasLevels = room.GetHasLevelNames() != 0;
    const size_t entriesAt = ENTER_DATA_HEAD_SIZE;
    // Both counts are range-checked by now, so at most 72 entries are multiplied and the sum
    // cannot overflow.
    const size_t levelsAt = entriesAt + PLAYER_ENTRY_SIZE * static_cast<size_t>(players + watchers);
    const size_t needed = levelsAt + (hasLevels ? LEVEL_NAME_BLOCK_SIZE : 0);
    if (size < needed)
        return Refuse(error, "enter data of " + std::to_string(size) + " bytes, its counts need " +
                                 std::to_string(needed));

    PlayerEntry entries[MAX_SEATS + MAX_WATCHERS];
    for (int i = 0; i < players + watchers; i++)
    {
        entries[i].Load(data + entriesAt + PLAYER_ENTRY_SIZE * static_cast<size_t>(i));
        entries[i].TerminateTexts();
    }
    for (int i = 0; i < players; i++)
    {
        // The chair becomes an index into seats below, so 8 is already refused. Watchers are
        // stored by position, and their chairs are not checked here.
        const int32_t chair = entries[i].GetChair();
        if (chair < 0 || chair >= MAX_SEATS)
            return Refuse(error, "enter data player entry " + std::to_string(i) + " has chair " +
                                     std::to_string(chair));
    }

    // Checked: from here on nothing can fail.
    tables->room = room;
    tables->table = table;
    int32_t kept = 0;
    for (int i = 0; i < players; i++)
    {
        if (Dropped(entries[i], room, own))
            continue;
        tables->seats[entries[i].GetChair()] = entries[i];
        kept++;
    }
    for (int i = 0; i < watchers; i++)
        tables->watchers[i] = entries[players + i];
    if (hasLevels)
        tables->levelNames = SplitLevelNames(data + levelsAt);
    // The table's count must match the entries kept: four players with one dropped are recorded as
    // three.
    tables->table.SetPlayerCount(kept);

    // The search covers whole tables, including slots this block did not fill. The tables stay
    // updated even when the own entry is missing or differs.
    const PlayerEntry* mine = FindOwn(*tables, own.userId);
    if (!mine || mine->GetLookOn() != own.lookOn || mine->GetChair() != own.chair)
        return ENTER_OWN_MISSING;
    return ENTER_OK;
}
