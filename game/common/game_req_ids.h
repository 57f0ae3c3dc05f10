#pragma once
// Ids of the game's requests. REQ_START, REQ_WATCH_REQUEST, REQ_ONLINE_STATUS,
// REQ_QUIT_REQUEST, REQ_QUIT_REPLY, REQ_TIMEOUT_REPORT and REQ_LEVEL_SCORE
// also come back from the server as notifications of the same id, with the
// server's records.
#include <cstdint>

#include "framework/net/common/request_ids.h"

const std::int32_t REQ_WATCH_REQUEST = 221050;
const std::int32_t REQ_SET_WATCH_PERMISSION = 221052;
const std::int32_t REQ_THROW_CARDS = 221080;
const std::int32_t REQ_PASS = 223000;
const std::int32_t REQ_ONLINE_STATUS = 401004;
const std::int32_t REQ_QUIT_REQUEST = 401006;
const std::int32_t REQ_QUIT_REPLY = 401007;
const std::int32_t REQ_TIMEOUT_REPORT = 401008;
const std::int32_t REQ_TABLE_ENTERED = 401009;
const std::int32_t REQ_MEMBER_NOTICE = 401400;
const std::int32_t REQ_LEVEL_SCORE = 401403;

// A player back online (REQ_ONLINE_STATUS).
const std::int32_t ONLINE_STATUS_BACK = 2;
