#include "framework/views/common/chat_send_guard.h"

bool CChatSendGuard::CanSend(std::uint32_t now) const
{
    // m_sent lets the first send through at any tick. Across the counter's wrap, last 0xFFFFFF00
    // and now 0x100 give 512, still too soon; exactly 2000 passes.
    return !m_sent || now - m_lastSend >= CHAT_SEND_INTERVAL_MS;
}

void CChatSendGuard::Sent(std::uint32_t now)
{
    // CanSend records nothing, so the interval restarts only through this call.
    m_sent = true;
    m_lastSend = now;
}
