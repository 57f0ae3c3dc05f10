/*
 * Checks the Windows helpers for paths, system version, random identifiers and network card
 * addresses against the running machine, so the expectations are about form, limits and
 * consistency rather than fixed values.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <set>
#include <string>

#include "support/win/file_path.h"
#include "support/win/mac_addresses.h"
#include "support/win/os_version_flags.h"
#include "support/win/random_bytes.h"

namespace
{
TEST(BaseWin, ExeDirectoryAndPathExists)
{
    char folder[MAX_PATH];
    ASSERT_EQ(GetExeDirectory(folder), 1);
    const std::string dir = folder;
    ASSERT_FALSE(dir.empty());
    // The trailing backslash lets a file name be appended directly, as is done further down.
    EXPECT_EQ(dir.back(), '\\');

    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    // Searching backwards from position 0 can match only there, so this is a test for a prefix.
    EXPECT_EQ(std::string(exe).rfind(dir, 0), 0u);

    // The second argument selects the kind: 1 accepts a folder, 0 a file, and a path of the other
    // kind counts as missing.
    EXPECT_EQ(PathExists(folder, 1), 1);
    EXPECT_EQ(PathExists(folder, 0), 0);
    EXPECT_EQ(PathExists(exe, 0), 1);
    EXPECT_EQ(PathExists(exe, 1), 0);
    EXPECT_EQ(PathExists((dir + "no-such-file.xyz").c_str(), 0), 0);
}

TEST(BaseWin, OsVersionIsNtFamily)
{
    unsigned flags = 0;
    ASSERT_EQ(GetOsVersionFlags(&flags), 1);
    EXPECT_GE(flags, OSVER_NT4);
}

TEST(BaseWin, RandomHexIds)
{
    unsigned char bytes[37];
    std::memset(bytes, 0, sizeof bytes);
    ASSERT_EQ(GetRandomBytes(bytes, sizeof bytes), 1);

    std::set<std::string> ids;
    for (int i = 0; i < 20; ++i)
    {
        // The buffer must start out as an empty string; it takes 30 digits and the terminator.
        char id[31] = "";
        ASSERT_EQ(MakeRandomHexId(id), 1);
        ASSERT_EQ(std::strlen(id), 30u);
        EXPECT_EQ(std::strspn(id, "0123456789abcdef"), 30u) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 20u);

    // A buffer that already holds text is refused and left unchanged.
    char kept[31] = "keep";
    EXPECT_EQ(MakeRandomHexId(kept), 0);
    EXPECT_STREQ(kept, "keep");
}

TEST(BaseWin, MacAddressesStayInTheirBuffer)
{
    unsigned char all[128];
    const int count = GetMacAddresses(all, sizeof all);
    ASSERT_GE(count, 0);

    // Room for one six-byte address, then four guard bytes that must keep their 0xCC.
    unsigned char small[6 + 4];
    std::memset(small, 0xCC, sizeof small);
    const int one = GetMacAddresses(small, 6);
    EXPECT_EQ(one, count > 0 ? 1 : 0);
    for (size_t i = 6; i < sizeof small; ++i)
        EXPECT_EQ(small[i], 0xCC);
    if (count > 0)
    {
        EXPECT_EQ(std::memcmp(small, all, 6), 0);
    }

    std::memset(small, 0xCC, sizeof small);
    // Five bytes cannot hold a whole address, so nothing is written, not even a part.
    EXPECT_EQ(GetMacAddresses(small, 5), 0);
    EXPECT_EQ(small[0], 0xCC);
}
}  // namespace
