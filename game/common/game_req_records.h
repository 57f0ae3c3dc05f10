#pragma once
// The records of the game's requests and of their replies, as they travel:
// 32-bit little-endian fields at fixed offsets, zero where nothing is said.
// Writers fill a zeroed record; readers check the size first, then chairs
// (0..3), card ids (0..161) and counts, and on a failure leave the output as
// it was and say why. The server reads what clients send with the same
// readers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/common/action_record.h"
#include "framework/net/common/request_head.h"

// A throw: the action record, the card type at 80, the count at 100 and the
// cards from 104 (104 + 4 n bytes). A throw holds at most a hand.
const std::size_t THROW_REQUEST_TYPE = 80;
const std::size_t THROW_REQUEST_COUNT = 100;
const std::size_t THROW_REQUEST_CARDS = 104;
const int THROW_MAX_CARDS = 41;

struct ThrowRequest
{
    ActionRecord action;
    std::int32_t type = 0;
    std::vector<std::int32_t> cards;
};

std::vector<unsigned char> WriteThrowRequest(const ThrowRequest& request);
bool ReadThrowRequest(const unsigned char* in, std::size_t size, ThrowRequest* request, std::string* error);

// Watch permission (also the server's notice of a player's decision):
// head, the watcher at 16, allow (1) or forbid (0) at 20.
const std::size_t WATCH_PERMISSION_SIZE = 40;
struct WatchPermissionRecord
{
    RequestHead head;
    std::int32_t watcherUserId = 0;
    std::int32_t allow = 0;
};
void WriteWatchPermission(unsigned char* out, const WatchPermissionRecord& record);
bool ReadWatchPermission(const unsigned char* in, std::size_t size, WatchPermissionRecord* record,
                         std::string* error);

// Quit request: head, the reason at 16 (64 bytes, at most 63 and a zero).
const std::size_t QUIT_REQUEST_SIZE = 80;
const std::size_t QUIT_REASON_SIZE = 64;
struct QuitRequestRecord
{
    RequestHead head;
    std::string reason;
};
void WriteQuitRequest(unsigned char* out, const QuitRequestRecord& record);
bool ReadQuitRequest(const unsigned char* in, std::size_t size, QuitRequestRecord* record, std::string* error);

// Quit reply: head (the answering player), the requester at 16, agree at 20.
const std::size_t QUIT_REPLY_SIZE = 40;
struct QuitReplyRecord
{
    RequestHead head;
    std::int32_t requesterUserId = 0;
    std::int32_t agree = 0;
};
void WriteQuitReply(unsigned char* out, const QuitReplyRecord& record);
bool ReadQuitReply(const unsigned char* in, std::size_t size, QuitReplyRecord* record, std::string* error);

// Time-out report: own user, room, table, the chair whose clock ran out at
// 12, the flag at 16 (nonzero: cut off).
const std::size_t TIMEOUT_REPORT_SIZE = 20;
struct TimeoutReportRecord
{
    RequestHead head;   // chairNo: the chair whose clock ran out
    std::int32_t flag = 0;
};
void WriteTimeoutReport(unsigned char* out, const TimeoutReportRecord& record);
bool ReadTimeoutReport(const unsigned char* in, std::size_t size, TimeoutReportRecord* record, std::string* error);

// Online status: head, the status at 16.
const std::size_t ONLINE_STATUS_SIZE = 20;
struct OnlineStatusRecord
{
    RequestHead head;
    std::int32_t status = 0;
};
void WriteOnlineStatus(unsigned char* out, const OnlineStatusRecord& record);
bool ReadOnlineStatus(const unsigned char* in, std::size_t size, OnlineStatusRecord* record, std::string* error);

// Member notice: head, the own display name at 16 (32 bytes).
const std::size_t MEMBER_NOTICE_SIZE = 48;
const std::size_t MEMBER_NAME_SIZE = 32;
struct MemberNoticeRecord
{
    RequestHead head;
    std::string name;
};
void WriteMemberNotice(unsigned char* out, const MemberNoticeRecord& record);
bool ReadMemberNotice(const unsigned char* in, std::size_t size, MemberNoticeRecord* record, std::string* error);

// Check-in silver: head, the amount granted at 16.
const std::size_t CHECK_IN_SILVER_SIZE = 40;
struct CheckInSilverRecord
{
    RequestHead head;
    std::int32_t amount = 0;
};
void WriteCheckInSilver(unsigned char* out, const CheckInSilverRecord& record);
bool ReadCheckInSilver(const unsigned char* in, std::size_t size, CheckInSilverRecord* record, std::string* error);

// A head record (start, table entered, watch request, table data) as the
// server reads it: the head's chair must be 0..3.
bool ReadSeatHead(const unsigned char* in, std::size_t size, RequestHead* head, std::string* error);

// The reply of an accepted throw or pass: the next chair and whether it leads.
const std::size_t TURN_REPLY_SIZE = 8;
struct TurnReply
{
    std::int32_t nextChair = -1;
    std::int32_t leadFlag = 0;
};
void WriteTurnReply(unsigned char* out, const TurnReply& reply);
bool ReadTurnReply(const unsigned char* in, std::size_t size, TurnReply* reply, std::string* error);

// A refused throw: the cards the server names, count at 20, ids from 24.
const std::size_t THROW_REFUSAL_COUNT = 20;
const std::size_t THROW_REFUSAL_CARDS = 24;
std::vector<unsigned char> WriteThrowRefusal(const std::vector<std::int32_t>& cards);
bool ReadThrowRefusal(const unsigned char* in, std::size_t size, std::vector<std::int32_t>* cards,
                      std::string* error);

// The chairs whose status word in a table start record (status words from
// 20) has CHAIR_READY; none for a record shorter than 36 bytes.
std::vector<int> ReadyChairsOfStartInfo(const unsigned char* in, std::size_t size);
