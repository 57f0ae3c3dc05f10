#pragma once

#include <cstddef>

#include "support/net_limits.h"

class CByteBuffer;

// A chunk list is consecutive {32-bit length, that many bytes} entries. Every
// chunk but the last holds exactly maxChunk bytes (1 to NET_MAX_CHUNK).

// Moves in (emptied) into out (cleared first) as a chunk list; returns the
// number of chunks, 0 for an empty input or a maximum out of range.
int SplitChunks(CByteBuffer& in, CByteBuffer& out, int maxChunk);

// Joins a chunk list from in (emptied) into out (cleared first); returns the
// number of chunks joined, 0 on failure or for an empty list. A chunk above
// maxChunk, one longer than the bytes left, or more than maxMessage bytes in
// all fails with a log line. Fewer than 5 bytes left over are ignored.
int JoinChunks(CByteBuffer& in, CByteBuffer& out, int maxChunk,
               std::size_t maxMessage = NET_DEFAULT_MAX_MESSAGE);

// The number of entries in a chunk list, or -1 when an entry's length is not
// above 0 or runs past the bytes held. Fewer than 5 bytes left over are ignored.
int CountChunks(const CByteBuffer& list);
