/*
 * Turns host text into an IPv4 socket address and asks Winsock how long a socket has been
 * connected. ResolveAddress settles empty and dotted hosts by itself and goes to the resolver only
 * for other text. IsSocketConnected just tests the answer of GetSocketConnectTime for -1.
 */
#include "support/win/socket_address.h"

#include "support/win/os_version_flags.h"

#include <ws2tcpip.h>

#include <cstring>

#ifndef SO_CONNECT_TIME
#define SO_CONNECT_TIME 0x700C   // mswsock.h; mingw-w64 lacks it
#endif

int ResolveAddress(const char* host, int port, sockaddr_in* out)
{
    std::memset(out, 0, sizeof(*out));
    out->sin_family = AF_INET;
    out->sin_port = htons(static_cast<u_short>(port));
    if (!host || !*host)
    {
        out->sin_addr.s_addr = htonl(INADDR_ANY);
        return 1;
    }
    if (inet_pton(AF_INET, host, &out->sin_addr) == 1)
        return 1;
    addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found)
    {
        // Replaces whatever error the resolver left, so a caller finds the same code after any
        // failed lookup.
        WSASetLastError(WSAEINVAL);
        return 0;
    }
    out->sin_addr = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return 1;
}

int GetSocketConnectTime(SOCKET s)
{
    if (s == INVALID_SOCKET || s == 0)
        return -1;
    // The 95/98/Me family has no connect-time query: take the socket as connected.
    static const bool canAsk = [] {
        unsigned version = 0;
        return GetOsVersionFlags(&version) && version >= OSVER_NT4;
    }();
    if (!canAsk)
        return 1;
    DWORD seconds = 0;
    int size = sizeof(seconds);
    if (getsockopt(s, SOL_SOCKET, SO_CONNECT_TIME, reinterpret_cast<char*>(&seconds), &size) != 0)
        return -1;
    // Winsock reports 0xFFFFFFFF for an unconnected socket. Zero is a real answer in the first
    // second of a connection, so callers must compare with -1.
    return seconds == 0xFFFFFFFF ? -1 : static_cast<int>(seconds);
}

int IsSocketConnected(SOCKET s)
{
    return GetSocketConnectTime(s) != -1 ? 1 : 0;
}
