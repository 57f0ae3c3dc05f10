/*
 * Names the request ids that go over the wire. DefaultRequestTimeout chooses the reply wait by
 * them, and an id without a case there waits 10 seconds, so a new request that needs longer must
 * be added there too.
 */
#pragma once

#include <cstdint>

// Ids of the framework's requests. REQ_CHAT and REQ_CALL_PLAYER also come
// back from the server as notifications of the same id.
const std::int32_t REQ_ENTER_GAME = 200110;
// The four safe-box ids have no case in DefaultRequestTimeout and so get its default wait.
const std::int32_t REQ_OPEN_SAFE_BOX = 200040;
const std::int32_t REQ_TAKE_FROM_SAFE_BOX = 200041;
const std::int32_t REQ_SAVE_TO_SAFE_BOX = 200042;
const std::int32_t REQ_QUERY_SAFE_BOX = 200043;
const std::int32_t REQ_CHECK_VERSION = 201001;
const std::int32_t REQ_PULSE = 201020;
const std::int32_t REQ_LEAVE_GAME = 201120;
const std::int32_t REQ_LEAVE_RANDOM_SEAT = 201125;
const std::int32_t REQ_QUERY_PLAYING = 201130;
const std::int32_t REQ_TABLE_DATA = 201140;
const std::int32_t REQ_START = 201160;
const std::int32_t REQ_START_WITH_LIMITS = 201161;
const std::int32_t REQ_POST_TABLE_VALUE = 201180;
// WriteCallRecord puts the called user at offset 16, the same place where ReadCalledUserId expects
// it in the notification.
const std::int32_t REQ_CALL_PLAYER = 201200;
const std::int32_t REQ_CHAT = 201210;
const std::int32_t REQ_CHAT_NO_ECHO = 201211;
const std::int32_t REQ_CHANGE_TABLE = 201300;
const std::int32_t REQ_RANDOM_TABLE = 201302;
const std::int32_t REQ_TAKE_LOW_INCOME = 214000;
const std::int32_t REQ_TAKE_LOW_INCOME_EX = 214001;
const std::int32_t REQ_LOW_INCOME_CONFIG = 214010;
const std::int32_t REQ_LOTTERY_DRAW = 214102;
