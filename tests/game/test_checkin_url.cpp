/*
 * Checks the addresses built for the two check-in requests, the MD5 key inside them and the test a
 * base address must pass. The key is the digest of the activity number, the user id and the time,
 * joined by bars, so it must be built from the same time as the one sent in the address.
 */
#include <gtest/gtest.h>

#include "game/common/checkin_records.h"
#include "game/common/checkin_url.h"

namespace
{
CheckInIdentity Identity()
{
    CheckInIdentity identity;
    identity.userId = 7;
    identity.userName = "\xD5\xC5\xC8\xFD a&b";  // GB2312 name with a blank and an ampersand
    identity.machineId = "00E04C6812AB";
    identity.ip = "192.168.1.20";
    return identity;
}
}  // namespace

TEST(CheckInUrl, Md5HexIsTheRfcDigestInLowerCase)
{
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The time is given in seconds but signed in milliseconds: 1000 becomes 1000000.
    EXPECT_EQ(CheckInKey(7, 1000), Md5Hex("124|7|1000000"));
}

TEST(CheckInUrl, QueryCarriesKeyTimeAndEncodedName)
{
    const std::string key = Md5Hex("124|7|1000000");
    // The device id is the machine id with the user id appended, so 00E04C6812AB and 7 give
    // 00E04C6812AB7. The name is escaped byte by byte, with the blank as %20 and the ampersand as
    // %26.
    EXPECT_EQ(BuildCheckInUrl(CHECKIN_REQ_QUERY, "http://127.0.0.1:8086/Checkin/", Identity(), 1000),
              "http://127.0.0.1:8086/Checkin/GetCheckInByPeriod?actid=124&deviceid=00E04C6812AB7"
              "&ip=192.168.1.20&Key=" + key +
                  "&IsTrunk=false&time=1000000&UserId=7&UserName=%D5%C5%C8%FD%20a%26b");
}

TEST(CheckInUrl, ClaimCarriesTheSameValuesInItsOrder)
{
    const std::string key = Md5Hex("124|7|1000000");
    EXPECT_EQ(BuildCheckInUrl(CHECKIN_REQ_CLAIM, "http://h/Checkin/", Identity(), 1000),
              "http://h/Checkin/addcheckin?actid=124&userid=7&username=%D5%C5%C8%FD%20a%26b"
              "&deviceid=00E04C6812AB7&ip=192.168.1.20&time=1000000&key=" + key);
    // 3 is neither request kind, so no address is built.
    EXPECT_EQ(BuildCheckInUrl(3, "http://h/Checkin/", Identity(), 1000), "");
}

TEST(CheckInUrl, TimesBeyond2038StayExact)
{
    // These seconds no longer fit a signed 32-bit number, and the time in milliseconds is a
    // thousand times larger.
    const std::string url = BuildCheckInUrl(CHECKIN_REQ_CLAIM, "http://h/Checkin/", Identity(),
                                            4102444800LL);
    EXPECT_NE(url.find("&time=4102444800000&"), std::string::npos) << url;
    EXPECT_NE(url.find(Md5Hex("124|7|4102444800000")), std::string::npos);
}

TEST(CheckInUrl, MachineIdCannotAddParameters)
{
    CheckInIdentity identity = Identity();
    // Left unescaped, this id would add a second userid to the address.
    identity.machineId = "x&userid=1";
    const std::string url = BuildCheckInUrl(CHECKIN_REQ_CLAIM, "http://h/Checkin/", identity, 1);
    EXPECT_NE(url.find("&deviceid=x%26userid%3D17&"), std::string::npos) << url;
}

TEST(CheckInUrl, BaseAddressesAreChecked)
{
    struct Case
    {
        const char* base;
        bool usable;
    };
    // The sixth address ends in Checkin/ like the good ones but is refused for its query part. A
    // missing final slash, an empty host, a blank or a line break also rules an address out.
    const Case cases[] = {
        {"http://127.0.0.1:8086/Checkin/", true},
        {"https://web.example/act/Checkin/", true},
        {"http://127.0.0.1:8086/Checkin", false},
        {"ftp://h/Checkin/", false},
        {"http:///Checkin/", false},
        {"http://h/Checkin/?a=1Checkin/", false},
        {"http://h /Checkin/", false},
        {"http://h/Checkin/\r\n", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsCheckInBaseUrl(c.base), c.usable) << c.base;
}
