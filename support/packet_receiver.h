#pragma once

#include <cstddef>
#include <cstdint>

class CByteBuffer;
struct MessageEnvelope;
struct PacketHeader;
struct PeerContext;

// The connection the bytes came on, and its limits.
struct ReceiveOrigin
{
    std::int32_t socket = 0;
    std::int32_t connectionId = 0;
    int maxChunk = 0;
    std::size_t maxMessage = 0;
};

// Where the network thread's reassembled messages go: each buffer holds a
// MessageEnvelope followed by the chunk list of one encoded message. The
// steps of taking a packet in are operations of the sink too, so that a
// channel runs its own; by default they are the library's. A packet is given
// as the bytes after its length word, length of them.
class CReceiveSink
{
public:
    virtual ~CReceiveSink() = default;
    virtual void OnMessageAssembled(PeerContext& peer, CByteBuffer& assembled) = 0;
    virtual void OnReplyAssembled(PeerContext& peer, std::int32_t serial,
                                  CByteBuffer& assembled) = 0;

    // ValidatePacketBytes.
    virtual bool ValidatePacket(PeerContext& peer, const unsigned char* packet, std::int32_t length,
                                const ReceiveOrigin& origin);
    // ProcessPacketSteps.
    virtual bool ProcessPacket(PeerContext& peer, const unsigned char* packet, std::int32_t length,
                               const ReceiveOrigin& origin);
    // AppendFragment with the origin's socket and connection id.
    virtual void AppendFragment(CByteBuffer& buffer, const unsigned char* packet,
                                const PacketHeader& header, const ReceiveOrigin& origin);
    // The serial of the reply awaited (0: none) and its fragments so far.
    virtual void GetExpectedReply(PeerContext& peer, std::int32_t* serial, std::int32_t* fragments);
};

// Bytes of one receive: buffered, cut into packets, each validated and
// processed through the sink. False when the stream went bad (a bad packet, a
// reply nobody asked for, a reply fragment out of order, a message beyond the
// largest): an error for the channel's user.
bool ReceiveBytes(PeerContext& peer, const unsigned char* data, std::size_t size,
                  const ReceiveOrigin& origin, CReceiveSink& sink);

// After the first read notification of a connection in greeting mode: its
// bytes were the server's greeting and are gone; the peer is signalled.
void EndFirstReadEvent(PeerContext& peer);

// One validated packet: its header checked, then fragment reassembly of a
// message or of the awaited reply, through the sink's steps. False for a bad
// stream. A chunk length that disagrees with length is refused here too, so
// nothing is read past the packet whatever validated it.
bool ProcessPacketSteps(PeerContext& peer, const unsigned char* packet, std::int32_t length,
                        const ReceiveOrigin& origin, CReceiveSink& sink);

// Adds one fragment (packet after its length word, chunk length checked) to a
// reassembly buffer; fragment 1 empties it and writes the envelope first.
void AppendFragment(CByteBuffer& buffer, const unsigned char* packet, const PacketHeader& header,
                    const MessageEnvelope& origin);

// Bytes of encoded message held in a reassembly buffer of that many fragments.
std::size_t AssembledPayload(const CByteBuffer& buffer, std::int32_t fragments);
