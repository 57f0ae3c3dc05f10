// The network thread's receive path: bytes arriving in pieces of any size are
// cut into packets, reassembled and handed on, where each message is decoded
// as the channel decodes it. A message the sender frames comes out equal.
#include <cstring>

#include "fuzz/targets/fuzz_bytes.h"
#include "fuzz/targets/fuzz_codec.h"
#include "support/byte_buffer.h"
#include "support/codec_flags.h"
#include "support/greeting.h"
#include "support/message_envelope.h"
#include "support/message_packets.h"
#include "support/net_message.h"
#include "support/packet.h"
#include "support/packet_receiver.h"
#include "support/peer_context.h"

namespace
{

const int kMaxChunk = 512;

CodecParams Codec(bool cipher, bool compress)
{
    return FuzzCodec(cipher, compress, kMaxChunk);
}

// Decodes what comes out the way the channel does; replies go to the slot.
class DecodingSink : public CReceiveSink
{
public:
    explicit DecodingSink(const CodecParams& codec) : m_codec(codec) {}

    void OnMessageAssembled(PeerContext&, CByteBuffer& assembled) override
    {
        MessageEnvelope* envelope = nullptr;
        NetMessage* message = nullptr;
        if (!DecodeAssembled(assembled.GetData(), assembled.GetSize(), m_codec, &envelope, &message))
            return;
        ++messages;
        lastId = message->header.id;
        lastBody.assign(message->body, message->body + message->bodyLength);
        FreeNetMessageBody(message);
        delete message;
        delete envelope;
    }
    void OnReplyAssembled(PeerContext& peer, std::int32_t, CByteBuffer& assembled) override
    {
        MessageEnvelope* envelope = nullptr;
        NetMessage* message = nullptr;
        if (!DecodeAssembled(assembled.GetData(), assembled.GetSize(), m_codec, &envelope, &message))
            return;
        peer.reply.Store(envelope->serial, *message);
        delete message;
        delete envelope;
    }

    int messages = 0;
    std::int32_t lastId = 0;
    std::vector<unsigned char> lastBody;

private:
    CodecParams m_codec;
};

// Feeds the stream in pieces of the given size (0: all at once) until the
// stream goes bad.
bool Feed(PeerContext& peer, const std::vector<unsigned char>& stream, std::size_t piece, CReceiveSink& sink)
{
    ReceiveOrigin origin;
    origin.socket = 3;
    origin.connectionId = 1;
    origin.maxChunk = kMaxChunk;
    origin.maxMessage = 64 * 1024;
    if (piece == 0)
        piece = stream.size() ? stream.size() : 1;
    for (std::size_t at = 0; at < stream.size(); at += piece)
    {
        const std::size_t n = stream.size() - at < piece ? stream.size() - at : piece;
        if (!ReceiveBytes(peer, stream.data() + at, n, origin, sink))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::uint8_t options = in.Byte();
    const std::size_t piece = in.Byte();
    const std::int32_t expected = in.Int();
    const CodecParams codec = Codec(options & 1, options & 2);
    const std::vector<std::uint8_t> stream = in.Rest();

    ParseGreeting(stream.data(), stream.size(), 64);

    {
        PeerContext peer;
        if (options & 4)
            peer.reply.Expect(expected);
        DecodingSink sink(codec);
        Feed(peer, stream, piece, sink);
    }

    // The same bytes as the body of a message framed by the sender.
    NetMessage sent;
    sent.header.id = 201210;
    sent.bodyLength = static_cast<std::int32_t>(stream.size());
    sent.body = stream.empty() ? nullptr : const_cast<unsigned char*>(stream.data());
    CByteBuffer chunks;
    FUZZ_CHECK(EncodeMessageChunks(sent, codec, chunks));
    PacketHeader header;
    header.kind = PACKET_MESSAGE;
    header.serial = 1;
    std::atomic<std::int32_t> sequence{0};
    CByteBuffer framed;
    FUZZ_CHECK(FrameChunks(chunks, header, sequence, (options & 8) != 0, framed));
    std::vector<unsigned char> wire(framed.GetData(), framed.GetData() + framed.GetSize());
    PeerContext peer;
    DecodingSink sink(codec);
    FUZZ_CHECK(Feed(peer, wire, piece, sink));
    FUZZ_CHECK(sink.messages == 1 && sink.lastId == sent.header.id);
    FUZZ_CHECK(sink.lastBody.size() == stream.size());
    FUZZ_CHECK(stream.empty() || std::memcmp(sink.lastBody.data(), stream.data(), stream.size()) == 0);
    return 0;
}
