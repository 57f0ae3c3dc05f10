#pragma once
// The bodies of the notifications that the chat pane shows. Every body is
// outside data: a reader returns false (with the reason) for a body too short
// for its fixed fields, and texts end at their zero, their field's end or the
// body's end, whichever comes first. The dispatcher has zero-filled a short
// body to its record's size before a pane reads it.
#include <cstddef>
#include <cstdint>
#include <string>

// 201210: the sender at 0, the text at 48 up to the record's end.
struct ChatNotice
{
    std::int32_t senderId = 0;
    std::string text;
};
bool ReadChatNotice(const unsigned char* body, std::size_t size, ChatNotice* out, std::string* error);

// 211200: the sender at 0, the kind at 8, the text from 36.
struct SystemChatNotice
{
    std::int32_t senderId = 0;
    std::int32_t kind = 0;
    std::string text;
};
const std::int32_t SYSTEM_CHAT_PLAIN = 2;
const std::int32_t SYSTEM_CHAT_SPOKEN = 8;
bool ReadSystemChatNotice(const unsigned char* body, std::size_t size, SystemChatNotice* out, std::string* error);

// 201200: the caller at 0, the called user at 16.
struct CallNotice
{
    std::int32_t callerId = 0;
    std::int32_t calledId = 0;
};
bool ReadCallNotice(const unsigned char* body, std::size_t size, CallNotice* out, std::string* error);

// 211420 as the chat reads it.
struct SilverNotice
{
    std::int32_t userId = 0;
    std::int32_t kind = 0;   // 1 taken out, 2 stored, 3 subsidy
    std::int32_t amount = 0;
    std::int32_t balance = 0;
    std::int32_t baseSilver = 0;
    std::int32_t target = 0;  // subsidy: 0 into the game, else the reserve box
};
const std::int32_t SILVER_TAKEN = 1;
const std::int32_t SILVER_STORED = 2;
const std::int32_t SILVER_SUBSIDY = 3;
bool ReadSilverNotice(const unsigned char* body, std::size_t size, SilverNotice* out, std::string* error);

// 211900: flags, then 8 user ids and 8 points by seat.
const int AMULET_SEATS = 8;
struct AmuletNotice
{
    std::int32_t flags = 0;
    std::int32_t userIds[AMULET_SEATS] = {};
    std::int32_t points[AMULET_SEATS] = {};
};
bool ReadAmuletNotice(const unsigned char* body, std::size_t size, AmuletNotice* out, std::string* error);

// 214100: six counters from 0, the text from 40.
struct LotteryState
{
    std::int32_t values[6] = {};
    std::string text;
};
bool ReadLotteryState(const unsigned char* body, std::size_t size, LotteryState* out, std::string* error);
// 214101: six counters from 0, the text from 24.
bool ReadLotteryStateChanged(const unsigned char* body, std::size_t size, LotteryState* out, std::string* error);

// 214102: status at 4, amount at 8, counters at 12..28, the prize text at
// 32 (16 bytes) and the code text from 48.
struct LotteryDraw
{
    std::int32_t status = 0;
    std::int32_t amount = 0;
    std::int32_t left = 0;        // 12
    std::int32_t used = 0;        // 16
    std::int32_t played = 0;      // 20
    std::int32_t roundsEach = 0;  // 24
    std::int32_t most = 0;        // 28
    std::string prize;
    std::string code;
};
bool ReadLotteryDraw(const unsigned char* body, std::size_t size, LotteryDraw* out, std::string* error);

// 214103: the kind at 16, the sender's text at 20 (32 bytes), the message from 52.
struct LotteryBroadcast
{
    std::int32_t kind = 0;
    std::string from;
    std::string message;
};
bool ReadLotteryBroadcast(const unsigned char* body, std::size_t size, LotteryBroadcast* out, std::string* error);
