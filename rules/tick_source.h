// Millisecond ticks for a table. Ticks are unsigned 32-bit and wrap after
// about 49 days, so every age is taken as an unsigned difference.
#pragma once

#include <cstdint>

inline uint32_t TicksSince(uint32_t now, uint32_t then)
{
    return now - then;
}

class CTickSource
{
public:
    virtual ~CTickSource() = default;
    virtual uint32_t GetTickCount() = 0;
};

// The process's monotonic clock in milliseconds.
class CSystemTickSource : public CTickSource
{
public:
    uint32_t GetTickCount() override;
    static CSystemTickSource& Instance();
};

// A clock that moves only when told to: tests and replays.
class CManualTickSource : public CTickSource
{
public:
    explicit CManualTickSource(uint32_t start = 1) : m_now(start) {}
    uint32_t GetTickCount() override { return m_now; }
    void Advance(uint32_t ms) { m_now += ms; }
    void Set(uint32_t now) { m_now = now; }

private:
    uint32_t m_now;
};
