#pragma once

#include <cstddef>
#include <functional>

#include "support/net_limits.h"

class CByteBuffer;
struct MessageEnvelope;
struct NetMessage;

// The step that joins the chunk list in (emptied) into out: the number of
// chunks joined, 0 on failure.
using ChunkJoiner = std::function<int(CByteBuffer& in, CByteBuffer& out)>;

// Takes apart a reassembled message: a 24-byte envelope, then a chunk list
// that joins into an encoded message. 1 with both records new (the receiver
// deletes them and frees the body), or 0 with neither. Nothing joined or
// inflated grows beyond maxMessage bytes.
int DecodeIncomingMessage(const unsigned char* data, std::size_t length, MessageEnvelope** envelope,
                          NetMessage** message, const unsigned char* key, int keyBits, int cipherFlags,
                          int compressionFlags, int maxChunk, std::size_t maxMessage = NET_DEFAULT_MAX_MESSAGE);

// The same with the channel's own join step in place of JoinChunks.
int DecodeIncomingMessage(const unsigned char* data, std::size_t length, MessageEnvelope** envelope,
                          NetMessage** message, const unsigned char* key, int keyBits, int cipherFlags,
                          int compressionFlags, const ChunkJoiner& join, std::size_t maxMessage);
