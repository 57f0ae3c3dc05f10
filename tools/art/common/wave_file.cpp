/*
 * Builds a complete wave file in memory and reads back the key figures of one. The encoder writes
 * a fixed 44-byte header and then the samples; the decoder walks the chunks and skips unknown
 * ones.
 */
#include "tools/art/common/wave_file.h"

#include "tools/art/common/byte_order.h"

#include <cstring>

std::vector<uint8_t> EncodeWave(const std::vector<int16_t>& samples, uint32_t sampleRate)
{
    const uint32_t dataSize = uint32_t(samples.size()) * 2;
    std::vector<uint8_t> b;
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The size leaves out the first 8 bytes of the file: 44 - 8 = 36.
    PutLe32(b, 36 + dataSize);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe32(b, 16);
    PutLe16(b, 1); // PCM
    PutLe16(b, 1);
    PutLe32(b, sampleRate);
    PutLe32(b, sampleRate * 2);
    PutLe16(b, 2);
    PutLe16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    PutLe32(b, dataSize);
    for (int16_t s : samples)
        PutLe16(b, uint16_t(s));
    return b;
}

bool DecodeWaveInfo(const std::vector<uint8_t>& bytes, WaveInfo& out)
{
    if (bytes.size() < 12 || std::memcmp(&bytes[0], "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0)
        return false;
    // A data chunk counts only after a usable format chunk, which also keeps the divisor below
    // from being zero.
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= bytes.size())
    {
        uint32_t len = GetLe32(&bytes[pos + 4]);
        if (len > bytes.size() - pos - 8)
            return false;
        const uint8_t* body = &bytes[pos + 8];
        if (std::memcmp(&bytes[pos], "fmt ", 4) == 0 && len >= 16)
        {
            if (GetLe16(body) != 1)
                return false;
            out.channels = GetLe16(body + 2);
            out.sampleRate = GetLe32(body + 4);
            out.bitsPerSample = GetLe16(body + 14);
            haveFormat = out.channels > 0 && (out.bitsPerSample == 8 || out.bitsPerSample == 16);
        }
        else if (std::memcmp(&bytes[pos], "data", 4) == 0 && haveFormat)
        {
            // Counts samples per channel: 400 bytes of 16-bit stereo give 100.
            out.sampleCount = len / (out.channels * out.bitsPerSample / 8);
            return true;
        }
        // Chunks start at even offsets, so a body of 5 bytes advances by 14.
        pos += 8 + len + (len & 1);
    }
    return false;
}
