#pragma once
// The room record's option and configuration bits that switch room behaviour.
#include <cstdint>

constexpr int32_t ROOM_OPTION_SILVER = 0x4;
constexpr int32_t ROOM_OPTION_NO_QUIT = 0x4000;
constexpr int32_t ROOM_CONFIG_BIT1 = 0x2;
constexpr int32_t ROOM_CONFIG_HIDE_TABLE_NO = 0x8;
constexpr int32_t ROOM_CONFIG_RANDOM_SEAT = 0x40;
constexpr int32_t ROOM_CONFIG_BIT7 = 0x80;
constexpr int32_t ROOM_CONFIG_SAFE_BOX = 0x1000000;

inline bool IsSilverRoomOption(int32_t options) { return (options & ROOM_OPTION_SILVER) != 0; }
inline bool IsNoQuitRoomOption(int32_t options) { return (options & ROOM_OPTION_NO_QUIT) != 0; }
inline bool HasConfigBit1(int32_t config) { return (config & ROOM_CONFIG_BIT1) != 0; }
inline bool IsTableNumberHiddenConfig(int32_t config) { return (config & ROOM_CONFIG_HIDE_TABLE_NO) != 0; }
inline bool IsRandomSeatConfig(int32_t config) { return (config & ROOM_CONFIG_RANDOM_SEAT) != 0; }
inline bool HasConfigBit7(int32_t config) { return (config & ROOM_CONFIG_BIT7) != 0; }
// A player (not a watcher) in a silver room whose configuration allows the safe box.
inline bool SafeBoxAllowed(bool watching, int32_t options, int32_t config)
{
    return !watching && IsSilverRoomOption(options) && (config & ROOM_CONFIG_SAFE_BOX) != 0;
}
