/*
 * Decides which players the list shows, what their cells say and where a new row goes. Seated
 * players come first, by rising chair number, and watchers follow; PlayerRowPosition relies on the
 * existing rows being in that order.
 */
#include "framework/views/common/player_list_rows.h"

#include "framework/app/common/format_text.h"
#include "framework/app/common/seat_tables.h"

const char* const PLAYER_COL_NAME = "用户名";
const char* const PLAYER_COL_LEVEL = "级别";
const char* const PLAYER_COL_SCORE = "积分";
const char* const PLAYER_COL_SILVER = "银子";
const char* const PLAYER_COL_WATCHED = "旁观对象";

const char* PlayerColumnSpec(bool silverRoom)
{
    // Only the order and some numbers differ between the rooms. The headings repeat the
    // PLAYER_COL_ texts above and must stay equal to them.
    return silverRoom ? "用户名|140|0|银子|80|0|级别|60|0|积分|60|0|旁观对象|100|0|"
                      : "用户名|140|0|级别|60|0|积分|80|0|银子|60|0|旁观对象|100|0|";
}

PlayerRowTexts PlayerRowTextsOf(const EnterTables& tables, const PlayerEntry& entry)
{
    PlayerRowTexts texts;
    texts.name = entry.GetName();
    texts.level = entry.GetLevelName();
    texts.score = FormatInt(entry.GetScore());
    texts.silver = FormatInt(entry.GetSilver());
    const int32_t chair = entry.GetChair();
    // The chair is checked before it indexes seats. For a player who is not watching, the watched
    // cell stays empty.
    if (entry.GetLookOn() != 0 && chair >= 0 && chair < MAX_SEATS)
        texts.watched = tables.seats[chair].GetName();
    return texts;
}

bool IsListedEntry(const PlayerListViewer& viewer, const PlayerEntry& entry)
{
    // Such a viewer sees only the own entry, which must still pass the test below.
    if (viewer.hiddenTablePlayer && entry.GetUserId() != viewer.ownUserId)
        return false;
    return entry.GetUserId() != 0 && entry.GetName()[0] != 0;
}

int PlayerRowPosition(const EnterTables& tables, const std::vector<int32_t>& rowUserIds, const PlayerEntry& entry)
{
    const int count = static_cast<int>(rowUserIds.size());
    // A watcher goes behind all existing rows.
    if (entry.GetLookOn() != 0)
        return count;
    for (int row = 0; row < count; ++row)
    {
        const int32_t user = rowUserIds[static_cast<size_t>(row)];
        // The first watcher row ends the seated part. With chairs 0 and 2 and then a watcher,
        // chair 1 goes to row 1 and chair 3 to row 2.
        if (IsWatcherUserIn(tables, user))
            return row;
        const PlayerEntry* other = FindPlayerEntry(tables, user);
        // A row whose user is no longer found gets -1 and is passed over.
        const int32_t chair = other ? other->GetChair() : -1;
        if (chair >= 0 && chair > entry.GetChair())
            return row;
    }
    return count;
}
