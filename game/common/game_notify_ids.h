#pragma once
// Ids of the game's own server notifications. The game's requests that come
// back as notifications of the same id keep their one name in game_req_ids.h.
#include <cstdint>

#include "game/common/game_req_ids.h"

const std::int32_t REQ_GAME_START = 211040;
const std::int32_t REQ_GAME_RESULT = 211080;
const std::int32_t REQ_POINTS_TAKEN = 211090;
const std::int32_t REQ_WAIT_FOR_PLAYERS = 211300;
const std::int32_t REQ_ADVERT_URL = 211400;
const std::int32_t REQ_WATCH_PERMISSION_CHANGED = 221160;
const std::int32_t REQ_CARDS_THROWN = 221170;
const std::int32_t REQ_CARDS_REVEALED = 221175;
const std::int32_t REQ_HAND_SHOWN = 221200;
const std::int32_t REQ_PASSED = 223100;
const std::int32_t REQ_TABLE_LAYOUT = 401010;
const std::int32_t REQ_MEMBER_BONUS = 401401;
const std::int32_t REQ_MEMBER_SWITCHES = 401402;
