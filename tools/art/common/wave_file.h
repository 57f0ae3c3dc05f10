// Wave files: mono 16-bit PCM, the form PlaySound plays from memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WaveInfo
{
    uint32_t sampleRate = 0;
    uint32_t channels = 0;
    uint32_t bitsPerSample = 0;
    uint32_t sampleCount = 0;
};

std::vector<uint8_t> EncodeWave(const std::vector<int16_t>& samples, uint32_t sampleRate);
bool DecodeWaveInfo(const std::vector<uint8_t>& bytes, WaveInfo& out);
