#pragma once
// A proxy exchange as a state machine: bytes in, bytes out, no socket.
// The socket reads at most Wanted() bytes at a time, so nothing after the
// proxy's last reply byte is taken from the stream.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "support/proxy_types.h"

struct ProxyTarget
{
    uint32_t address = 0;  // IPv4 in network order; 0: the proxy resolves host
    std::string host;
    uint16_t port = 0;     // host order
};

struct ProxyLogin
{
    bool set = false;
    std::string user;
    std::string password;
};

struct ProxyEvent
{
    enum Kind
    {
        MORE,       // keep reading (out may hold a request to send first)
        READY,      // connect done, or the peer of a bind arrived
        LISTENING,  // a bind's listening end is known
        FAILED,
    };
    Kind kind = MORE;
    int error = 0;         // PROXYERR_* with FAILED
    uint32_t address = 0;  // LISTENING: network order; 0 means the proxy's own address
    uint16_t port = 0;     // LISTENING: network order
};

class CProxyHandshake
{
public:
    virtual ~CProxyHandshake() = default;

    // The first request. FAILED when the target or login cannot be sent.
    virtual ProxyEvent Start(std::string& out) = 0;
    // Reply bytes to read next; 0 once the exchange is over.
    virtual size_t Wanted() const = 0;
    // Takes received bytes (at most Wanted()); may append a request to out.
    virtual ProxyEvent Feed(const unsigned char* data, size_t size, std::string& out) = 0;
    // The error for a failed receive or a closed connection now.
    virtual int ErrorOnClose() const
    {
        return PROXYERR_FAILED;
    }
    // Position in the exchange: 0 before Start and once it is over, else 1, 2, ...
    int Step() const
    {
        return m_step;
    }

protected:
    // Ends the exchange with an error.
    ProxyEvent Fail(int error)
    {
        m_step = 0;
        ProxyEvent e;
        e.kind = ProxyEvent::FAILED;
        e.error = error;
        return e;
    }

    int m_step = 0;
};

// The exchange for a proxy type (SOCKS4, SOCKS4A, SOCKS5, HTTP) and mode;
// null for PROXY_NONE or an unknown type, and for a bind through HTTP.
std::unique_ptr<CProxyHandshake> MakeProxyHandshake(int type, int mode,
                                                    const ProxyTarget& target,
                                                    const ProxyLogin& login);
