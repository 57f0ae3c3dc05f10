// Titles of levels in the caller's level-name map.
#pragma once

#include "rules/level_names.h"

// Copies the level's title (LEVEL_TITLE_SIZE bytes, zero-ended) into title;
// 1 when found, else 0 with an empty title.
int FindLevelName(const LevelNameMap& levelNames, int level, char* title);
// The same copy for callers that do not ask whether the level was found.
void LookupLevelName(const LevelNameMap& levelNames, int level, char* title);
