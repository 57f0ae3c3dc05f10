/*
 * Declares the SOCKS5 form of the proxy handshake: the caller calls Start once, then Feed with the
 * bytes Wanted asks for, and ErrorOnClose when the connection ends too early.
 */
#pragma once
// SOCKS5 (RFC 1928) with the user-name and password login of RFC 1929.
#include "support/proxy_handshake.h"
#include "support/proxy_reply.h"

class CSocks5Handshake : public CProxyHandshake
{
public:
    CSocks5Handshake(int mode, const ProxyTarget& target, const ProxyLogin& login);

    ProxyEvent Start(std::string& out) override;
    size_t Wanted() const override;
    ProxyEvent Feed(const unsigned char* data, size_t size, std::string& out) override;
    int ErrorOnClose() const override;

private:
    void AppendRequest(std::string& out);
    ProxyEvent OnRequestReply();

    int m_mode;
    ProxyTarget m_target;
    ProxyLogin m_login;
    CProxyReply m_reply;
};
