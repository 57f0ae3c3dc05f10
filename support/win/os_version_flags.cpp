/*
 * Reads the Windows version and packs it into one flags word through MakeOsVersionFlags. The
 * extended version record is tried first; if the system refuses it, the plain record is read, and
 * on the NT platform the product type comes from the registry instead.
 */
#include "support/win/os_version_flags.h"

#include <windows.h>

namespace
{
// "ProductType" of the local machine, for systems without the extended
// version record. Empty when it cannot be read.
void ReadRegistryProductType(char* text, DWORD size)
{
    text[0] = '\0';
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE,
                      "SYSTEM\\CurrentControlSet\\Control\\ProductOptions", 0,
                      KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return;
    DWORD type = 0;
    // One byte is held back because registry strings may be stored without a terminator. A value
    // longer than 31 bytes makes the query fail, which leaves the text empty.
    DWORD length = size - 1;
    if (RegQueryValueExA(key, "ProductType", nullptr, &type,
                         reinterpret_cast<BYTE*>(text), &length) == ERROR_SUCCESS &&
        type == REG_SZ)
        text[length < size ? length : size - 1] = '\0';
    else
        text[0] = '\0';
    RegCloseKey(key);
}
}  // namespace

// https://learn.microsoft.com/windows/win32/api/sysinfoapi/nf-sysinfoapi-getversionexa
int GetOsVersionFlags(unsigned* flags)
{
    if (!flags)
        return 0;
    *flags = 0;
    OsVersionInfo info{};
    // Declared out here because info keeps a pointer to it until MakeOsVersionFlags has run.
    char productType[32] = "";
    OSVERSIONINFOEXA ex{};
    ex.dwOSVersionInfoSize = sizeof ex;
    if (GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&ex)))
    {
        info = {ex.dwPlatformId, ex.dwMajorVersion, ex.dwMinorVersion, true,
                ex.wProductType, nullptr};
    }
    else
    {
        OSVERSIONINFOA plain{};
        plain.dwOSVersionInfoSize = sizeof plain;
        if (!GetVersionExA(&plain))
            return 0;
        if (plain.dwPlatformId == VER_PLATFORM_WIN32_NT)
            ReadRegistryProductType(productType, sizeof productType);
        info = {plain.dwPlatformId, plain.dwMajorVersion, plain.dwMinorVersion,
                false, 0, productType};
    }
    *flags = MakeOsVersionFlags(info);
    return 1;
}
