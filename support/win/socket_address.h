#pragma once

#include <winsock2.h>
#include <windows.h>

// IPv4 address of a host and port: an empty host is the any-address, a dotted
// address is taken as it is, any other text is looked up by name (the first
// address). An unknown name sets WSAEINVAL and answers 0.
int ResolveAddress(const char* host, int port, sockaddr_in* out);

// Seconds the socket has been connected; -1 for no socket, not connected or a
// failed query; 1 where the system cannot tell (the 95/98/Me family, or an
// unreadable version).
int GetSocketConnectTime(SOCKET s);
int IsSocketConnected(SOCKET s);
