/*
 * Fills a buffer from as many system UUIDs as it takes, and lends that filler to MakeHexId as its
 * source of bytes.
 */
#include "support/win/random_bytes.h"

#include <windows.h>
#include <rpc.h>

#include <cstring>

#include "support/hex_id.h"

// https://learn.microsoft.com/windows/win32/api/rpcdce/nf-rpcdce-uuidcreate
int GetRandomBytes(unsigned char* out, int count)
{
    if (!out)
        return 0;
    while (count > 0)
    {
        UUID uuid;
        // A UUID unique to this machine only (RPC_S_UUID_LOCAL_ONLY) serves.
        if (UuidCreate(&uuid) == RPC_S_UUID_NO_ADDRESS)
            return 0;
        unsigned char bytes[sizeof uuid];
        std::memcpy(bytes, &uuid, sizeof uuid);
        // The last UUID is cut to what is still missing: a count of 20 takes 16 bytes, then 4.
        const int n = count < static_cast<int>(sizeof bytes) ? count : static_cast<int>(sizeof bytes);
        std::memcpy(out, bytes, static_cast<size_t>(n));
        out += n;
        count -= n;
    }
    // A count of zero or less skips the loop and also ends here.
    return 1;
}

int MakeRandomHexId(char* id)
{
    return MakeHexId(id, GetRandomBytes);
}
