#pragma once

#include <cstddef>
#include <cstdint>

// The body of the version check's reply: major at 0, minor at 4, then 20
// bytes the client does not use.
const std::size_t VERSION_REPLY_SIZE = 28;

struct VersionReply
{
    std::int32_t major = 0;
    std::int32_t minor = 0;
};

// Missing bytes of a shorter body count as zero.
VersionReply ReadVersionReply(const unsigned char* body, std::size_t length);
// Fills VERSION_REPLY_SIZE bytes.
void WriteVersionReply(unsigned char* out, const VersionReply& reply);

enum VersionVerdict
{
    VERSION_OK,
    VERSION_NO_REPLY,        // no reply or no body
    VERSION_CLIENT_TOO_OLD,  // the server's major is newer
    VERSION_CLIENT_UPDATE,   // same major, the server's minor is newer
    VERSION_SERVER_UPDATING, // the server is older than the client
};

// Only the body's numbers count: the reply's result code is not looked at.
VersionVerdict JudgeVersion(bool replied, const unsigned char* body, std::size_t length, std::int32_t ownMajor,
                            std::int32_t ownMinor);

// The text shown for a verdict; null for VERSION_OK.
const char* VersionVerdictText(VersionVerdict verdict);
