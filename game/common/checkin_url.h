#pragma once
// The check-in service's two request URLs and their MD5 key.
#include <cstdint>
#include <string>

// Who asks: gathered once on the user-interface thread.
struct CheckInIdentity
{
    int userId = 0;
    std::string userName;   // ANSI (GB2312) bytes
    std::string machineId;  // the machine-identity text
    std::string ip;         // dotted local IPv4 address
};

// The 32 lower-case hexadecimal digits of the MD5 digest of the text's bytes.
std::string Md5Hex(const std::string& text);

// MD5 of "124|user|time000": the activity, the user and the time in seconds
// with three zeros appended.
std::string CheckInKey(int userId, std::int64_t seconds);

// The URL of a request of the given kind (CHECKIN_REQ_QUERY or
// CHECKIN_REQ_CLAIM) at the given time; empty for any other kind. base is the
// service address ending in "Checkin/".
std::string BuildCheckInUrl(int kind, const std::string& base, const CheckInIdentity& identity,
                            std::int64_t seconds);

// A usable service address: http:// or https://, a host, a path ending in
// "Checkin/", no query and no control characters or blanks.
bool IsCheckInBaseUrl(const std::string& base);
