#pragma once

#include <cstdint>

// The AES S-boxes and the combined round tables, computed at run time.
struct AesTables
{
    uint8_t sbox[256];
    uint8_t invSbox[256];
    uint32_t rcon[10];
    uint32_t te[4][256];   // SubBytes + MixColumns, one table per byte position
    uint32_t td[4][256];   // InvSubBytes + InvMixColumns
};

// Builds the tables on first use, once even when several threads ask at once.
const AesTables& BuildAesTables();
