/*
 * Negotiates a SOCKS5 connection as a state machine that touches no socket itself: bytes to send
 * are appended to out, and received bytes come in through Feed. Start must be called first; it
 * writes the method offer, and Feed then moves m_step through the optional login, the request and,
 * for a bind, a second reply. Each step tells m_reply how many bytes to collect, and Wanted passes
 * that number on to the caller. After the last reply m_step is 0 again.
 */
#include "support/socks5_handshake.h"

#include <cstring>

namespace
{
constexpr size_t kMaxField = 255;  // one length byte
constexpr unsigned char kMethodNone = 0;
constexpr unsigned char kMethodLogin = 2;
constexpr unsigned char kAddressIPv4 = 1;
constexpr unsigned char kAddressName = 3;
constexpr unsigned char kAddressIPv6 = 4;
constexpr size_t kReplyHead = 5;  // version, reply, 0, type, first address byte

// Steps: 1 method reply, 2 login reply, 3 request reply, 4 a bind's second reply.
}  // namespace

CSocks5Handshake::CSocks5Handshake(int mode, const ProxyTarget& target,
                                   const ProxyLogin& login)
    : m_mode(mode), m_target(target), m_login(login)
{
}

ProxyEvent CSocks5Handshake::Start(std::string& out)
{
    // A nonzero address wins over the host name, so the name is checked only when the address is
    // 0. Its length must fit one byte: 255 characters pass, 256 fail.
    if (m_target.address == 0 && (m_target.host.empty() || m_target.host.size() > kMaxField))
        return Fail(PROXYERR_FAILED);
    if (m_login.set && (m_login.user.size() > kMaxField || m_login.password.size() > kMaxField))
        return Fail(PROXYERR_AUTH);
    // With a login both methods are offered and the proxy chooses; without one only method 0 is.
    // The explicit lengths are needed because the data ends in a zero byte that a plain string
    // append would drop.
    if (m_login.set)
        out.append("\x05\x02\x02\x00", 4);
    else
        out.append("\x05\x01\x00", 3);
    m_step = 1;
    m_reply.Expect(2);
    return {};
}

size_t CSocks5Handshake::Wanted() const
{
    return m_step == 0 ? 0 : m_reply.Wanted();
}

int CSocks5Handshake::ErrorOnClose() const
{
    return m_step == 2 ? PROXYERR_AUTH : PROXYERR_FAILED;
}

void CSocks5Handshake::AppendRequest(std::string& out)
{
    out += '\x05';
    out += static_cast<char>(m_mode == PROXY_MODE_BIND ? 2 : 1);
    out += '\0';
    if (m_target.address != 0)
    {
        out += static_cast<char>(kAddressIPv4);
        char address[4];
        // The address is copied as it lies in memory, so it must already be in network byte order.
        // The port is in host order and is split below, high byte first: 1080 goes out as 0x04
        // 0x38.
        std::memcpy(address, &m_target.address, 4);
        out.append(address, 4);
    }
    else
    {
        out += static_cast<char>(kAddressName);
        out += static_cast<char>(m_target.host.size());
        out += m_target.host;
    }
    out += static_cast<char>(m_target.port >> 8);
    out += static_cast<char>(m_target.port & 0xFF);
    m_step = 3;
    // Five bytes are the shortest head that tells the length of the whole reply, since the fifth
    // is the length when the address is a name.
    m_reply.Expect(kReplyHead);
}

ProxyEvent CSocks5Handshake::Feed(const unsigned char* data, size_t size, std::string& out)
{
    if (m_step == 0 || !m_reply.Add(data, size))
        return {};
    switch (m_step)
    {
    case 1:
        if (m_reply[0] != 5)
            return Fail(PROXYERR_VERSION);
        if (m_reply[1] == kMethodNone)
        {
            AppendRequest(out);
            return {};
        }
        if (m_reply[1] != kMethodLogin)
            return Fail(PROXYERR_NO_METHOD);
        if (!m_login.set)
            return Fail(PROXYERR_NO_CREDENTIALS);
        out += '\x01';
        out += static_cast<char>(m_login.user.size());
        out += m_login.user;
        out += static_cast<char>(m_login.password.size());
        out += m_login.password;
        m_step = 2;
        m_reply.Expect(2);
        return {};
    case 2:
        if (m_reply[1] != 0)
            return Fail(PROXYERR_AUTH);
        AppendRequest(out);
        return {};
    default:
        return OnRequestReply();
    }
}

// A request reply (and a bind's second reply) is read whole, whatever its
// address type, so that none of it is left for the user's data.
ProxyEvent CSocks5Handshake::OnRequestReply()
{
    // Each reply passes here twice, first as the bare head and then whole. The size tells the two
    // apart, as even the shortest full reply, with an empty name, has 7 bytes.
    if (m_reply.Size() == kReplyHead)
    {
        if (m_reply[0] != 5 || m_reply[1] != 0)
            return Fail(PROXYERR_FAILED);
        // Grow is given the total size: 4 bytes, the address and 2 for the port, so 10 for IPv4
        // and 22 for IPv6. A name adds its length byte: 9 characters make 16.
        switch (m_reply[3])
        {
        case kAddressIPv4: m_reply.Grow(10); break;
        case kAddressName: m_reply.Grow(7 + m_reply[4]); break;
        case kAddressIPv6: m_reply.Grow(22); break;
        default: return Fail(PROXYERR_FAILED);
        }
        return {};
    }
    ProxyEvent e;
    if (m_mode == PROXY_MODE_BIND && m_step == 3)
    {
        e.kind = ProxyEvent::LISTENING;
        if (m_reply[3] == kAddressIPv4)
        {
            const unsigned char address[4] = {m_reply[4], m_reply[5], m_reply[6], m_reply[7]};
            std::memcpy(&e.address, address, 4);
        }
        // The port is the last two bytes for each address type. It stays in network byte order,
        // unlike m_target.port.
        const size_t n = m_reply.Size();
        const unsigned char port[2] = {m_reply[n - 2], m_reply[n - 1]};
        std::memcpy(&e.port, port, 2);
        m_step = 4;
        m_reply.Expect(kReplyHead);
        return e;
    }
    // At step 0 Wanted answers 0 and Feed ignores its input, because what follows belongs to the
    // user.
    m_step = 0;
    e.kind = ProxyEvent::READY;
    return e;
}
