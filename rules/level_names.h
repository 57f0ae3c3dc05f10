// The level-name map handed in by the caller: level -> title.
#pragma once

#include <cstdint>
#include <unordered_map>

constexpr int LEVEL_TITLE_SIZE = 32;

struct LevelNameEntry
{
    int32_t value = 0;
    char title[LEVEL_TITLE_SIZE] = {};
};

using LevelNameMap = std::unordered_map<int, LevelNameEntry>;
