#pragma once
// The fixed records inside the hall's blocks (after deciphering).
#include <cstddef>
#include <cstdint>
#include <string>

// Kind 6: a player left the table.
constexpr size_t PLAYER_QUIT_NOTICE_SIZE = 16;
struct PlayerQuitNotice
{
    int32_t hallWindow = 0;
    int32_t userId = 0;
    int32_t tableNo = 0;
    int32_t chair = 0;
};
void WritePlayerQuitNotice(const PlayerQuitNotice& notice, unsigned char* out);
// False when fewer than 16 bytes came.
bool ReadPlayerQuitNotice(const unsigned char* data, size_t size, PlayerQuitNotice* out);

// Kind 14: the answer to WM_HALL_GET_SIGN.
constexpr size_t SIGN_REPLY_SIZE = 272;
constexpr size_t SIGN_TEXT_FIELD = 256;
struct SignReply
{
    int32_t userId = 0;
    std::string sign;          // at most 255 characters
    uint32_t reference = 0;    // the lParam of WM_HALL_GET_SIGN, returned unchanged
};
// 272 bytes; a longer sign is cut to 255 characters.
void WriteSignReply(const SignReply& reply, unsigned char* out);
// False when fewer than 272 bytes came; the sign stops at its field's end.
bool ReadSignReply(const unsigned char* data, size_t size, SignReply* out);
