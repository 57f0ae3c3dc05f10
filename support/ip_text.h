#pragma once
// IPv4 addresses as dotted text. An address "in network order" is the
// 32-bit word as a socket address holds it: its bytes in memory are a.b.c.d.
#include <cstdint>

// Dotted text of the address into text (room for 16 characters). Answers 1,
// or 0 when text is null.
int IpToString(uint32_t address, char* text);

// Dotted text (at most 31 characters, in the forms the Windows resolver takes:
// a.b.c.d, a.b.c, a.b or a, each part decimal, octal with a leading 0 or hex
// with 0x) to an address. 0 when the text is no address; 255.255.255.255
// also answers 0, as the platform's call cannot tell it from failure.
int ParseIpAddress(const char* text, uint32_t* address);
