#pragma once
// The operating-system version word. The low byte holds one exclusive value;
// the rest are bits. A word below OSVER_NT4 means the 95/98/Me family,
// Win32s or an unreadable version.

constexpr unsigned OSVER_WIN32S = 0x1;
constexpr unsigned OSVER_WIN95 = 0x2;
constexpr unsigned OSVER_WIN98 = 0x4;
constexpr unsigned OSVER_WINME = 0x8;
constexpr unsigned OSVER_NT4 = 0x10;
constexpr unsigned OSVER_WIN2000 = 0x20;
constexpr unsigned OSVER_WINXP = 0x40;
constexpr unsigned OSVER_VISTA = 0x80;
constexpr unsigned OSVER_WIN7 = 0x100;
constexpr unsigned OSVER_WIN8 = 0x200;
constexpr unsigned OSVER_REG_WINNT = 0x10000;
constexpr unsigned OSVER_WORKSTATION = 0x20000;
constexpr unsigned OSVER_SERVER = 0x40000;
constexpr unsigned OSVER_DOMAIN_CONTROLLER = 0x80000;
constexpr unsigned OSVER_LATER = 0x10000000;

// What the system reports, in its own numbering (platform 0 Win32s, 1 the
// 95/98/Me family, 2 NT; product type 1 workstation, 2 domain controller,
// 3 server).
struct OsVersionInfo
{
    unsigned platform;
    unsigned major;
    unsigned minor;
    bool hasProductType;        // the extended record was read
    unsigned productType;
    const char* registryType;   // "ProductType" from the registry, or null
};

// The version word for what the system reported.
unsigned MakeOsVersionFlags(const OsVersionInfo& info);
