/*
 * These tests resolve a machine id from network adapter addresses or, without adapters, from an
 * ini file that keeps a made-up id. Each ini test starts from a path where no file exists, calls
 * ResolveMachineId, and reads the stored value back through the Windows profile functions.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/app/machine_settings.h"

namespace
{
// GetTempFileNameA creates the file to reserve its name; deleting it leaves a full path with no
// file behind it.
std::string TempIni()
{
    char dir[MAX_PATH], path[MAX_PATH];
    ::GetTempPathA(MAX_PATH, dir);
    ::GetTempFileNameA(dir, "hvn", 0, path);
    ::DeleteFileA(path);
    return path;
}

std::string StoredId(const std::string& ini)
{
    char id[64] = {};
    ::GetPrivateProfileStringA("SYSTEM", "UniqueID", "", id, sizeof id, ini.c_str());
    return id;
}

bool IsHex(const std::string& s)
{
    // An empty string passes too, so callers also compare the length.
    return s.find_first_not_of("0123456789abcdef") == std::string::npos;
}
}

TEST(MachineId, AdaptersWinAndAreNeverStored)
{
    const std::string ini = TempIni();
    unsigned char macs[128] = {0xde, 0xad, 0xbe, 0xef, 0x00, 0x01};
    char id[32];
    ResolveMachineId(ini.c_str(), 1, macs, id);
    // Six address bytes give 12 hex digits, and 19 zeros fill up to 31 characters plus the
    // terminator.
    EXPECT_EQ(std::string(id), "deadbeef0001" + std::string(19, '0'));
    EXPECT_EQ(StoredId(ini), "");
}

TEST(MachineId, MadeUpOnceThenReadBack)
{
    const std::string ini = TempIni();
    unsigned char macs[128] = {};
    char first[32], second[32];
    ResolveMachineId(ini.c_str(), 0, macs, first);
    EXPECT_EQ(std::string(first).size(), 30u);
    EXPECT_TRUE(IsHex(first));
    EXPECT_EQ(StoredId(ini), first);
    // A negative adapter count is treated like zero.
    ResolveMachineId(ini.c_str(), -1, macs, second);
    EXPECT_STREQ(second, first);

    ::WritePrivateProfileStringA("SYSTEM", "UniqueID", "  abc123  ", ini.c_str());
    ResolveMachineId(ini.c_str(), 0, macs, second);
    EXPECT_STREQ(second, "abc123");
    ::DeleteFileA(ini.c_str());
}

// When the file cannot be written, the id must still not change from call to call.
TEST(MachineId, UnwritableFileGivesAStableId)
{
    // TempIni's file is gone, so the folder under it does not exist and the write fails.
    const std::string ini = TempIni() + "\\missing\\hvnt.ini";
    unsigned char macs[128] = {};
    char first[32], second[32];
    ResolveMachineId(ini.c_str(), 0, macs, first);
    ResolveMachineId(ini.c_str(), 0, macs, second);
    EXPECT_EQ(std::string(first).size(), 30u);
    EXPECT_TRUE(IsHex(first));
    EXPECT_STREQ(first, second);
}

TEST(MachineId, ThisMachineHasOne)
{
    char id[32] = {};
    GetMachineId(id);
    EXPECT_FALSE(std::string(id).empty());
    EXPECT_LE(std::string(id).size(), 31u);
}
