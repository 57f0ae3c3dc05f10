/*
 * Turns the bytes of one receive into whole messages and replies. ReceiveBytes collects them in
 * the peer's receiveBuffer, cuts packets off at their length words and hands each to the sink,
 * whose default ProcessPacket leads back to ProcessPacketSteps. From there messages are rebuilt in
 * the peer's messageBuffer and replies in its reply slot, both through the sink's AppendFragment.
 * A false answer travels back up and ends the cutting loop.
 */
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
    // With 90 bytes held, a capacity of 100 and 20 more to come, 110 are needed and 150 are
    // reserved.
    const std::size_t needed = buffer.GetSize() + more;
    if (needed > buffer.GetCapacity())
        buffer.Reserve(std::max(needed, buffer.GetCapacity() + buffer.GetCapacity() / 2));
}

void AppendFragment(CByteBuffer& buffer, const unsigned char* packet, const PacketHeader& header,
                    const MessageEnvelope& origin)
{
    if (header.fragment == 1)
    {
        // The origin gives the socket and connection id; the serial and reply flag come from the
        // packet that opens the message.
        MessageEnvelope envelope = origin;
        envelope.serial = header.serial;
        envelope.replyWanted = header.replyWanted;
        unsigned char head[MESSAGE_ENVELOPE_SIZE];
        WriteMessageEnvelope(head, envelope);
        buffer.Clear();
        buffer.Append(head, sizeof(head));
    }
    const std::int32_t chunkLength = GetInt32LE(packet + PACKET_HEADER_SIZE);
    // A negative length counts as zero, because the cast alone would turn it into a huge size.
    const std::size_t n = chunkLength > 0 ? static_cast<std::size_t>(chunkLength) : 0;
    ReserveAhead(buffer, 4 + n);
    // The length word is kept in front of its chunk: it marks where the chunk ends, and
    // AssembledPayload counts on 4 such bytes per fragment.
    buffer.Append(packet + PACKET_HEADER_SIZE, 4);
    buffer.Append(packet + PACKET_OVERHEAD, n);
}

std::size_t AssembledPayload(const CByteBuffer& buffer, std::int32_t fragments)
{
    // Three fragments of 10 bytes leave the envelope, 12 bytes of length words and 30 of payload,
    // so the answer is 30.
    const std::size_t overhead = MESSAGE_ENVELOPE_SIZE + 4 * static_cast<std::size_t>(fragments);
    // The sizes are unsigned: subtracting from a shorter buffer would wrap to a huge payload.
    return buffer.GetSize() > overhead ? buffer.GetSize() - overhead : 0;
}

static MessageEnvelope OriginEnvelope(const ReceiveOrigin& origin)
{
    MessageEnvelope envelope;
    envelope.socket = origin.socket;
    envelope.connectionId = origin.connectionId;
    return envelope;
}

bool CReceiveSink::ValidatePacket(PeerContext&, const unsigned char* packet, std::int32_t length,
                                  const ReceiveOrigin& origin)
{
    return ValidatePacketBytes(packet, length, origin.maxChunk);
}

bool CReceiveSink::ProcessPacket(PeerContext& peer, const unsigned char* packet, std::int32_t length,
                                 const ReceiveOrigin& origin)
{
    return ProcessPacketSteps(peer, packet, length, origin, *this);
}

void CReceiveSink::AppendFragment(CByteBuffer& buffer, const unsigned char* packet,
                                  const PacketHeader& header, const ReceiveOrigin& origin)
{
    ::AppendFragment(buffer, packet, header, OriginEnvelope(origin));
}

void CReceiveSink::GetExpectedReply(PeerContext& peer, std::int32_t* serial, std::int32_t* fragments)
{
    peer.reply.GetExpected(serial, fragments);
}

static void AbandonMessage(PeerContext& peer)
{
    // Serial 0 means that no message is open, so the next fragment 1 can start one.
    peer.messageSerial = 0;
    peer.lastFragment = 0;
    peer.messageBuffer.Clear();
}

static bool ProcessMessagePacket(PeerContext& peer, const unsigned char* packet, const PacketHeader& h,
                                 const ReceiveOrigin& origin, CReceiveSink& sink)
{
    if (peer.messageSerial == 0)
    {
        // A later fragment with no message open belongs to one already given up; it is skipped and
        // the stream stays good.
        if (h.fragment != 1)
            return true;
        peer.messageSerial = h.serial;
        peer.lastFragment = 0;
    }
    else if (h.serial != peer.messageSerial || h.fragment != peer.lastFragment + 1)
    {
        // A lost fragment: the message cannot be completed.
        AbandonMessage(peer);
        // A gap costs the message, not the connection, so the answer is still true.
        return true;
    }
    sink.AppendFragment(peer.messageBuffer, packet, h, origin);
    peer.lastFragment = h.fragment;
    // The check follows the append, so the buffer can pass the limit by one fragment before it is
    // emptied.
    if (AssembledPayload(peer.messageBuffer, peer.lastFragment) > origin.maxMessage)
    {
        LogWrite("message %ld over %lu bytes refused", static_cast<long>(h.serial),
                 static_cast<unsigned long>(origin.maxMessage));
        AbandonMessage(peer);
        return false;
    }
    if (h.lastFragment)
    {
        // The buffer is cleared right after this call, so the sink has to take what it needs
        // before it returns.
        sink.OnMessageAssembled(peer, peer.messageBuffer);
        AbandonMessage(peer);
    }
    return true;
}

