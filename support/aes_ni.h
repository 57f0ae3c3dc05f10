#pragma once

#include <cstddef>

// The AES instructions, compiled for them whatever the build's target; call
// only when AesNiSupported() says the processor has them. Round keys are
// 16 * (rounds + 1) bytes; the decryption keys are those of the equivalent
// inverse cipher.
bool AesNiSupported();
void AesNiEncrypt(const unsigned char* roundKeys, int rounds, const unsigned char* in,
                  unsigned char* out, size_t blocks);
void AesNiDecrypt(const unsigned char* roundKeys, int rounds, const unsigned char* in,
                  unsigned char* out, size_t blocks);
