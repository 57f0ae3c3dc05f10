/*
 * Converts the quit notice and the sign reply between structs and little-endian blocks with fixed
 * offsets. Each writer has a reader that uses the same offsets, so a change of layout has to be
 * made in both. The readers test pointer and size before they touch *out; the writers take no size
 * and need a buffer that holds the full record.
 */
#include "framework/app/common/hall_records.h"

#include <cstring>

#include "support/le_int32.h"

static_assert(PLAYER_QUIT_NOTICE_SIZE == 4 * 4, "four int32 fields");
static_assert(SIGN_REPLY_SIZE == 4 + 4 + SIGN_TEXT_FIELD + 4 + 4, "user, reserved, sign, reserved, reference");

namespace
{
const size_t kSignUser = 0;
const size_t kSignText = 8;
// 8 + 256 + 4: a reserved int32 lies between the text field and the reference.
const size_t kSignReference = 268;
}

void WritePlayerQuitNotice(const PlayerQuitNotice& notice, unsigned char* out)
{
    PutInt32LE(out + 0, notice.hallWindow);
    PutInt32LE(out + 4, notice.userId);
    PutInt32LE(out + 8, notice.tableNo);
    PutInt32LE(out + 12, notice.chair);
}

bool ReadPlayerQuitNotice(const unsigned char* data, size_t size, PlayerQuitNotice* out)
{
    if (!data || size < PLAYER_QUIT_NOTICE_SIZE)
        return false;
    out->hallWindow = GetInt32LE(data + 0);
    out->userId = GetInt32LE(data + 4);
    out->tableNo = GetInt32LE(data + 8);
    out->chair = GetInt32LE(data + 12);
    return true;
}

void WriteSignReply(const SignReply& reply, unsigned char* out)
{
    // Besides the reserved fields, this supplies the sign's terminator: at most 255 of the 256
    // text bytes are overwritten below.
    std::memset(out, 0, SIGN_REPLY_SIZE);
    PutInt32LE(out + kSignUser, reply.userId);
    const size_t length = reply.sign.size() < SIGN_TEXT_FIELD - 1 ? reply.sign.size() : SIGN_TEXT_FIELD - 1;
    std::memcpy(out + kSignText, reply.sign.data(), length);
    PutInt32LE(out + kSignReference, static_cast<int32_t>(reply.reference));
}

bool ReadSignReply(const unsigned char* data, size_t size, SignReply* out)
{
    if (!data || size < SIGN_REPLY_SIZE)
        return false;
    out->userId = GetInt32LE(data + kSignUser);
    const char* text = reinterpret_cast<const char*>(data + kSignText);
    size_t length = 0;
    // A text without a zero byte ends at 255 characters, so the scan stays inside the field.
    while (length < SIGN_TEXT_FIELD - 1 && text[length])
        ++length;
    out->sign.assign(text, length);
    out->reference = static_cast<uint32_t>(GetInt32LE(data + kSignReference));
    return true;
}
