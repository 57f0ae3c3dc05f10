/*
 * Looks up this host's own name through Winsock and turns the first address found into a number,
 * giving 0 whenever a step fails.
 */
#include "framework/app/local_address.h"

#include <cstring>
#include <winsock2.h>

#include "support/ip_text.h"

uint32_t GetLocalIpAddress()
{
    WSADATA wsa;
    // A successful start must be paired with WSACleanup below; a failed one must not.
    if (::WSAStartup(MAKEWORD(2, 0), &wsa) != 0)
        return 0;
    uint32_t address = 0;
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) == 0)
    {
        const hostent* host = ::gethostbyname(name);
        if (host && host->h_addrtype == AF_INET && host->h_addr_list && host->h_addr_list[0])
        {
            in_addr a;
            memcpy(&a, host->h_addr_list[0], sizeof a);
            if (!ParseIpAddress(::inet_ntoa(a), &address))
                address = 0;
        }
    }
    ::WSACleanup();
    return address;
}
