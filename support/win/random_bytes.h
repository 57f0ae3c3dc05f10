#pragma once
// Random bytes from the system's UUID generator, and ids made from them.

// Fills count bytes; 0 when the generator has no unique source.
int GetRandomBytes(unsigned char* out, int count);

// When id (room for 31 characters) is empty: 30 random lower-case hexadecimal
// digits, answer 1. Otherwise, or when no random bytes come, 0.
int MakeRandomHexId(char* id);
