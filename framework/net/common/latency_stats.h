#pragma once

#include <cstdint>

// Reply times of awaited requests between two pulses.
class CLatencyStats
{
public:
    void Add(std::uint32_t elapsedMs);

    // Average and maximum since the last pulse, each at most PULSE_LATENCY_CAP,
    // 0 and 0 when nothing was counted; the counters start again from zero.
    void TakePulse(std::uint32_t& averageMs, std::uint32_t& maximumMs);

private:
    std::uint32_t m_sum = 0;
    std::uint32_t m_count = 0;
    std::uint32_t m_maximum = 0;
};

const std::uint32_t PULSE_LATENCY_CAP = 60000;
