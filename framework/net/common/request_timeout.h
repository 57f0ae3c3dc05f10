#pragma once

#include <cstdint>

// Seconds an awaited request waits for its reply, chosen by request id.
int DefaultRequestTimeout(std::int32_t requestId);

// The wait in milliseconds. A cap above 0 shortens every wait to at most that
// many milliseconds (tests set it; the table itself stays as it is).
std::uint32_t RequestWaitMs(int seconds, std::uint32_t capMs);
