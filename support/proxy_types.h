#pragma once
// Proxy kinds, exchange modes and the proxy socket's last error codes.

constexpr int PROXY_NONE = 0;
constexpr int PROXY_SOCKS4 = 1;
constexpr int PROXY_SOCKS4A = 2;
constexpr int PROXY_SOCKS5 = 3;
constexpr int PROXY_HTTP = 4;

constexpr int PROXY_MODE_NONE = 0;
constexpr int PROXY_MODE_CONNECT = 1;
constexpr int PROXY_MODE_BIND = 2;

constexpr int PROXYERR_UNREACHABLE = 1;     // the connection to the proxy failed to start
constexpr int PROXYERR_FAILED = 2;          // a send or receive failed, or the proxy refused
constexpr int PROXYERR_VERSION = 3;         // SOCKS5 method reply of another version
constexpr int PROXYERR_NO_METHOD = 4;       // no offered SOCKS5 method accepted
constexpr int PROXYERR_AUTH = 5;            // SOCKS5 user and password refused
constexpr int PROXYERR_NO_CREDENTIALS = 6;  // SOCKS5 asks for a login none is set for
constexpr int PROXYERR_UNRESOLVED = 7;      // SOCKS4 cannot send a host name
