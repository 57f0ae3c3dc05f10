/*
 * Checks a raw player entry and copies it into the first watcher slot whose user id is 0,
 * returning that slot's index.
 */
#include "framework/app/common/hall_watchers.h"

int AddJoinedWatcher(EnterTables* tables, const unsigned char* payload, size_t size)
{
    if (!payload || size < size_t(PLAYER_ENTRY_SIZE))
        return -1;
    PlayerEntry entry;
    entry.Load(payload);
    // Done before the entry is stored, so the table receives terminated texts.
    entry.TerminateTexts();
    if (entry.GetUserId() == 0)
        return -1;
    for (int i = 0; i < MAX_WATCHERS; ++i)
    {
        if (tables->watchers[i].GetUserId() == 0)
        {
            tables->watchers[i] = entry;
            return i;
        }
    }
    return -1;
}
