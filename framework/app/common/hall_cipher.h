#pragma once
// The hall's blocks: AES-128 in ECB mode under the hall key, no other layer.
// The key is a deployment setting ([GameHall] HallKey, 32 hexadecimal
// digits) shared with the hall; it is never compiled in and never logged.
#include <cstddef>
#include <string>
#include <vector>

constexpr size_t HALL_KEY_BYTES = 16;

// False, with out untouched, unless text is exactly 32 hexadecimal digits.
bool ParseHallKey(const std::string& text, unsigned char* out);

// The size of an enciphered block of plainSize bytes (whole blocks, plus one).
size_t HallCipherSize(size_t plainSize);

// Deciphers a block into size bytes. A trailing partial block cannot be
// deciphered; its bytes come out as zeros. False for a refused key.
bool DecipherHallData(const unsigned char* key, const unsigned char* block, size_t size,
                      std::vector<unsigned char>* out);

// The hall's side: HallCipherSize(size) bytes.
std::vector<unsigned char> EncipherHallData(const unsigned char* key, const unsigned char* plain, size_t size);
