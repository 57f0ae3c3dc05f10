#pragma once

#include <cstdint>

const std::int32_t PACKET_MESSAGE = 1;   // fragment of a message
const std::int32_t PACKET_REPLY = 2;     // fragment of a reply to a request that wanted one

// The 52 bytes between a packet's length word and its chunk length.
struct PacketHeader
{
    std::int32_t kind = 0;
    std::int32_t sequence = 0;
    std::int32_t hasChecksum = 0;
    std::int32_t checksum = 0;
    std::int32_t reserved16 = 0;
    std::int32_t reserved20 = 0;
    std::int32_t serial = 0;
    std::int32_t fragment = 0;
    std::int32_t lastFragment = 0;
    std::int32_t reserved36 = 0;
    std::int32_t replyWanted = 0;
    std::int32_t reserved44 = 0;
    std::int32_t reserved48 = 0;
};

const int PACKET_HEADER_SIZE = 52;
const int PACKET_CHECKSUM_FLAG_OFFSET = 8;
const int PACKET_CHECKSUM_OFFSET = 12;

void WritePacketHeader(unsigned char* out, const PacketHeader& header);
PacketHeader ReadPacketHeader(const unsigned char* in);
