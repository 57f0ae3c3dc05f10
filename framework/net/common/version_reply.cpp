/*
 * Turns the server's version reply into two numbers, a verdict on them and a text for the player.
 * JudgeVersion reads the body through ReadVersionReply and compares major before minor, and
 * VersionVerdictText then picks the string for its verdict.
 */
#include "framework/net/common/version_reply.h"

#include <cstring>

#include "support/le_int32.h"

VersionReply ReadVersionReply(const unsigned char* body, std::size_t length)
{
    unsigned char bytes[VERSION_REPLY_SIZE] = {};
    // The copy into zeroed bytes is what makes a short body readable: a body of 4 bytes gives its
    // real major and a minor of 0.
    if (body)
        std::memcpy(bytes, body, length < VERSION_REPLY_SIZE ? length : VERSION_REPLY_SIZE);
    VersionReply reply;
    reply.major = GetInt32LE(bytes + 0);
    reply.minor = GetInt32LE(bytes + 4);
    return reply;
}

void WriteVersionReply(unsigned char* out, const VersionReply& reply)
{
    std::memset(out, 0, VERSION_REPLY_SIZE);
    PutInt32LE(out + 0, reply.major);
    PutInt32LE(out + 4, reply.minor);
}

VersionVerdict JudgeVersion(bool replied, const unsigned char* body, std::size_t length, std::int32_t ownMajor,
                            std::int32_t ownMinor)
{
    if (!replied || body == nullptr || length == 0)
        return VERSION_NO_REPLY;
    const VersionReply server = ReadVersionReply(body, length);
    // The majors decide first, so a server at 3.0 against an own 2.9 gives VERSION_CLIENT_TOO_OLD
    // although its minor is lower.
    if (server.major > ownMajor)
        return VERSION_CLIENT_TOO_OLD;
    if (server.major < ownMajor)
        return VERSION_SERVER_UPDATING;
    if (server.minor > ownMinor)
        return VERSION_CLIENT_UPDATE;
    if (server.minor < ownMinor)
        return VERSION_SERVER_UPDATING;
    return VERSION_OK;
}

const char* VersionVerdictText(VersionVerdict verdict)
{
    switch (verdict)
    {
    case VERSION_OK:
        return nullptr;
    case VERSION_NO_REPLY:
        return "服务器繁忙，请稍候再试。";
    case VERSION_CLIENT_TOO_OLD:
        return "您的游戏程序太旧了,必须下载新的程序才能玩游戏。";
    case VERSION_CLIENT_UPDATE:
        return "您的游戏程序需要更新。";
    case VERSION_SERVER_UPDATING:
        return "服务正在更新中，请稍候再试。";
    }
    return nullptr;
}
