#include "support/packet.h"

#include "support/byte_buffer.h"
#include "support/crc32.h"
#include "support/le_int32.h"
#include "support/net_limits.h"

// Offsets from the start of the packet, length word included.
static const std::size_t CHECKSUM_FLAG_AT = 4 + PACKET_CHECKSUM_FLAG_OFFSET;
static const std::size_t CHECKSUM_END = 4 + PACKET_CHECKSUM_OFFSET + 4;

bool BuildPacket(CByteBuffer& out, PacketHeader header, const unsigned char* chunk, int chunkLength,
                 bool checksum)
{
    if (!chunk || chunkLength < 1 || chunkLength > NET_MAX_CHUNK)
        return false;
    header.hasChecksum = 0;
    header.checksum = 0;
    unsigned char prefix[4 + PACKET_OVERHEAD];
    PutInt32LE(prefix, chunkLength + PACKET_OVERHEAD);
    WritePacketHeader(prefix + 4, header);
    PutInt32LE(prefix + 4 + PACKET_HEADER_SIZE, chunkLength);

    const std::size_t start = out.GetSize();
    out.Reserve(start + sizeof(prefix) + static_cast<std::size_t>(chunkLength));
    out.Append(prefix, sizeof(prefix));
    out.Append(chunk, static_cast<std::size_t>(chunkLength));
    if (!checksum)
        return true;
    unsigned char* packet = out.GetData(start);
    const std::uint32_t crc = Crc32Compute(packet, out.GetSize() - start);
    PutInt32LE(packet + CHECKSUM_FLAG_AT, 1);
    PutInt32LE(packet + CHECKSUM_END - 4, static_cast<std::int32_t>(crc));
    return true;
}

bool IsPacketLengthValid(std::int32_t length, int maxChunk)
{
    if (maxChunk > NET_MAX_CHUNK)
        maxChunk = NET_MAX_CHUNK;
    return length > PACKET_OVERHEAD && length <= maxChunk + PACKET_OVERHEAD;
}

bool IsPacketChecksumValid(const unsigned char* packet, std::size_t size)
{
    static const unsigned char ZEROS[8] = {};
    if (!packet || size < CHECKSUM_END)
        return false;
    std::uint32_t crc = Crc32Compute(packet, CHECKSUM_FLAG_AT);
    crc = Crc32Extend(crc, ZEROS, sizeof(ZEROS));
    crc = Crc32Extend(crc, packet + CHECKSUM_END, size - CHECKSUM_END);
    return crc == static_cast<std::uint32_t>(GetInt32LE(packet + CHECKSUM_END - 4));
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

    const PacketHeader header = ReadPacketHeader(data + 4);
    if (header.hasChecksum && !IsPacketChecksumValid(data, size))
        return PACKET_BAD;
    if (header.kind != PACKET_MESSAGE && header.kind != PACKET_REPLY)
        return PACKET_BAD;
    if (header.serial <= 0 || header.fragment <= 0)
        return PACKET_BAD;
    const std::int32_t chunkLength = GetInt32LE(data + 4 + PACKET_HEADER_SIZE);
    if (chunkLength != length - PACKET_OVERHEAD)
        return PACKET_BAD;

    out->header = header;
    out->chunk = data + 4 + PACKET_OVERHEAD;
    out->chunkLength = chunkLength;
    out->size = size;
    return PACKET_COMPLETE;
}
