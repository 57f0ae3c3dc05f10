#pragma once

#include <cstddef>

#include "support/net_limits.h"

struct MessageEnvelope;
struct NetMessage;

// Takes apart a reassembled message: a 24-byte envelope, then a chunk list
// that joins into an encoded message. 1 with both records new (the receiver
// deletes them and frees the body), or 0 with neither. Nothing joined or
// inflated grows beyond maxMessage bytes.
int DecodeIncomingMessage(const unsigned char* data, std::size_t length, MessageEnvelope** envelope,
                          NetMessage** message, const unsigned char* key, int keyBits, int cipherFlags,
                          int compressionFlags, int maxChunk, std::size_t maxMessage = NET_DEFAULT_MAX_MESSAGE);
