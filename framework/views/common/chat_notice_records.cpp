/*
 * Decodes notification bodies into plain structs, reading little-endian 32-bit integers at fixed
 * offsets. Each reader first has HasBytes check the length its fixed fields need, and on failure
 * returns false with the output struct untouched. Texts then go through FieldText, which clips
 * them to the bytes present, so a body may end inside or before a text and still be accepted.
 */
#include "framework/views/common/chat_notice_records.h"

#include "framework/net/common/wire_text.h"
#include "support/le_int32.h"

namespace
{
const std::size_t CHAT_TEXT_OFFSET = 48;
const std::size_t CHAT_RECORD_END = 128;
const std::size_t SYSTEM_CHAT_TEXT_OFFSET = 36;
// The largest std::size_t is never below the bytes left, so FieldText then takes everything up to
// the body's end.
const std::size_t ANY_LENGTH = static_cast<std::size_t>(-1);

// A null body counts as 0 bytes, whatever size says. For 20 bytes against a need of 48 the error
// reads "20 bytes where 48 are needed".
bool HasBytes(const unsigned char* body, std::size_t size, std::size_t needed, std::string* error)
{
    if (body != nullptr && size >= needed)
        return true;
    *error = std::to_string(body ? size : 0) + " bytes where " + std::to_string(needed) + " are needed";
    return false;
}

// The text of a field from offset, at most fieldSize bytes and never past the body.
std::string FieldText(const unsigned char* body, std::size_t size, std::size_t offset, std::size_t fieldSize)
{
    // This must come before the subtraction: with size 40 and offset 52 the unsigned difference
    // would wrap to a huge length.
    if (offset >= size)
        return std::string();
    const std::size_t left = size - offset;
    return GetWireText(body + offset, fieldSize < left ? fieldSize : left);
}

// The text offset doubles as the minimum size, so it must be at least 24 to cover the six
// counters. The callers pass 40 and 24; with 40, bytes 24 to 39 are skipped.
bool ReadCounters(const unsigned char* body, std::size_t size, std::size_t textOffset, LotteryState* out,
                  std::string* error)
{
    if (!HasBytes(body, size, textOffset, error))
        return false;
    for (int i = 0; i < 6; ++i)
        out->values[i] = GetInt32LE(body + 4 * i);
    out->text = FieldText(body, size, textOffset, ANY_LENGTH);
    return true;
}
}

bool ReadChatNotice(const unsigned char* body, std::size_t size, ChatNotice* out, std::string* error)
{
    if (!HasBytes(body, size, CHAT_TEXT_OFFSET, error))
        return false;
    out->senderId = GetInt32LE(body);
    // The field is 128 - 48 = 80 bytes at most; a body of 60 bytes gives 12, and one of exactly 48
    // gives an empty text.
    out->text = FieldText(body, size, CHAT_TEXT_OFFSET, CHAT_RECORD_END - CHAT_TEXT_OFFSET);
    return true;
}

bool ReadSystemChatNotice(const unsigned char* body, std::size_t size, SystemChatNotice* out, std::string* error)
{
    if (!HasBytes(body, size, SYSTEM_CHAT_TEXT_OFFSET, error))
        return false;
    out->senderId = GetInt32LE(body);
    out->kind = GetInt32LE(body + 8);
    out->text = FieldText(body, size, SYSTEM_CHAT_TEXT_OFFSET, ANY_LENGTH);
    return true;
}

bool ReadCallNotice(const unsigned char* body, std::size_t size, CallNotice* out, std::string* error)
{
    // 20 is the end of the last field read, the four bytes at 16.
    if (!HasBytes(body, size, 20, error))
        return false;
    out->callerId = GetInt32LE(body);
    out->calledId = GetInt32LE(body + 16);
    return true;
}

bool ReadSilverNotice(const unsigned char* body, std::size_t size, SilverNotice* out, std::string* error)
{
    if (!HasBytes(body, size, 28, error))
        return false;
    out->userId = GetInt32LE(body);
    out->kind = GetInt32LE(body + 8);
    out->amount = GetInt32LE(body + 12);
    out->balance = GetInt32LE(body + 16);
    out->baseSilver = GetInt32LE(body + 20);
    out->target = GetInt32LE(body + 24);
    return true;
}

bool ReadAmuletNotice(const unsigned char* body, std::size_t size, AmuletNotice* out, std::string* error)
{
    // One flags word and two arrays of eight make 4 * 17 = 68 bytes.
    if (!HasBytes(body, size, 4 * (1 + 2 * AMULET_SEATS), error))
        return false;
    out->flags = GetInt32LE(body);
    for (int i = 0; i < AMULET_SEATS; ++i)
    {
        // The ids fill bytes 4 to 35 and the points 36 to 67, so seat 2 has its id at 12 and its
        // points at 44.
        out->userIds[i] = GetInt32LE(body + 4 + 4 * i);
        out->points[i] = GetInt32LE(body + 4 + 4 * AMULET_SEATS + 4 * i);
    }
    return true;
}

bool ReadLotteryState(const unsigned char* body, std::size_t size, LotteryState* out, std::string* error)
{
    return ReadCounters(body, size, 40, out, error);
}

bool ReadLotteryStateChanged(const unsigned char* body, std::size_t size, LotteryState* out, std::string* error)
{
    return ReadCounters(body, size, 24, out, error);
}

bool ReadLotteryDraw(const unsigned char* body, std::size_t size, LotteryDraw* out, std::string* error)
{
    if (!HasBytes(body, size, 32, error))
        return false;
    out->status = GetInt32LE(body + 4);
    out->amount = GetInt32LE(body + 8);
    out->left = GetInt32LE(body + 12);
    out->used = GetInt32LE(body + 16);
    out->played = GetInt32LE(body + 20);
    out->roundsEach = GetInt32LE(body + 24);
    out->most = GetInt32LE(body + 28);
    // Only the first 32 bytes are required: a body of 40 gives a prize of at most 8 bytes and an
    // empty code.
    out->prize = FieldText(body, size, 32, 16);
    out->code = FieldText(body, size, 48, ANY_LENGTH);
    return true;
}

bool ReadLotteryBroadcast(const unsigned char* body, std::size_t size, LotteryBroadcast* out, std::string* error)
{
    if (!HasBytes(body, size, 20, error))
        return false;
    out->kind = GetInt32LE(body + 16);
    out->from = FieldText(body, size, 20, 32);
    out->message = FieldText(body, size, 52, ANY_LENGTH);
    return true;
}
