/*
 * Start writes the whole request at once, then Feed gathers replies of 8 bytes. A connect is over
 * after the first. A bind reports LISTENING after the first and READY after the second, with
 * m_step telling the two apart.
 */
#include "support/socks4_handshake.h"

#include <cstring>

namespace
{
constexpr unsigned char kGranted = 90;
}

CSocks4Handshake::CSocks4Handshake(bool byName, int mode, const ProxyTarget& target)
    : m_byName(byName), m_mode(mode), m_target(target)
{
}

ProxyEvent CSocks4Handshake::Start(std::string& out)
{
    // Address 0 asks the proxy to resolve the host, which needs SOCKS4A and a name.
    const bool sendName = m_target.address == 0;
    if (sendName && (!m_byName || m_target.host.empty()))
        return Fail(PROXYERR_UNRESOLVED);
    // The name ends at a zero byte in the request, so one inside it would cut it short.
    if (sendName && m_target.host.find('\0') != std::string::npos)
        return Fail(PROXYERR_FAILED);
    out += '\x04';
    out += static_cast<char>(m_mode == PROXY_MODE_BIND ? 2 : 1);
    // High byte first: port 8080 goes out as 0x1F, 0x90.
    out += static_cast<char>(m_target.port >> 8);
    out += static_cast<char>(m_target.port & 0xFF);
    if (sendName)
    {
        // The length is given because the text begins with zero bytes and would otherwise count as
        // empty.
        out.append("\0\0\0\x01", 4);  // 0.0.0.1: the name follows the user id
    }
    else
    {
        char address[4];
        std::memcpy(address, &m_target.address, 4);
        out.append(address, 4);
    }
    out += '\0';  // empty user id
    if (sendName)
    {
        out += m_target.host;
        out += '\0';
    }
    m_step = 1;
    m_reply.Expect(8);
    return {};
}

size_t CSocks4Handshake::Wanted() const
{
    return m_step == 1 || m_step == 2 ? m_reply.Wanted() : 0;
}

ProxyEvent CSocks4Handshake::Feed(const unsigned char* data, size_t size, std::string& out)
{
    // Until all 8 bytes are in, the default event asks for more.
    if (!m_reply.Add(data, size))
        return {};
    if (m_reply[0] != 0 || m_reply[1] != kGranted)
        return Fail(PROXYERR_FAILED);
    if (m_mode == PROXY_MODE_BIND && m_step == 1)
    {
        ProxyEvent listening;
        listening.kind = ProxyEvent::LISTENING;
        // Address and port are copied byte for byte, so they stay in network order.
        const unsigned char address[4] = {m_reply[4], m_reply[5], m_reply[6], m_reply[7]};
        std::memcpy(&listening.address, address, 4);
        const unsigned char port[2] = {m_reply[2], m_reply[3]};
        std::memcpy(&listening.port, port, 2);
        m_step = 2;
        m_reply.Expect(8);
        return listening;
    }
    m_step = 0;
    m_reply.Expect(0);
    ProxyEvent ready;
    ready.kind = ProxyEvent::READY;
    return ready;
}
