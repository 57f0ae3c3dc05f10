/*
 * Reads the adapter list through the IP Helper API and packs the hardware addresses of the
 * Ethernet adapters into the caller's buffer without separators.
 */
#include "support/win/mac_addresses.h"

#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>

#include <cstring>
#include <vector>

// https://learn.microsoft.com/windows/win32/api/iphlpapi/nf-iphlpapi-getadaptersinfo
int GetMacAddresses(unsigned char* out, int size)
{
    ULONG bytes = 0;
    // Without a buffer this call only asks for the size, so ERROR_BUFFER_OVERFLOW is the answer
    // hoped for.
    DWORD rc = GetAdaptersInfo(nullptr, &bytes);
    if (rc == ERROR_NO_DATA)
        return 0;
    if (rc != ERROR_BUFFER_OVERFLOW || bytes == 0)
        return -1;
    // IP_ADAPTER_INFO entries need their own alignment.
    std::vector<IP_ADAPTER_INFO> list(bytes / sizeof(IP_ADAPTER_INFO) + 1);
    bytes = static_cast<ULONG>(list.size() * sizeof(IP_ADAPTER_INFO));
    if (GetAdaptersInfo(list.data(), &bytes) != ERROR_SUCCESS)
        return -1;
    int count = 0;
    int used = 0;
    for (const IP_ADAPTER_INFO* a = list.data(); a; a = a->Next)
    {
        if (a->Type != MIB_IF_TYPE_ETHERNET)
            continue;
        const int length = static_cast<int>(a->AddressLength);
        // The first address that does not fit ends the copying: two six-byte addresses and size 10
        // give one address and the answer 1.
        if (length > MAX_ADAPTER_ADDRESS_LENGTH || !out || size - used < length)
            break;
        std::memcpy(out + used, a->Address, static_cast<size_t>(length));
        used += length;
        ++count;
    }
    return count;
}
