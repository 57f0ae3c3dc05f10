/*
 * Builds machine ids as terminated hexadecimal text, either from the start of an address buffer or
 * from the MD5 digest of a seed.
 */
#include "framework/app/common/machine_id_text.h"

#include <cstring>

#include "support/hex_id.h"
#include "support/md5.h"
#include "support/text_helpers.h"

void MachineIdFromMacBuffer(const unsigned char* buffer, char* id)
{
    char hex[2 * MAC_BUFFER_SIZE + 1] = {};
    BytesToHex(buffer, MAC_BUFFER_SIZE, hex);
    // 31 digits cover fifteen and a half bytes, so only the first 16 bytes of the buffer influence
    // the id.
    std::memcpy(id, hex, MACHINE_ID_SIZE - 1);
    id[MACHINE_ID_SIZE - 1] = 0;
}

void DeriveMachineId(const std::string& seed, char* id)
{
    Md5Context md5;
    Md5Init(&md5);
    Md5Update(&md5, seed.data(), seed.size());
    Md5Final(&md5);
    char hex[2 * sizeof md5.digest + 1] = {};
    BytesToHex(md5.digest, sizeof md5.digest, hex);
    std::memcpy(id, hex, HEX_ID_LENGTH);
    id[HEX_ID_LENGTH] = 0;
}
