/*
 * Covers the encrypted file of allowed hosts, which holds one zero-padded name in each 64-byte
 * record. One test reads a record made by another tool; the others write with MakeHostRecords and
 * read back with ReadHostRecords, and the parser that turns hex text into the 16-byte key is
 * checked last.
 */
#include "framework/views/common/host_list_file.h"

#include <gtest/gtest.h>

namespace
{
const unsigned char kKey[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

std::vector<unsigned char> FromHex(const std::string& hex)
{
    std::vector<unsigned char> bytes;
    // Two digits make one byte; an odd digit at the end is left out.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// "Shop.Example.COM" zero-padded to 64 bytes, AES-128-ECB under kKey
// (made with openssl enc -aes-128-ecb -nopad).
const char kRecord[] =
    "3d704bc0b4c7f674333dd0345c10ded6c6a13b37878f5b826f4f8162a1c8d879"
    "c6a13b37878f5b826f4f8162a1c8d879c6a13b37878f5b826f4f8162a1c8d879";

TEST(HostListFile, ReadsRecordsMadeElsewhereLowerCased)
{
    std::vector<unsigned char> file = FromHex(kRecord);
    file.insert(file.end(), file.begin(), file.end());
    const std::vector<std::string> hosts = ReadHostRecords(kKey, file.data(), file.size());
    EXPECT_EQ(hosts, (std::vector<std::string>{"shop.example.com", "shop.example.com"}));
}

TEST(HostListFile, ShortTailIsIgnoredAndAnotherKeyReadsNoHost)
{
    std::vector<unsigned char> file = MakeHostRecords(kKey, {"a.example", "b.example:8080"});
    ASSERT_EQ(file.size(), 2 * HOST_RECORD_BYTES);
    // The same hosts and key give the same bytes each time, so nothing random goes into a record.
    EXPECT_EQ(file, MakeHostRecords(kKey, {"a.example", "b.example:8080"}));
    // 63 bytes are one short of a record, so they must not produce a third host.
    file.insert(file.end(), 63, 0x41);
    EXPECT_EQ(ReadHostRecords(kKey, file.data(), file.size()),
              (std::vector<std::string>{"a.example", "b.example:8080"}));
    EXPECT_TRUE(ReadHostRecords(kKey, file.data(), 63).empty());
    EXPECT_TRUE(ReadHostRecords(kKey, nullptr, 0).empty());
    unsigned char other[16] = {1};
    for (const std::string& host : ReadHostRecords(other, file.data(), file.size()))
        EXPECT_NE(host, "a.example");
}

TEST(HostListFile, OverlongEntryIsCutAndKeyTextChecked)
{
    const std::string longHost(80, 'h');
    const std::vector<unsigned char> file = MakeHostRecords(kKey, {longHost});
    // Of the 80 letters 63 are kept, which leaves one zero byte to end the name in its 64-byte
    // record.
    EXPECT_EQ(ReadHostRecords(kKey, file.data(), file.size()), (std::vector<std::string>{std::string(63, 'h')}));
    unsigned char key[16] = {};
    EXPECT_TRUE(ParseHostListKey("000102030405060708090a0b0c0d0e0f", key));
    EXPECT_EQ(0, memcmp(key, kKey, 16));
    // The first text is too short; the second has the full 32 digits but starts with two that are
    // not hex.
    EXPECT_FALSE(ParseHostListKey("0001", key));
    EXPECT_FALSE(ParseHostListKey("zz0102030405060708090a0b0c0d0e0f", key));
}
}
