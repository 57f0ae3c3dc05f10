/*
 * Builds and checks packets: a length word, the header, the chunk length and the chunk.
 * BuildPacket appends one to a buffer, and ParsePacket takes the first one from received bytes,
 * filling its result once the length, checksum and header have passed. Both sides compute the CRC
 * as if the flag and checksum words were 0, so the sender stores them after computing it and the
 * receiver puts zeros in their place.
 */
#include "support/packet.h"

#include "support/byte_buffer.h"
#include "support/crc32.h"
#include "support/le_int32.h"
#include "support/net_limits.h"

// Offsets from the start of the packet, length word included.
static const std::size_t CHECKSUM_FLAG_AT = 4 + PACKET_CHECKSUM_FLAG_OFFSET;
// The flag is at 12 and the checksum at 16 to 19; being adjacent, they can be replaced by one run
// of eight zeros.
static const std::size_t CHECKSUM_END = 4 + PACKET_CHECKSUM_OFFSET + 4;

bool BuildPacket(CByteBuffer& out, PacketHeader header, const unsigned char* chunk, int chunkLength,
                 bool checksum)
{
    if (!chunk || chunkLength < 1 || chunkLength > NET_MAX_CHUNK)
        return false;
    header.hasChecksum = 0;
    header.checksum = 0;
    unsigned char prefix[4 + PACKET_OVERHEAD];
    // The length word does not count itself: a chunk of 100 bytes gives 156, and the packet takes
    // 160.
    PutInt32LE(prefix, chunkLength + PACKET_OVERHEAD);
    WritePacketHeader(prefix + 4, header);
    PutInt32LE(prefix + 4 + PACKET_HEADER_SIZE, chunkLength);

    const std::size_t start = out.GetSize();
    out.Reserve(start + sizeof(prefix) + static_cast<std::size_t>(chunkLength));
    out.Append(prefix, sizeof(prefix));
    out.Append(chunk, static_cast<std::size_t>(chunkLength));
    if (!checksum)
        return true;
    // Taken from the offset after the appends, so it does not matter whether the buffer moved
    // while growing. Packets already in out stay outside the CRC.
    unsigned char* packet = out.GetData(start);
    const std::uint32_t crc = Crc32Compute(packet, out.GetSize() - start);
    PutInt32LE(packet + CHECKSUM_FLAG_AT, 1);
    PutInt32LE(packet + CHECKSUM_END - 4, static_cast<std::int32_t>(crc));
    return true;
}

bool IsPacketLengthValid(std::int32_t length, int maxChunk)
{
    // With this cap the sum below is at most 4000 + 56, so it cannot overflow.
    if (maxChunk > NET_MAX_CHUNK)
        maxChunk = NET_MAX_CHUNK;
    return length > PACKET_OVERHEAD && length <= maxChunk + PACKET_OVERHEAD;
}

// The CRC of a packet whose length word is given apart from the rest, with
// hasChecksum and checksum read as 0.
static bool ChecksumMatches(const unsigned char word[4], const unsigned char* rest, std::size_t restSize)
{
    static const unsigned char ZEROS[8] = {};
    const std::size_t flagAt = CHECKSUM_FLAG_AT - 4;
    const std::size_t end = CHECKSUM_END - 4;
    // end is 16 here; a shorter rest would make restSize - end wrap around.
    if (restSize < end)
        return false;
    std::uint32_t crc = Crc32Compute(word, 4);
    crc = Crc32Extend(crc, rest, flagAt);
    crc = Crc32Extend(crc, ZEROS, sizeof(ZEROS));
    crc = Crc32Extend(crc, rest + end, restSize - end);
    return crc == static_cast<std::uint32_t>(GetInt32LE(rest + end - 4));
}

bool IsPacketChecksumValid(const unsigned char* packet, std::size_t size)
{
    return packet && size >= 4 && ChecksumMatches(packet, packet + 4, size - 4);
}

bool ValidatePacketBytes(const unsigned char* packet, std::int32_t length, int maxChunk)
{
    // This comes first because a length of at least 57 puts the fixed offsets read below inside
    // the packet.
    if (!packet || !IsPacketLengthValid(length, maxChunk))
        return false;
    if (GetInt32LE(packet + PACKET_HEADER_SIZE) != length - PACKET_OVERHEAD)
        return false;
    if (GetInt32LE(packet + PACKET_CHECKSUM_FLAG_OFFSET) == 0)
        return true;
    unsigned char word[4];
    // packet starts after the length word, which the CRC covers, so the word is rebuilt from
    // length.
    PutInt32LE(word, length);
    return ChecksumMatches(word, packet, static_cast<std::size_t>(length));
}

bool IsPacketHeaderValid(const PacketHeader& header)
{
    return (header.kind == PACKET_MESSAGE || header.kind == PACKET_REPLY) && header.serial > 0 &&
           header.fragment > 0;
}

PacketStatus ParsePacket(const unsigned char* data, std::size_t available, int maxChunk, ParsedPacket* out)
{
    if (available < 4)
        return PACKET_INCOMPLETE;
    const std::int32_t length = GetInt32LE(data);
    if (!IsPacketLengthValid(length, maxChunk))
        return PACKET_BAD;
    const std::size_t size = static_cast<std::size_t>(length) + 4;
    if (available < size)
        return PACKET_INCOMPLETE;

    if (!ValidatePacketBytes(data + 4, length, maxChunk))
        return PACKET_BAD;
    const PacketHeader header = ReadPacketHeader(data + 4);
    if (!IsPacketHeaderValid(header))
        return PACKET_BAD;

    // out is written only from here on; an incomplete or bad packet leaves it as it was.
    out->header = header;
    out->chunk = data + 4 + PACKET_OVERHEAD;
    out->chunkLength = length - PACKET_OVERHEAD;
    out->size = size;
    return PACKET_COMPLETE;
}
