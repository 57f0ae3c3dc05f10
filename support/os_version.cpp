/*
 * Turns the reported platform, version and product type into one word of OSVER_ flags. Platforms 0
 * and 1 give a single value, while platform 2 combines the results of NtVersion and NtProduct.
 * Each of those gives 0 for what it does not recognise, so one part can be set without the other.
 */
#include "support/os_version.h"

#include <cctype>

namespace
{
bool SameText(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
    {
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b)))
            return false;
    }
    // At least one string has ended here, so "WIN" does not equal "WINNT".
    return *a == *b;
}

unsigned NtVersion(unsigned major, unsigned minor)
{
    if (major <= 4)
        return OSVER_NT4;
    if (major == 5)
        return minor == 0 ? OSVER_WIN2000 : minor == 1 ? OSVER_WINXP : 0;
    if (major == 6)
    {
        switch (minor)
        {
        case 0: return OSVER_VISTA;
        case 1: return OSVER_WIN7;
        case 2: return OSVER_WIN8;
        default: return 0;
        }
    }
    // Reached only by a major version above 6, such as 10.0.
    return OSVER_LATER;
}

unsigned NtProduct(const OsVersionInfo& info)
{
    // Once the extended record was read, the registry text is not consulted, even for an unknown
    // product type.
    if (info.hasProductType)
    {
        switch (info.productType)
        {
        case 1: return OSVER_WORKSTATION;
        case 2: return OSVER_DOMAIN_CONTROLLER;
        case 3: return OSVER_SERVER;
        default: return 0;
        }
    }
    if (info.registryType && SameText(info.registryType, "WINNT"))
        return OSVER_REG_WINNT;
    if (info.registryType && SameText(info.registryType, "SERVERNT"))
        return OSVER_SERVER;
    return 0;
}
}  // namespace

unsigned MakeOsVersionFlags(const OsVersionInfo& info)
{
    switch (info.platform)
    {
    case 0:
        return OSVER_WIN32S;
    case 1:
        if (info.major < 4 || (info.major == 4 && info.minor == 0))
            return OSVER_WIN95;
        if (info.minor == 10)
            return OSVER_WIN98;
        if (info.minor == 90)
            return OSVER_WINME;
        return 0;
    case 2:
        // Version 5.1 with product type 1 gives 0x40 | 0x20000 = 0x20040.
        return NtVersion(info.major, info.minor) | NtProduct(info);
    default:
        return 0;
    }
}
