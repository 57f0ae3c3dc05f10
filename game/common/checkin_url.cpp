/*
 * Builds the check-in request URLs and checks the service address they start from. The key is an
 * MD5 over activity, user and time, and the same three values also appear as parameters in the
 * URL. The method name is appended directly to the base, so the base has to end in a slash, which
 * IsCheckInBaseUrl ensures through its fixed tail.
 */
#include "game/common/checkin_url.h"


#include "framework/views/common/page_link_rules.h"
#include "game/common/checkin_records.h"
#include "support/md5.h"
#include "support/text_helpers.h"

std::string Md5Hex(const std::string& text)
{
    Md5Context context;
    Md5Init(&context);
    Md5Update(&context, text.data(), text.size());
    Md5Final(&context);
    // Sixteen digest bytes make 32 digits, and one more place holds the terminating zero.
    char hex[33] = "";
    BytesToHex(context.digest, 16, hex);
    return hex;
}

std::string CheckInKey(int userId, std::int64_t seconds)
{
    // User 7 at second 1000 gives the text 124|7|1000000.
    return Md5Hex(std::to_string(CHECKIN_ACT_ID) + "|" + std::to_string(userId) + "|" +
                  std::to_string(seconds) + "000");
}

std::string BuildCheckInUrl(int kind, const std::string& base, const CheckInIdentity& identity,
                            std::int64_t seconds)
{
    const std::string act = std::to_string(CHECKIN_ACT_ID);
    const std::string user = std::to_string(identity.userId);
    // This must be the same text that CheckInKey hashes, so both are made from the same seconds
    // with the same zeros; a change to one needs the other.
    const std::string time = std::to_string(seconds) + "000";
    const std::string key = CheckInKey(identity.userId, seconds);
    // Every value is encoded: the digits, hex and dotted address pass as they
    // are, and no machine id or name can add a parameter.
    const std::string device = PercentEncode(identity.machineId + user);
    const std::string ip = PercentEncode(identity.ip);
    const std::string name = PercentEncode(identity.userName);
    if (kind == CHECKIN_REQ_QUERY)
        return base + "GetCheckInByPeriod?actid=" + act + "&deviceid=" + device + "&ip=" + ip +
               "&Key=" + key + "&IsTrunk=false&time=" + time + "&UserId=" + user +
               "&UserName=" + name;
    if (kind == CHECKIN_REQ_CLAIM)
        return base + "addcheckin?actid=" + act + "&userid=" + user + "&username=" + name +
               "&deviceid=" + device + "&ip=" + ip + "&time=" + time + "&key=" + key;
    return std::string();
}

bool IsCheckInBaseUrl(const std::string& base)
{
    size_t hostStart;
    if (base.compare(0, 7, "http://") == 0)
        hostStart = 7;
    else if (base.compare(0, 8, "https://") == 0)
        hostStart = 8;
    else
        return false;
    for (const char c : base)
    {
        // Bytes from 0x7F up are refused as well, so only printable ASCII remains. A question mark
        // or hash sign would move the appended method name out of the path.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte >= 0x7F || c == '?' || c == '#')
            return false;
    }
    // The first slash must lie beyond the host's start, which refuses an address with an empty
    // host. The tail comparison is case-sensitive.
    const size_t slash = base.find('/', hostStart);
    static const std::string kTail = "Checkin/";
    return slash != std::string::npos && slash > hostStart && base.size() >= kTail.size() &&
           base.compare(base.size() - kTail.size(), kTail.size(), kTail) == 0;
}
