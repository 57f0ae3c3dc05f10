#pragma once

#include <cstddef>
#include <string>

// The packet key: 16 bytes, kept in the deployment settings file as 32
// hexadecimal digits ([GameServer] PacketKey), shared with the local server.
const std::size_t PACKET_KEY_BYTES = 16;

// False, with out untouched, unless text is exactly 32 hexadecimal digits
// (blanks around them allowed).
bool ParsePacketKey(const std::string& text, unsigned char* out);
