#pragma once

#include <cstdint>

#include "framework/net/common/request_ids.h"

// Ids of the server's table notifications. REQ_CALL_PLAYER, REQ_CHAT and
// REQ_LOTTERY_DRAW travel both ways and keep their one name in request_ids.h.
const std::int32_t REQ_GAME_ABORTED = 211000;
const std::int32_t REQ_PLAYER_LEFT = 211010;
const std::int32_t REQ_PLAYER_SAT_DOWN = 211011;
const std::int32_t REQ_WATCHER_LEFT = 211020;
const std::int32_t REQ_HALL_FORWARD = 211025;
const std::int32_t REQ_TABLE_ASSIGNED = 211028;
const std::int32_t REQ_PLAYERS_UPDATED = 211030;
const std::int32_t REQ_SILVER_EXHAUSTED = 211110;
const std::int32_t REQ_SCORE_TOO_LOW = 211130;
const std::int32_t REQ_SCORE_TOO_HIGH = 211132;
const std::int32_t REQ_PLAYER_ROUNDS_LIMIT = 211134;
const std::int32_t REQ_TABLE_ROUNDS_LIMIT = 211136;
const std::int32_t REQ_OUT_OF_OPEN_HOURS = 211137;
const std::int32_t REQ_SERVER_NOTICE = 211138;
const std::int32_t REQ_SYSTEM_CHAT = 211200;
const std::int32_t REQ_MATCH_RESULT = 211410;
const std::int32_t REQ_SILVER_CHANGED = 211420;
const std::int32_t REQ_CLOTHING_CHANGED = 211430;
const std::int32_t REQ_MEMBER_CHANGED = 211440;
const std::int32_t REQ_MOVED_TO_TABLE = 211700;
const std::int32_t REQ_AMULET_USED = 211900;
const std::int32_t REQ_NAMES_CHANGED = 211910;
const std::int32_t REQ_TABLE_NOTICE = 211920;
const std::int32_t REQ_LOTTERY_STATE = 214100;
const std::int32_t REQ_LOTTERY_STATE_CHANGED = 214101;
const std::int32_t REQ_LOTTERY_BROADCAST = 214103;

// The sound of being called by another player.
const int SOUND_CALLED = 29012;
