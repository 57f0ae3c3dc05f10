#pragma once

#include <cstddef>
#include <cstdint>

class CByteBuffer;
struct MessageEnvelope;
struct ParsedPacket;
struct PeerContext;

// Where the network thread's reassembled messages go: each buffer holds a
// MessageEnvelope followed by the chunk list of one encoded message.
class CReceiveSink
{
public:
    virtual ~CReceiveSink() = default;
    virtual void OnMessageAssembled(PeerContext& peer, CByteBuffer& assembled) = 0;
    virtual void OnReplyAssembled(PeerContext& peer, std::int32_t serial,
                                  CByteBuffer& assembled) = 0;
};

// The connection the bytes came on, and its limits.
struct ReceiveOrigin
{
    std::int32_t socket = 0;
    std::int32_t connectionId = 0;
    int maxChunk = 0;
    std::size_t maxMessage = 0;
};

// Bytes of one receive: buffered, cut into packets and reassembled. False when
// the stream went bad (a bad packet, a reply nobody asked for, a reply fragment
// out of order, a message beyond the largest): an error for the channel's user.
bool ReceiveBytes(PeerContext& peer, const unsigned char* data, std::size_t size,
                  const ReceiveOrigin& origin, CReceiveSink& sink);

// After the first read notification of a connection in greeting mode: its
// bytes were the server's greeting and are gone; the peer is signalled.
void EndFirstReadEvent(PeerContext& peer);

// One good packet; false for a bad stream.
bool ProcessPacket(PeerContext& peer, const ParsedPacket& packet, const ReceiveOrigin& origin,
                   CReceiveSink& sink);

// Adds one fragment to a reassembly buffer; fragment 1 empties it and writes
// the envelope first.
void AppendFragment(CByteBuffer& buffer, const ParsedPacket& packet, const MessageEnvelope& origin);

// Bytes of encoded message held in a reassembly buffer of that many fragments.
std::size_t AssembledPayload(const CByteBuffer& buffer, std::int32_t fragments);
