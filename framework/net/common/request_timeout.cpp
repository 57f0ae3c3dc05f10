/*
 * Chooses by request id how many seconds to wait for a reply, and converts seconds to milliseconds
 * under an optional cap.
 */
#include "framework/net/common/request_timeout.h"

#include "framework/net/common/request_ids.h"

int DefaultRequestTimeout(std::int32_t requestId)
{
    switch (requestId)
    {
    case REQ_ENTER_GAME:
    case REQ_TAKE_LOW_INCOME:
    case REQ_TAKE_LOW_INCOME_EX:
    case REQ_LOW_INCOME_CONFIG:
        return 30;
    case REQ_CHECK_VERSION:
        return 15;
    case REQ_LEAVE_RANDOM_SEAT:
    case REQ_QUERY_PLAYING:
        return 5;
    default:
        return 10;
    }
}

std::uint32_t RequestWaitMs(int seconds, std::uint32_t capMs)
{
    // The sign is tested before the cast, which would turn -1 into a huge wait. 30 seconds give
    // 30000, or 500 under a cap of 500.
    const std::uint32_t ms = seconds > 0 ? static_cast<std::uint32_t>(seconds) * 1000u : 0u;
    if (capMs > 0 && ms > capMs)
        return capMs;
    return ms;
}
