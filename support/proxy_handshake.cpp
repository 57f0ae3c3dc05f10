/*
 * Chooses the state machine for a proxy type, so that the caller can drive each through Start,
 * Wanted and Feed alike.
 */
#include "support/proxy_handshake.h"

#include "support/http_connect_handshake.h"
#include "support/socks4_handshake.h"
#include "support/socks5_handshake.h"

std::unique_ptr<CProxyHandshake> MakeProxyHandshake(int type, int mode,
                                                    const ProxyTarget& target,
                                                    const ProxyLogin& login)
{
    // Tested before the type, so PROXY_MODE_NONE gives null even for a known proxy.
    if (mode != PROXY_MODE_CONNECT && mode != PROXY_MODE_BIND)
        return nullptr;
    switch (type)
    {
    case PROXY_SOCKS4:
    case PROXY_SOCKS4A:
        // Both types share one class; the flag permits sending a host name. No login is passed on.
        return std::make_unique<CSocks4Handshake>(type == PROXY_SOCKS4A, mode, target);
    case PROXY_SOCKS5:
        return std::make_unique<CSocks5Handshake>(mode, target, login);
    case PROXY_HTTP:
        if (mode == PROXY_MODE_BIND)
            return nullptr;
        return std::make_unique<CHttpConnectHandshake>(target, login);
    default:
        return nullptr;
    }
}
