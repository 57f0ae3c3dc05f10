#pragma once
// Random hexadecimal ids (game ids, the machine id).

// Fills count bytes; answers 1, or 0 when the source has no random bytes.
using RandomSource = int (*)(unsigned char* out, int count);

constexpr int HEX_ID_LENGTH = 30;

// When id is empty: writes HEX_ID_LENGTH lower-case hexadecimal digits from
// the source and answers 1. An id that holds text is left as it is (0); when
// the source fails the id stays empty (0).
int MakeHexId(char* id, RandomSource source);
