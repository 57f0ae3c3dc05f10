#pragma once

#include <cstddef>
#include <cstdint>

struct AesTables;

// FIPS-197 AES block cipher with a 128-, 192- or 256-bit key. Uses the
// processor's AES instructions when it has them, the lookup tables otherwise;
// both give the same bytes.
class CAesCipher
{
public:
    CAesCipher();
    virtual ~CAesCipher() = default;

    // Expands the key. The bit count, rounded up to whole 32-bit words, must
    // come to 4, 6 or 8 words (16, 24 or 32 key bytes); other counts are
    // refused (0).
    virtual int SetKey(const unsigned char* key, int keyBits);
    virtual void EncryptBlock(const unsigned char in[16], unsigned char out[16]) const;
    virtual void DecryptBlock(const unsigned char in[16], unsigned char out[16]) const;

    // Whole blocks in ECB order, several at a time where the hardware allows.
    void EncryptBlocks(const unsigned char* in, unsigned char* out, size_t blocks) const;
    void DecryptBlocks(const unsigned char* in, unsigned char* out, size_t blocks) const;

private:
    static constexpr int MAX_ROUNDS = 14;

    void EncryptWithTables(const unsigned char* in, unsigned char* out) const;
    void DecryptWithTables(const unsigned char* in, unsigned char* out) const;

    const AesTables* m_tables;
    int m_keyWords;
    int m_rounds;
    bool m_hardware;
    uint32_t m_encKey[4 * (MAX_ROUNDS + 1)];
    uint32_t m_decKey[4 * (MAX_ROUNDS + 1)];
    // The same schedules as bytes in round-key order, for the AES instructions.
    unsigned char m_encBytes[16 * (MAX_ROUNDS + 1)];
    unsigned char m_decBytes[16 * (MAX_ROUNDS + 1)];
};

// Whether this processor has the AES instructions.
bool AesHardwareAvailable();
// Lets tests and benchmarks compare the table path on a processor that has
// the instructions; ciphers keyed afterwards follow the setting.
void AllowAesHardware(bool allowed);
