#pragma once
// SOCKS4 and SOCKS4A: one 8-byte reply (two for a bind).
#include "support/proxy_handshake.h"
#include "support/proxy_reply.h"

class CSocks4Handshake : public CProxyHandshake
{
public:
    CSocks4Handshake(bool byName, int mode, const ProxyTarget& target);

    ProxyEvent Start(std::string& out) override;
    size_t Wanted() const override;
    ProxyEvent Feed(const unsigned char* data, size_t size, std::string& out) override;

private:
    bool m_byName;  // SOCKS4A: the proxy may resolve the host
    int m_mode;
    ProxyTarget m_target;
    CProxyReply m_reply;
};
