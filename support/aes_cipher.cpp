/*
 * Encrypts and decrypts 16-byte AES blocks with a key schedule kept in the object. SetKey has to
 * succeed first: it expands the key into an encryption and a decryption schedule, stores both as
 * words and as bytes, and picks the hardware or the table path. The single-block methods forward
 * to the multi-block ones, which hand the byte schedules to the AES instructions or walk the word
 * schedules through the shared lookup tables. Block calls only read the object, so a new key is
 * the one thing that changes its state.
 */
#include "support/aes_cipher.h"

#include "support/aes_ni.h"
#include "support/aes_tables.h"

#include <atomic>
#include <cstring>

namespace {

// Atomic because one thread may change the setting while another is inside SetKey, the only place
// that reads it.
std::atomic<bool> g_hardwareAllowed{true};

// The first byte becomes the top byte of the word, so a word is one column of the AES state and w
// >> 24 is its row 0. The table lookups and rotations below depend on this order on any processor.
uint32_t LoadBig(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void StoreBig(uint32_t w, unsigned char* p)
{
    p[0] = uint8_t(w >> 24);
    p[1] = uint8_t(w >> 16);
    p[2] = uint8_t(w >> 8);
    p[3] = uint8_t(w);
}

uint32_t SubWord(const AesTables& t, uint32_t w)
{
    return (uint32_t(t.sbox[w >> 24]) << 24) | (uint32_t(t.sbox[(w >> 16) & 0xff]) << 16) |
           (uint32_t(t.sbox[(w >> 8) & 0xff]) << 8) | t.sbox[w & 0xff];
}

// InvMixColumns of one word: the td tables undo the S-box, so feed them S(b).
uint32_t InvMixWord(const AesTables& t, uint32_t w)
{
    // td[k][x] starts from invSbox[x], and invSbox[sbox[b]] is b again, so the substitution
    // cancels out and only the column mixing remains.
    return t.td[0][t.sbox[w >> 24]] ^ t.td[1][t.sbox[(w >> 16) & 0xff]] ^
           t.td[2][t.sbox[(w >> 8) & 0xff]] ^ t.td[3][t.sbox[w & 0xff]];
}

} // namespace

bool AesHardwareAvailable()
{
    // The processor is asked once, on the first call; later calls reuse the answer.
    static const bool available = AesNiSupported();
    return available;
}

void AllowAesHardware(bool allowed)
{
    g_hardwareAllowed = allowed;
}

CAesCipher::CAesCipher()
    : m_tables(nullptr), m_keyWords(0), m_rounds(0), m_hardware(false), m_encKey(),
      m_decKey(), m_encBytes(), m_decBytes()
{
}

// A refused key returns before any member is written, so a cipher that was already keyed keeps
// working with its old key. A count such as 100 bits rounds up to 4 words, and then all 16 key
// bytes are read.
int CAesCipher::SetKey(const unsigned char* key, int keyBits)
{
    // The bit count in words, rounded up: 4, 6 or 8 words, of which all the
    // bytes are used.
    const int nk = keyBits > 0 ? (keyBits + 31) / 32 : 0;
    if (!key || (nk != 4 && nk != 6 && nk != 8))
        return 0;
    const AesTables& t = BuildAesTables();
    const int rounds = nk + 6;
    // One round key of 4 words per round plus one for the initial XOR: 44, 52 or 60 words for 10,
    // 12 or 14 rounds. The last figure fills the arrays exactly.
    const int total = 4 * (rounds + 1);
    for (int i = 0; i < nk; ++i)
        m_encKey[i] = LoadBig(key + 4 * i);
    for (int i = nk; i < total; ++i)
    {
        uint32_t temp = m_encKey[i - 1];
        // The rotation moves the top byte to the bottom. The highest rcon index comes from 4-word
        // keys: i = 40 gives 40 / 4 - 1 = 9, the last of the ten entries.
        if (i % nk == 0)
            temp = SubWord(t, (temp << 8) | (temp >> 24)) ^ t.rcon[i / nk - 1];
        else if (nk > 6 && i % nk == 4)
            temp = SubWord(t, temp);
        // Each word depends on the one before it and the one nk places back, so the schedule can
        // only be filled in rising order.
        m_encKey[i] = m_encKey[i - nk] ^ temp;
    }
    // Equivalent inverse cipher: round keys reversed, InvMixColumns on the inner ones.
    for (int r = 0; r <= rounds; ++r)
    {
        for (int c = 0; c < 4; ++c)
        {
            // With 10 rounds, r = 0 takes words 40 to 43 and r = 10 takes words 0 to 3. The first
            // and last round keys stay unmixed because they are XORed outside the rounds that mix
            // columns.
            const uint32_t w = m_encKey[4 * (rounds - r) + c];
            m_decKey[4 * r + c] = (r == 0 || r == rounds) ? w : InvMixWord(t, w);
        }
    }
    for (int i = 0; i < total; ++i)
    {
        // The byte copies are written top byte first, the order in which the key bytes were read,
        // so they line up with data blocks loaded straight from memory.
        StoreBig(m_encKey[i], m_encBytes + 4 * i);
        StoreBig(m_decKey[i], m_decBytes + 4 * i);
    }
    m_tables = &t;
    m_keyWords = nk;
    m_rounds = rounds;
    // The path is fixed here together with the key, so a later change of the setting never
    // switches a keyed cipher halfway through its data.
    m_hardware = g_hardwareAllowed && AesHardwareAvailable();
    return 1;
}

void CAesCipher::EncryptBlock(const unsigned char in[16], unsigned char out[16]) const
{
    EncryptBlocks(in, out, 1);
}

void CAesCipher::DecryptBlock(const unsigned char in[16], unsigned char out[16]) const
{
    DecryptBlocks(in, out, 1);
}

void CAesCipher::EncryptBlocks(const unsigned char* in, unsigned char* out, size_t blocks) const
{
    // The round count is 0 until a key has been accepted. Without one the call returns silently
    // and leaves the output as it was.
    if (!m_rounds)
        return;
    if (m_hardware)
    {
        AesNiEncrypt(m_encBytes, m_rounds, in, out, blocks);
        return;
    }
    // Each block is read in full before its result is stored, so in and out may be the same
    // buffer; buffers that overlap by an offset would overwrite input not yet read.
    for (size_t i = 0; i < blocks; ++i)
        EncryptWithTables(in + 16 * i, out + 16 * i);
}

void CAesCipher::DecryptBlocks(const unsigned char* in, unsigned char* out, size_t blocks) const
{
    if (!m_rounds)
        return;
    if (m_hardware)
    {
        AesNiDecrypt(m_decBytes, m_rounds, in, out, blocks);
        return;
    }
    for (size_t i = 0; i < blocks; ++i)
        DecryptWithTables(in + 16 * i, out + 16 * i);
}

// Needs a keyed cipher, since m_tables is null before that; EncryptBlocks checks the round count
// first.
void CAesCipher::EncryptWithTables(const unsigned char* in, unsigned char* out) const
{
    const AesTables& t = *m_tables;
    const uint32_t* rk = m_encKey;
    uint32_t s0 = LoadBig(in) ^ rk[0];
    uint32_t s1 = LoadBig(in + 4) ^ rk[1];
    uint32_t s2 = LoadBig(in + 8) ^ rk[2];
    uint32_t s3 = LoadBig(in + 12) ^ rk[3];
    for (int r = 1; r < m_rounds; ++r)
    {
        rk += 4;
        // Taking the four bytes from columns 0, 1, 2 and 3 performs ShiftRows within the lookup.
        // Each further output column starts one column later and wraps round.
        const uint32_t t0 = t.te[0][s0 >> 24] ^ t.te[1][(s1 >> 16) & 0xff] ^
                            t.te[2][(s2 >> 8) & 0xff] ^ t.te[3][s3 & 0xff] ^ rk[0];
        const uint32_t t1 = t.te[0][s1 >> 24] ^ t.te[1][(s2 >> 16) & 0xff] ^
                            t.te[2][(s3 >> 8) & 0xff] ^ t.te[3][s0 & 0xff] ^ rk[1];
        const uint32_t t2 = t.te[0][s2 >> 24] ^ t.te[1][(s3 >> 16) & 0xff] ^
                            t.te[2][(s0 >> 8) & 0xff] ^ t.te[3][s1 & 0xff] ^ rk[2];
        const uint32_t t3 = t.te[0][s3 >> 24] ^ t.te[1][(s0 >> 16) & 0xff] ^
                            t.te[2][(s1 >> 8) & 0xff] ^ t.te[3][s2 & 0xff] ^ rk[3];
        // The new columns are copied back only now because all four were computed from the old
        // values.
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    // The final round has no MixColumns, so it uses the plain S-box instead of the te tables and
    // assembles the bytes itself.
    rk += 4;
    const uint8_t* s = t.sbox;
    auto last = [s](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        return (uint32_t(s[a >> 24]) << 24) | (uint32_t(s[(b >> 16) & 0xff]) << 16) |
               (uint32_t(s[(c >> 8) & 0xff]) << 8) | s[d & 0xff];
    };
    StoreBig(last(s0, s1, s2, s3) ^ rk[0], out);
    StoreBig(last(s1, s2, s3, s0) ^ rk[1], out + 4);
    StoreBig(last(s2, s3, s0, s1) ^ rk[2], out + 8);
    StoreBig(last(s3, s0, s1, s2) ^ rk[3], out + 12);
}

// Has the same shape as encryption because m_decKey is already reversed and mixed, so rk moves
// forward here too. The same precondition holds: a key must have been set.
void CAesCipher::DecryptWithTables(const unsigned char* in, unsigned char* out) const
{
    const AesTables& t = *m_tables;
    const uint32_t* rk = m_decKey;
    uint32_t s0 = LoadBig(in) ^ rk[0];
    uint32_t s1 = LoadBig(in + 4) ^ rk[1];
    uint32_t s2 = LoadBig(in + 8) ^ rk[2];
    uint32_t s3 = LoadBig(in + 12) ^ rk[3];
    for (int r = 1; r < m_rounds; ++r)
    {
        rk += 4;
        // The columns are taken in the order 0, 3, 2, 1, which shifts the rows back the other way.
        const uint32_t t0 = t.td[0][s0 >> 24] ^ t.td[1][(s3 >> 16) & 0xff] ^
                            t.td[2][(s2 >> 8) & 0xff] ^ t.td[3][s1 & 0xff] ^ rk[0];
        const uint32_t t1 = t.td[0][s1 >> 24] ^ t.td[1][(s0 >> 16) & 0xff] ^
                            t.td[2][(s3 >> 8) & 0xff] ^ t.td[3][s2 & 0xff] ^ rk[1];
        const uint32_t t2 = t.td[0][s2 >> 24] ^ t.td[1][(s1 >> 16) & 0xff] ^
                            t.td[2][(s0 >> 8) & 0xff] ^ t.td[3][s3 & 0xff] ^ rk[2];
        const uint32_t t3 = t.td[0][s3 >> 24] ^ t.td[1][(s2 >> 16) & 0xff] ^
                            t.td[2][(s1 >> 8) & 0xff] ^ t.td[3][s0 & 0xff] ^ rk[3];
        s0 = t0;
        s1 = t1;
        s2 = t2;
        s3 = t3;
    }
    rk += 4;
    const uint8_t* s = t.invSbox;
    auto last = [s](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        return (uint32_t(s[a >> 24]) << 24) | (uint32_t(s[(b >> 16) & 0xff]) << 16) |
               (uint32_t(s[(c >> 8) & 0xff]) << 8) | s[d & 0xff];
    };
    StoreBig(last(s0, s3, s2, s1) ^ rk[0], out);
    StoreBig(last(s1, s0, s3, s2) ^ rk[1], out + 4);
    StoreBig(last(s2, s1, s0, s3) ^ rk[2], out + 8);
    StoreBig(last(s3, s2, s1, s0) ^ rk[3], out + 12);
}
