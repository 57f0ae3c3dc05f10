#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

class CByteBuffer;
struct MessageEnvelope;
struct NetMessage;
struct PacketHeader;

// How a side of the connection encodes its messages.
struct CodecParams
{
    const unsigned char* key = nullptr;
    int keyBits = 0;
    int cipherFlags = 0;
    int compressionFlags = 0;
    int maxChunk = 0;
};

// Serialises and encodes (inner compression layer, outer cipher layer) into
// encoded, cleared first.
bool EncodeMessage(const NetMessage& message, const CodecParams& codec, CByteBuffer& encoded);

// The steps of every sender before the packets: serialise, encode, cut into
// a chunk list.
bool EncodeMessageChunks(const NetMessage& message, const CodecParams& codec, CByteBuffer& chunks);

// One packet per chunk, appended to out, numbered from the sequence counter;
// header gives kind, serial and replyWanted. False for a malformed list.
bool FrameChunks(const CByteBuffer& chunks, const PacketHeader& header,
                 std::atomic<std::int32_t>& sequence, bool checksum, CByteBuffer& out);

// The receiving side: a reassembled envelope and chunk list joined and
// decoded into two new records (the caller frees both), or false with neither.
bool DecodeAssembled(const unsigned char* data, std::size_t size, const CodecParams& codec,
                     MessageEnvelope** envelope, NetMessage** message);
