/*
 * Opens a tunnel through an HTTP proxy by sending one CONNECT request and reading the reply head
 * up to its blank line. Start must run first: it writes the request and sets m_step to 1, which
 * makes Wanted ask for a byte and lets Feed pass bytes to Take. Take collects them in m_reply,
 * checks them as they arrive and returns m_step to 0 when the tunnel is ready.
 */
#include "support/http_connect_handshake.h"

#include "support/base64_coder.h"
#include "support/ip_text.h"

namespace
{
// A host that could end the request line or add a header is refused.
bool IsSafeHost(const std::string& host)
{
    // Read as unsigned, so bytes from 0x80 up pass instead of comparing as negative.
    for (unsigned char c : host)
    {
        if (c <= ' ' || c == 0x7F)
            return false;
    }
    return !host.empty();
}

bool EndsWith(const std::string& text, const char* tail, size_t n)
{
    return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}
}  // namespace

CHttpConnectHandshake::CHttpConnectHandshake(const ProxyTarget& target,
                                             const ProxyLogin& login)
    : m_target(target), m_login(login)
{
}

ProxyEvent CHttpConnectHandshake::Start(std::string& out)
{
    std::string host = m_target.host;
    // A host name wins over the address; with neither, host stays empty and is refused below.
    if (host.empty() && m_target.address != 0)
    {
        char dotted[16];
        IpToString(m_target.address, dotted);
        host = dotted;
    }
    if (!IsSafeHost(host))
        return Fail(PROXYERR_FAILED);
    const std::string hostPort = host + ":" + std::to_string(m_target.port);
    out += "CONNECT " + hostPort + " HTTP/1.1\r\nHost: " + hostPort + "\r\n";
    if (m_login.set)
    {
        // One header line whatever the length: Base64 without line breaks.
        const std::string basic = CBase64Coder().Encode(m_login.user + ":" + m_login.password);
        out += "Authorization: Basic " + basic + "\r\n";
        out += "Proxy-Authorization: Basic " + basic + "\r\n";
    }
    out += "\r\n";
    m_step = 1;
    m_reply.clear();
    m_statusSeen = false;
    return {};
}

size_t CHttpConnectHandshake::Wanted() const
{
    // One byte at a time: the tunnel's first byte must stay in the socket.
    return m_step == 1 ? 1 : 0;
}

ProxyEvent CHttpConnectHandshake::Feed(const unsigned char* data, size_t size,
                                       std::string& out)
{
    for (size_t i = 0; i < size && m_step == 1; ++i)
    {
        const ProxyEvent e = Take(static_cast<char>(data[i]));
        if (e.kind != ProxyEvent::MORE)
            return e;
    }
    return {};
}

ProxyEvent CHttpConnectHandshake::Take(char c)
{
    if (m_reply.size() >= MAX_REPLY)
        return Fail(PROXYERR_FAILED);
    m_reply += c;
    static const char kVersion[] = "HTTP/";
    // Only the bytes received so far are compared, so after "HT" two are checked and a foreign
    // reply fails at its first wrong byte.
    const size_t common = m_reply.size() < 5 ? m_reply.size() : 5;
    if (m_reply.compare(0, common, kVersion, common) != 0)
        return Fail(PROXYERR_FAILED);
    if (!m_statusSeen && EndsWith(m_reply, "\r\n", 2))
    {
        const size_t blank = m_reply.find(' ');
        // In "HTTP/1.1 200 OK" the blank is at 8 and the '2' at 9, so any 2xx status passes. The
        // size less 2 keeps the CR LF from being taken for a status.
        if (blank == std::string::npos || blank + 1 >= m_reply.size() - 2 ||
            m_reply[blank + 1] != '2')
            return Fail(PROXYERR_FAILED);
        m_statusSeen = true;
    }
    if (m_statusSeen && EndsWith(m_reply, "\r\n\r\n", 4))
    {
        m_step = 0;
        m_reply.clear();
        ProxyEvent ready;
        ready.kind = ProxyEvent::READY;
        return ready;
    }
    return {};
}
