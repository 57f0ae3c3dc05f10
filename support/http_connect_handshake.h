#pragma once
// An HTTP proxy's CONNECT tunnel, optionally with Basic credentials.
#include "support/proxy_handshake.h"

class CHttpConnectHandshake : public CProxyHandshake
{
public:
    CHttpConnectHandshake(const ProxyTarget& target, const ProxyLogin& login);

    ProxyEvent Start(std::string& out) override;
    size_t Wanted() const override;
    ProxyEvent Feed(const unsigned char* data, size_t size, std::string& out) override;

    // The longest reply head taken before the tunnel counts as failed.
    static constexpr size_t MAX_REPLY = 8192;

private:
    ProxyEvent Take(char c);

    ProxyTarget m_target;
    ProxyLogin m_login;
    std::string m_reply;
    bool m_statusSeen = false;
};
