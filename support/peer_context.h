#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "support/byte_buffer.h"
#include "support/reply_slot.h"

// What a channel keeps per peer: made new on every connection, so packet
// sequence and message serial start at 1 each time. A channel shares one
// owner among every place that holds the record.
struct PeerContext : std::enable_shared_from_this<PeerContext>
{
    std::atomic<int> busy{0};   // above 0: closing or broken, no new sends
    CReplySlot reply;
    CByteBuffer receiveBuffer;   // received bytes not yet cut into packets
    CByteBuffer messageBuffer;   // the server message being reassembled
    std::int32_t messageSerial = 0;
    std::int32_t lastFragment = 0;
    bool greetingPending = false;   // greeting mode: the first read is the server's greeting
    bool broken = false;            // a bad length word: nothing after it can be framed
    std::atomic<std::int32_t> serialCounter{0};
    std::atomic<std::int32_t> sequenceCounter{0};
};
