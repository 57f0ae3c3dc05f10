#include "support/packet_receiver.h"

#include <algorithm>

#include "support/byte_buffer.h"
#include "support/le_int32.h"
#include "support/log.h"
#include "support/message_envelope.h"
#include "support/packet.h"
#include "support/peer_context.h"

// A message can come in many tiny fragments: growing the buffer by half its
// size or more keeps the copies linear in the message, where growing only by
// what each fragment needs would copy the whole message again and again.
static void ReserveAhead(CByteBuffer& buffer, std::size_t more)
{
    const std::size_t needed = buffer.GetSize() + more;
    if (needed > buffer.GetCapacity())
        buffer.Reserve(std::max(needed, buffer.GetCapacity() + buffer.GetCapacity() / 2));
}

void AppendFragment(CByteBuffer& buffer, const ParsedPacket& packet, const MessageEnvelope& origin)
{
    if (packet.header.fragment == 1)
    {
        MessageEnvelope envelope = origin;
        envelope.serial = packet.header.serial;
        envelope.replyWanted = packet.header.replyWanted;
        unsigned char head[MESSAGE_ENVELOPE_SIZE];
        WriteMessageEnvelope(head, envelope);
        buffer.Clear();
        buffer.Append(head, sizeof(head));
    }
    unsigned char length[4];
    PutInt32LE(length, packet.chunkLength);
    ReserveAhead(buffer, 4 + static_cast<std::size_t>(packet.chunkLength));
    buffer.Append(length, 4);
    buffer.Append(packet.chunk, static_cast<std::size_t>(packet.chunkLength));
}

std::size_t AssembledPayload(const CByteBuffer& buffer, std::int32_t fragments)
{
    const std::size_t overhead = MESSAGE_ENVELOPE_SIZE + 4 * static_cast<std::size_t>(fragments);
    return buffer.GetSize() > overhead ? buffer.GetSize() - overhead : 0;
}

static MessageEnvelope OriginEnvelope(const ReceiveOrigin& origin)
{
    MessageEnvelope envelope;
    envelope.socket = origin.socket;
    envelope.connectionId = origin.connectionId;
    return envelope;
}

static void AbandonMessage(PeerContext& peer)
{
    peer.messageSerial = 0;
    peer.lastFragment = 0;
    peer.messageBuffer.Clear();
}

static bool ProcessMessagePacket(PeerContext& peer, const ParsedPacket& packet,
                                 const ReceiveOrigin& origin, CReceiveSink& sink)
{
    const PacketHeader& h = packet.header;
    if (peer.messageSerial == 0)
    {
        if (h.fragment != 1)
            return true;
        peer.messageSerial = h.serial;
        peer.lastFragment = 0;
    }
    else if (h.serial != peer.messageSerial || h.fragment != peer.lastFragment + 1)
    {
        // A lost fragment: the message cannot be completed.
        AbandonMessage(peer);
        return true;
    }
    AppendFragment(peer.messageBuffer, packet, OriginEnvelope(origin));
    peer.lastFragment = h.fragment;
    if (AssembledPayload(peer.messageBuffer, peer.lastFragment) > origin.maxMessage)
    {
        LogWrite("message %ld over %lu bytes refused", static_cast<long>(h.serial),
                 static_cast<unsigned long>(origin.maxMessage));
        AbandonMessage(peer);
        return false;
    }
    if (h.lastFragment)
    {
        sink.OnMessageAssembled(peer, peer.messageBuffer);
        AbandonMessage(peer);
    }
    return true;
}

static bool ProcessReplyPacket(PeerContext& peer, const ParsedPacket& packet,
                               const ReceiveOrigin& origin, CReceiveSink& sink)
{
    CByteBuffer completed;
    switch (peer.reply.AddFragment(packet, OriginEnvelope(origin), origin.maxMessage, completed))
    {
    case REPLY_FRAGMENT_DROPPED:
        LogWrite("late reply %ld fragment %ld dropped", static_cast<long>(packet.header.serial),
                 static_cast<long>(packet.header.fragment));
        return true;
    case REPLY_FRAGMENT_ADDED:
        return true;
    case REPLY_COMPLETE:
        sink.OnReplyAssembled(peer, packet.header.serial, completed);
        return true;
    case REPLY_UNEXPECTED:
        break;
    }
    LogWrite("unexpected reply %ld fragment %ld", static_cast<long>(packet.header.serial),
             static_cast<long>(packet.header.fragment));
    return false;
}

bool ProcessPacket(PeerContext& peer, const ParsedPacket& packet, const ReceiveOrigin& origin,
                   CReceiveSink& sink)
{
    if (packet.header.kind == PACKET_MESSAGE)
        return ProcessMessagePacket(peer, packet, origin, sink);
    if (packet.header.kind == PACKET_REPLY)
        return ProcessReplyPacket(peer, packet, origin, sink);
    return false;
}

bool ReceiveBytes(PeerContext& peer, const unsigned char* data, std::size_t size,
                  const ReceiveOrigin& origin, CReceiveSink& sink)
{
    if (peer.greetingPending || peer.broken)
        return true;
    CByteBuffer& in = peer.receiveBuffer;
    in.Append(data, size);
    // Packets are taken from the front by offset and the rest moves once:
    // dropping each packet on its own would move the rest once per packet.
    std::size_t used = 0;
    bool good = true;
    while (good)
    {
        ParsedPacket packet;
        const PacketStatus status =
            ParsePacket(in.GetData(used), in.GetSize() - used, origin.maxChunk, &packet);
        if (status == PACKET_INCOMPLETE)
            break;
        if (status == PACKET_BAD)
        {
            const std::int32_t length = GetInt32LE(in.GetData(used));
            if (!IsPacketLengthValid(length, origin.maxChunk))
            {
                // Without a length nothing after it can be framed: stop buffering.
                LogWrite("packet length error! len = %ld", static_cast<long>(length));
                peer.broken = true;
                in.Clear();
                return false;
            }
            LogWrite("bad packet dropped, len = %ld", static_cast<long>(length));
            used += static_cast<std::size_t>(length) + 4;
            good = false;
            break;
        }
        good = ProcessPacket(peer, packet, origin, sink);
        used += packet.size;
    }
    in.RemoveFront(used);
    return good;
}

void EndFirstReadEvent(PeerContext& peer)
{
    if (!peer.greetingPending)
        return;
    peer.greetingPending = false;
    peer.receiveBuffer.Clear();
    peer.reply.Signal();
}
