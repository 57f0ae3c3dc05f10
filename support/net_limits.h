#pragma once

#include <cstddef>

// The largest chunk on the wire. The channel may use a smaller maximum, never
// a larger one.
const int NET_MAX_CHUNK = 4000;

// Default for the channel's largest message: more than this, assembled,
// joined or inflated, is a bad message rather than memory of the sender's
// choosing.
const std::size_t NET_DEFAULT_MAX_MESSAGE = 1024 * 1024;
