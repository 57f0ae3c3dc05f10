#pragma once

#include <cstddef>
#include <cstdint>

#include "support/packet_header.h"

class CByteBuffer;

// A packet: length word L, PacketHeader, chunk length n, chunk; L = n + 56.
const int PACKET_OVERHEAD = PACKET_HEADER_SIZE + 4;

// Appends one packet to out. With checksum the CRC-32 of the whole packet,
// computed with hasChecksum and checksum 0, is stored and hasChecksum set.
// False, with nothing appended, for a chunk length outside 1 to NET_MAX_CHUNK.
bool BuildPacket(CByteBuffer& out, PacketHeader header, const unsigned char* chunk, int chunkLength,
                 bool checksum);

// L from 57 to maxChunk + 56: a packet must hold its header, its chunk length
// and at least one byte of chunk.
bool IsPacketLengthValid(std::int32_t length, int maxChunk);

// packet: L + 4 bytes from the length word on; too short to hold a header is false.
bool IsPacketChecksumValid(const unsigned char* packet, std::size_t size);

// The receiver's tests of one whole packet, given after its length word
// (length bytes): the length, a chunk length that agrees with it and, when
// the packet says it has one, its checksum.
bool ValidatePacketBytes(const unsigned char* packet, std::int32_t length, int maxChunk);

// A kind of 1 or 2, a serial and a fragment above 0.
bool IsPacketHeaderValid(const PacketHeader& header);

enum PacketStatus
{
    PACKET_INCOMPLETE,   // more bytes are needed
    PACKET_COMPLETE,     // a good packet; its size bytes may be dropped
    PACKET_BAD,          // the stream is broken here
};

struct ParsedPacket
{
    PacketHeader header;
    const unsigned char* chunk = nullptr;   // points into the bytes given
    int chunkLength = 0;
    std::size_t size = 0;                   // L + 4
};

// Cuts the first packet out of received bytes. A bad length word is refused
// as soon as it is read; then the checksum, the kind, the serial, the
// fragment and a chunk length that disagrees with L are checked.
PacketStatus ParsePacket(const unsigned char* data, std::size_t available, int maxChunk, ParsedPacket* out);
