/*
 * Writes and reads the packet header by walking one table of member pointers, so a field's wire
 * offset is four times its index in the table.
 */
#include "support/packet_header.h"

#include "support/le_int32.h"

// Field order on the wire; the table keeps writer and reader in step.
static std::int32_t PacketHeader::*const PACKET_HEADER_FIELDS[] = {
    &PacketHeader::kind,        &PacketHeader::sequence,   &PacketHeader::hasChecksum,
    &PacketHeader::checksum,    &PacketHeader::reserved16, &PacketHeader::reserved20,
    &PacketHeader::serial,      &PacketHeader::fragment,   &PacketHeader::lastFragment,
    &PacketHeader::reserved36,  &PacketHeader::replyWanted, &PacketHeader::reserved44,
    &PacketHeader::reserved48,
};
// Thirteen fields make 52 bytes. The order matters too: hasChecksum at index 2 and checksum at
// index 3 must stay at offsets 8 and 12, which the packet code reads directly.
static_assert(sizeof(PACKET_HEADER_FIELDS) / sizeof(PACKET_HEADER_FIELDS[0]) * 4 == PACKET_HEADER_SIZE,
              "PacketHeader is 52 bytes");

void WritePacketHeader(unsigned char* out, const PacketHeader& header)
{
    for (auto field : PACKET_HEADER_FIELDS)
    {
        PutInt32LE(out, header.*field);
        out += 4;
    }
}

PacketHeader ReadPacketHeader(const unsigned char* in)
{
    PacketHeader header;
    for (auto field : PACKET_HEADER_FIELDS)
    {
        header.*field = GetInt32LE(in);
        in += 4;
    }
    return header;
}
