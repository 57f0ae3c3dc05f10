/*
 * Checks small helpers for powers of two, text copies, hex, IP addresses, paths, Windows versions
 * and ids. Most of the larger tests walk a table of inputs and expected results, so a new case is
 * usually one more row. Several tests fill the output with known content first, to show what a
 * helper leaves untouched. The id test passes in its own byte sources, so its result is fixed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/hex_id.h"
#include "support/ip_text.h"
#include "support/os_version.h"
#include "support/path_parts.h"
#include "support/power_of_two.h"
#include "support/text_helpers.h"

namespace
{
TEST(BaseHelpers, PowerOfTwo)
{
    // Exponents of zero or less give 1, and 31 gives 0, as 2 to the 31st does not fit in an int.
    EXPECT_EQ(PowerOfTwo(0), 1);
    EXPECT_EQ(PowerOfTwo(-3), 1);
    EXPECT_EQ(PowerOfTwo(10), 1024);
    EXPECT_EQ(PowerOfTwo(30), 1 << 30);
    EXPECT_EQ(PowerOfTwo(31), 0);
}

TEST(BaseHelpers, CopyString)
{
    char out[8];
    // The filler shows which bytes CopyString wrote.
    std::memset(out, '#', sizeof out);
    CopyString(out, "abc", -1);
    EXPECT_STREQ(out, "abc");
    std::memset(out, '#', sizeof out);
    CopyString(out, "abcdef", 3);
    EXPECT_EQ(std::string(out, 4), "abc#");  // no terminator when cut
    // A null on either side does nothing, so out still starts with the 'a' of the copy before.
    CopyString(out, nullptr, -1);
    CopyString(nullptr, "x", -1);
    EXPECT_EQ(out[0], 'a');
}

TEST(BaseHelpers, BytesToHexAppends)
{
    const unsigned char bytes[] = {0x0A, 0xFF};
    char text[16] = "x";
    // Writes from the terminator of the text already there, so the buffer must hold a valid string
    // on entry.
    BytesToHex(bytes, 2, text);
    EXPECT_STREQ(text, "x0aff");
    BytesToHex(bytes, 0, text);
    BytesToHex(bytes, -1, text);
    EXPECT_STREQ(text, "x0aff");
}

TEST(BaseHelpers, IpText)
{
    const unsigned char bytes[] = {192, 168, 1, 20};
    uint32_t address;
    // The address holds its four bytes in written order in memory; copying them keeps the test
    // independent of the processor's byte order.
    std::memcpy(&address, bytes, 4);
    char text[16];
    ASSERT_EQ(IpToString(address, text), 1);
    EXPECT_STREQ(text, "192.168.1.20");

    struct Case
    {
        const char* text;
        int ok;
        unsigned char bytes[4];
    };
    // The last part fills all the bytes that are left: in "10.1.258" it is 258 = 1 * 256 + 2,
    // giving 1 and 2. A leading 0x means hex and a leading 0 octal, so 010 is 8 and 08 is refused.
    // The all-ones address is refused too.
    const Case cases[] = {
        {"127.0.0.1", 1, {127, 0, 0, 1}},
        {"10.1.258", 1, {10, 1, 1, 2}},
        {"0x7f.1", 1, {127, 0, 0, 1}},
        {"010.0.0.1", 1, {8, 0, 0, 1}},
        {"0.0.0.0", 1, {0, 0, 0, 0}},
        {"255.255.255.255", 0, {}},
        {"256.1.1.1", 0, {}},
        {"1.2.3.4.5", 0, {}},
        {"1..2", 0, {}},
        {"1.2.3.", 0, {}},
        {"", 0, {}},
        {"08.1.1.1", 0, {}},
        {"host.example", 0, {}},
        {"1.2.3.4 ", 0, {}},
        {"00000000000000000000000000000001", 0, {}},  // 32 characters
    };
    for (const Case& c : cases)
    {
        // A start value that no accepted row expects, so a success that wrote nothing would fail
        // the comparison.
        uint32_t parsed = 0xDEADBEEF;
        EXPECT_EQ(ParseIpAddress(c.text, &parsed), c.ok) << c.text;
        if (c.ok)
        {
            uint32_t expected;
            std::memcpy(&expected, c.bytes, 4);
            EXPECT_EQ(parsed, expected) << c.text;
        }
    }
}

TEST(BaseHelpers, PathParts)
{
    struct Case
    {
        const char* path;
        int parts;
        const char* expected;
    };
    // Both slashes separate, and the directory keeps its last one. The extension starts at the
    // last dot after the last separator, so "c.tar.gz" has the name "c.tar", the dot in "b.c" does
    // not count, and ".ini" is all extension.
    const Case cases[] = {
        {"C:\\Games\\Vorn\\vorn.exe", PATH_DRIVE | PATH_DIR, "C:\\Games\\Vorn\\"},
        {"C:\\Games\\Vorn\\vorn.exe", PATH_NAME | PATH_EXT, "vorn.exe"},
        {"C:\\Games\\Vorn\\vorn.exe", PATH_DRIVE | PATH_DIR | PATH_NAME | PATH_EXT,
         "C:\\Games\\Vorn\\vorn.exe"},
        {"C:\\Games\\Vorn\\vorn.exe", PATH_NAME, "vorn"},
        {"C:\\Games\\Vorn\\vorn.exe", PATH_EXT, ".exe"},
        {"C:\\Games\\Vorn\\vorn.exe", PATH_DRIVE, "C:"},
        {"C:/a/b.c/file", PATH_DIR, "/a/b.c/"},
        {"C:/a/b.c/file", PATH_EXT, ""},
        {"a\\b/c.tar.gz", PATH_DIR | PATH_NAME, "a\\b/c.tar"},
        {"file.", PATH_EXT, "."},
        {".ini", PATH_NAME, ""},
        {"C:name.txt", PATH_DRIVE | PATH_NAME, "C:name"},
        {"\\\\server\\share\\x.log", PATH_DIR, "\\\\server\\share\\"},
        {"", PATH_DRIVE | PATH_DIR, ""},
        // A code page 936 character whose second byte is a backslash is no separator.
        {"C:\\\x81\x5C.txt", PATH_DRIVE | PATH_DIR, "C:\\"},
        {"C:\\\x81\x5C.txt", PATH_NAME, "\x81\x5C"},
    };
    for (const Case& c : cases)
    {
        char out[PATH_MAX_TEXT];
        EXPECT_EQ(GetPathParts(c.path, c.parts, out), 1) << c.path;
        EXPECT_STREQ(out, c.expected) << c.path << " parts " << c.parts;
    }
}

TEST(BaseHelpers, PathPartsRefusesTooLongPaths)
{
    char out[PATH_MAX_TEXT] = "old";
    // 3 + 256 = 259 characters, still accepted. Without the drive, 257 are left: the backslash and
    // the name.
    const std::string longest = "C:\\" + std::string(256, 'a');
    EXPECT_EQ(GetPathParts(longest.c_str(), PATH_DIR | PATH_NAME, out), 1);
    EXPECT_EQ(std::strlen(out), 257u);
    // At 260 characters the path is refused and the old output emptied.
    const std::string tooLong = longest + "b";
    EXPECT_EQ(GetPathParts(tooLong.c_str(), PATH_DIR | PATH_NAME, out), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(GetPathParts(nullptr, PATH_DIR, out), 0);
}

TEST(BaseHelpers, OsVersionFlags)
{
    struct Case
    {
        OsVersionInfo info;
        unsigned expected;
    };
    // Product type 1 adds the workstation flag, 2 the domain controller and 3 the server. Versions
    // 5.2 and 6.3 have no version flag here, so only the product flag is left, and an unknown
    // platform such as 3 gives 0 whatever the rest says.
    const Case cases[] = {
        {{0, 3, 1, false, 0, nullptr}, OSVER_WIN32S},
        {{1, 4, 0, false, 0, nullptr}, OSVER_WIN95},
        {{1, 4, 10, false, 0, nullptr}, OSVER_WIN98},
        {{1, 4, 90, false, 0, nullptr}, OSVER_WINME},
        {{1, 4, 3, false, 0, nullptr}, 0},
        {{2, 4, 0, true, 1, nullptr}, OSVER_NT4 | OSVER_WORKSTATION},
        {{2, 5, 0, true, 3, nullptr}, OSVER_WIN2000 | OSVER_SERVER},
        {{2, 5, 1, true, 1, nullptr}, OSVER_WINXP | OSVER_WORKSTATION},
        {{2, 5, 2, true, 2, nullptr}, OSVER_DOMAIN_CONTROLLER},
        {{2, 6, 0, true, 1, nullptr}, OSVER_VISTA | OSVER_WORKSTATION},
        {{2, 6, 1, true, 1, nullptr}, OSVER_WIN7 | OSVER_WORKSTATION},
        {{2, 6, 2, true, 1, nullptr}, OSVER_WIN8 | OSVER_WORKSTATION},
        {{2, 6, 3, true, 1, nullptr}, OSVER_WORKSTATION},
        {{2, 10, 0, true, 1, nullptr}, OSVER_LATER | OSVER_WORKSTATION},
        // Only the plain record: the product type comes from the registry.
        {{2, 5, 1, false, 0, "WinNT"}, OSVER_WINXP | OSVER_REG_WINNT},
        {{2, 5, 0, false, 0, "SERVERNT"}, OSVER_WIN2000 | OSVER_SERVER},
        {{2, 4, 0, false, 0, "LanmanNT"}, OSVER_NT4},
        {{2, 5, 0, false, 0, ""}, OSVER_WIN2000},
        {{3, 1, 0, true, 1, nullptr}, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MakeOsVersionFlags(c.info), c.expected)
            << c.info.platform << " " << c.info.major << "." << c.info.minor;
    }
}

// A byte source with a known pattern, A0 upwards; the 1 it returns means success.
int Counting(unsigned char* out, int count)
{
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<unsigned char>(0xA0 + i);
    return 1;
}

// Reports failure and leaves the output alone.
int Failing(unsigned char* out, int count)
{
    return 0;
}

TEST(BaseHelpers, HexId)
{
    char id[31] = "";
    // 15 bytes, A0 to AE, make 30 digits, which with the terminator fill the 31 characters.
    ASSERT_EQ(MakeHexId(id, Counting), 1);
    EXPECT_STREQ(id, "a0a1a2a3a4a5a6a7a8a9aaabacadae");

    char kept[31] = "abc";
    // An id that is already there is kept and the call returns 0, so the text must be empty on
    // entry for a new one to be made.
    EXPECT_EQ(MakeHexId(kept, Counting), 0);
    EXPECT_STREQ(kept, "abc");

    char failed[31] = "";
    EXPECT_EQ(MakeHexId(failed, Failing), 0);
    EXPECT_STREQ(failed, "");
}
}  // namespace
