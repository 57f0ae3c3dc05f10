#pragma once
// At most one chat line or face every two seconds. Ticks are the system's
// millisecond counter, compared unsigned so that its wrap does no harm.
#include <cstdint>

const std::uint32_t CHAT_SEND_INTERVAL_MS = 2000;

class CChatSendGuard
{
public:
    // False while the last send is less than the interval ago.
    bool CanSend(std::uint32_t now) const;
    void Sent(std::uint32_t now);

private:
    bool m_sent = false;
    std::uint32_t m_lastSend = 0;
};