static bool ProcessReplyPacket(PeerContext& peer, const unsigned char* packet, const PacketHeader& h,
                               const ReceiveOrigin& origin, CReceiveSink& sink)
{
    std::int32_t expected = 0;
    std::int32_t received = 0;
    // This read and AddFragment lock the slot separately, so AddFragment compares both values
    // again.
    sink.GetExpectedReply(peer, &expected, &received);
    // A buffer outside the slot lets OnReplyAssembled run after the slot's lock is released; the
    // sink can then call Store, which takes the same lock.
    CByteBuffer completed;
    // Runs under the slot's lock, so an AppendFragment override that calls the slot would
    // deadlock.
    const auto append = [&](CByteBuffer& buffer) { sink.AppendFragment(buffer, packet, h, origin); };
    switch (peer.reply.AddFragment(h, expected, received, origin.maxMessage, append, completed))
    {
    case REPLY_FRAGMENT_DROPPED:
        LogWrite("late reply %ld fragment %ld dropped", static_cast<long>(h.serial),
                 static_cast<long>(h.fragment));
        return true;
    case REPLY_FRAGMENT_ADDED:
        return true;
    case REPLY_COMPLETE:
        sink.OnReplyAssembled(peer, h.serial, completed);
        return true;
    case REPLY_UNEXPECTED:
        break;
    }
    LogWrite("unexpected reply %ld fragment %ld", static_cast<long>(h.serial),
             static_cast<long>(h.fragment));
    return false;
}

bool ProcessPacketSteps(PeerContext& peer, const unsigned char* packet, std::int32_t length,
                        const ReceiveOrigin& origin, CReceiveSink& sink)
{
    // The length test comes first: it makes sure the chunk length word is there to read. A packet
    // without chunk bytes is refused too.
    if (!packet || length <= PACKET_OVERHEAD ||
        GetInt32LE(packet + PACKET_HEADER_SIZE) != length - PACKET_OVERHEAD)
        return false;
    const PacketHeader header = ReadPacketHeader(packet);
    if (!IsPacketHeaderValid(header))
    {
        LogWrite("packet of kind %ld, serial %ld, fragment %ld dropped",
                 static_cast<long>(header.kind), static_cast<long>(header.serial),
                 static_cast<long>(header.fragment));
        return false;
    }
    if (header.kind == PACKET_MESSAGE)
        return ProcessMessagePacket(peer, packet, header, origin, sink);
    return ProcessReplyPacket(peer, packet, header, origin, sink);
}

bool ReceiveBytes(PeerContext& peer, const unsigned char* data, std::size_t size,
                  const ReceiveOrigin& origin, CReceiveSink& sink)
{
    // Bytes of the greeting are not buffered. After a bad length word later bytes are ignored with
    // true, so that error is reported once.
    if (peer.greetingPending || peer.broken)
        return true;
    CByteBuffer& in = peer.receiveBuffer;
    in.Append(data, size);
    // Packets are taken from the front by offset and the rest moves once:
    // dropping each packet on its own would move the rest once per packet.
    std::size_t used = 0;
    bool good = true;
    while (good && in.GetSize() - used >= 4)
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
        // A length word of 100 makes 104 bytes in all; with fewer buffered, the loop stops and the
        // packet waits for the next receive.
        const std::size_t whole = static_cast<std::size_t>(length) + 4;
        if (in.GetSize() - used < whole)
            break;
        // Points into receiveBuffer itself, so the sink must not change that buffer while it
        // handles the packet.
        const unsigned char* packet = in.GetData(used + 4);
        if (!sink.ValidatePacket(peer, packet, length, origin))
        {
            LogWrite("bad packet dropped, len = %ld", static_cast<long>(length));
            good = false;
        }
        else
            good = sink.ProcessPacket(peer, packet, length, origin);
        // A bad packet is counted as used as well, or the next call would meet it again. Packets
        // behind it stay buffered until then.
        used += whole;
    }
    in.RemoveFront(used);
    return good;
}

void EndFirstReadEvent(PeerContext& peer)
{
    if (!peer.greetingPending)
        return;
    // The signal comes last, so the sender it wakes finds the flag down and the buffer empty.
    peer.greetingPending = false;
    peer.receiveBuffer.Clear();
    peer.reply.Signal();
}
