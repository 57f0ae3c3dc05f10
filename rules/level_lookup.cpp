/*
 * Copies a level's title into the caller's buffer of LEVEL_TITLE_SIZE bytes, which is all zeros
 * when the level is not mapped.
 */
#include "rules/level_lookup.h"

#include <cstring>

int FindLevelName(const LevelNameMap& levelNames, int level, char* title)
{
    std::memset(title, 0, LEVEL_TITLE_SIZE);
    const auto it = levelNames.find(level);
    if (it == levelNames.end())
        return 0;
    std::memcpy(title, it->second.title, LEVEL_TITLE_SIZE - 1);
    return 1;
}

void LookupLevelName(const LevelNameMap& levelNames, int level, char* title)
{
    FindLevelName(levelNames, level, title);
}
