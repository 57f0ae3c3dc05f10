/*
 * Sums up reply times and turns them into a capped average and maximum on each pulse.
 */
#include "framework/net/common/latency_stats.h"

void CLatencyStats::Add(std::uint32_t elapsedMs)
{
    m_count += 1;
    m_sum += elapsedMs;
    if (elapsedMs > m_maximum)
        m_maximum = elapsedMs;
}

void CLatencyStats::TakePulse(std::uint32_t& averageMs, std::uint32_t& maximumMs)
{
    averageMs = m_count > 0 ? m_sum / m_count : 0;
    maximumMs = m_count > 0 ? m_maximum : 0;
    // The cap applies to the results: replies of 10000 and 70000 give average 40000 and maximum
    // 60000.
    if (averageMs > PULSE_LATENCY_CAP)
        averageMs = PULSE_LATENCY_CAP;
    if (maximumMs > PULSE_LATENCY_CAP)
        maximumMs = PULSE_LATENCY_CAP;
    m_sum = 0;
    m_count = 0;
    m_maximum = 0;
}
