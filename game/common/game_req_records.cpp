/*
 * Converts the game's request and reply records between structs and little-endian bytes. Readers
 * check pointer and size first, decode into a local value, test the ranges they require and only
 * then hand it to the output, so a refused record changes nothing there. The check helpers return
 * false with a text, which lets a reader chain them and stop at the first failure. Writers of
 * fixed-size records need a caller's buffer of the full record size, while the two card-list
 * writers size and return their own vector.
 */
#include "game/common/game_req_records.h"

#include <cstring>

#include "framework/net/common/wire_text.h"
#include "rules/card_model.h"
#include "support/le_int32.h"

namespace
{

// These checks tie the numeric offsets used below to the shared record sizes. The time-out
// report's equality pins the head at 20 - 4 = 16 bytes, which the literal offsets 16 and 20 rely
// on, and the throw count's equality pins the action record at 100 - 4 = 96 bytes.
static_assert(THROW_REQUEST_TYPE + 4 <= ACTION_RECORD_SIZE, "the type lies in the action record's tail");
static_assert(THROW_REQUEST_COUNT == ACTION_RECORD_SIZE + 4, "throw record layout");
static_assert(THROW_REQUEST_CARDS == THROW_REQUEST_COUNT + 4, "throw record layout");
static_assert(REQUEST_HEAD_SIZE + 8 <= WATCH_PERMISSION_SIZE, "watch permission layout");
static_assert(REQUEST_HEAD_SIZE + QUIT_REASON_SIZE == QUIT_REQUEST_SIZE, "quit request layout");
static_assert(REQUEST_HEAD_SIZE + 8 <= QUIT_REPLY_SIZE, "quit reply layout");
static_assert(REQUEST_HEAD_SIZE + 4 == TIMEOUT_REPORT_SIZE, "time-out report layout");
static_assert(REQUEST_HEAD_SIZE + 4 == ONLINE_STATUS_SIZE, "online status layout");
static_assert(REQUEST_HEAD_SIZE + MEMBER_NAME_SIZE == MEMBER_NOTICE_SIZE, "member notice layout");
static_assert(REQUEST_HEAD_SIZE + 4 <= CHECK_IN_SILVER_SIZE, "check-in record layout");
static_assert(THROW_REFUSAL_CARDS == THROW_REFUSAL_COUNT + 4, "refusal layout");

const int kChairs = 4;
const std::size_t kStartStatusOffset = 20;
// 20 + 4 * 4 = 36, the first byte past the last chair's status word.
const std::size_t kStartStatusEnd = kStartStatusOffset + 4 * kChairs;

// The result is always false, so a check can return it directly. With a null error the text is
// dropped and the failure still counts.
bool Fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

// need is a minimum: a longer record passes, and its extra bytes are ignored.
bool SizeOk(const char* record, std::size_t size, std::size_t need, std::string* error)
{
    if (size >= need)
        return true;
    return Fail(error, std::string(record) + " of " + std::to_string(size) + " bytes, " + std::to_string(need) +
                           " needed");
}

bool ChairOk(const char* record, std::int32_t chair, std::string* error)
{
    if (chair >= 0 && chair < kChairs)
        return true;
    return Fail(error, std::string(record) + ": chair " + std::to_string(chair) + " outside 0..3");
}

bool FlagOk(const char* record, std::int32_t flag, std::string* error)
{
    if (flag == 0 || flag == 1)
        return true;
    return Fail(error, std::string(record) + ": flag " + std::to_string(flag) + " is not 0 or 1");
}

// A card list: count in 0..max and ids 0..161, all inside the record.
bool ReadCards(const char* record, const unsigned char* in, std::size_t size, std::size_t countAt,
               std::size_t cardsAt, int max, std::vector<std::int32_t>* cards, std::string* error)
{
    // The count word is read before any size check in this function, so callers must already have
    // checked the size up to cardsAt.
    const std::int32_t count = GetInt32LE(in + countAt);
    // The range test has to precede the cast to size_t, where a negative count would become a huge
    // number.
    if (count < 0 || count > max)
        return Fail(error, std::string(record) + ": card count " + std::to_string(count) + " outside 0.." +
                               std::to_string(max));
    // Now the cards themselves must fit: a throw request with 3 cards needs 104 + 4 * 3 = 116
    // bytes.
    if (!SizeOk(record, size, cardsAt + 4 * static_cast<std::size_t>(count), error))
        return false;
    std::vector<std::int32_t> list(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        list[i] = GetInt32LE(in + cardsAt + 4 * i);
        // Only the range of each id is tested; the same id twice in a list passes.
        if (!IsValidCardId(list[i]))
            return Fail(error, std::string(record) + ": card id " + std::to_string(list[i]) + " outside 0..161");
    }
    // The swap waits until the last id has passed, so a bad id halfway leaves the caller's list
    // whole. Old contents are replaced, not appended to.
    cards->swap(list);
    return true;
}

void PutHeadAnd(unsigned char* out, std::size_t size, const RequestHead& head)
{
    // Clearing comes first, or it would wipe the head. Bytes the caller does not fill afterwards
    // stay zero, such as 24..39 of a watch permission.
    std::memset(out, 0, size);
    WriteRequestHead(out, head);
}

}  // namespace

std::vector<unsigned char> WriteThrowRequest(const ThrowRequest& request)
{
    std::vector<unsigned char> out(THROW_REQUEST_CARDS + 4 * request.cards.size(), 0);
    WriteActionRecord(out.data(), request.action);
    // The type at 80..83 lies inside the action record's 96 bytes, so it is written after that
    // record and has the last word there.
    PutInt32LE(&out[THROW_REQUEST_TYPE], request.type);
    // The count is written as it is, but ReadThrowRequest refuses more than THROW_MAX_CARDS.
    PutInt32LE(&out[THROW_REQUEST_COUNT], static_cast<std::int32_t>(request.cards.size()));
    for (std::size_t i = 0; i < request.cards.size(); ++i)
        PutInt32LE(&out[THROW_REQUEST_CARDS + 4 * i], request.cards[i]);
    return out;
}

bool ReadThrowRequest(const unsigned char* in, std::size_t size, ThrowRequest* request, std::string* error)
{
    // The fixed part up to the first card must be present even for a throw without cards. This
    // also covers the count word that ReadCards reads.
    if (!in || !SizeOk("throw request", size, THROW_REQUEST_CARDS, error))
        return false;
    ThrowRequest read;
    read.action = ReadActionRecord(in);
    if (!ChairOk("throw request", read.action.actingChair, error) ||
        !FlagOk("throw request", read.action.onBehalf, error))
        return false;
    // The type is passed on as sent; it is not compared with the cards here.
    read.type = GetInt32LE(in + THROW_REQUEST_TYPE);
    if (!ReadCards("throw request", in, size, THROW_REQUEST_COUNT, THROW_REQUEST_CARDS, THROW_MAX_CARDS,
                   &read.cards, error))
        return false;
    *request = read;
    return true;
}

void WriteWatchPermission(unsigned char* out, const WatchPermissionRecord& record)
{
    PutHeadAnd(out, WATCH_PERMISSION_SIZE, record.head);
    PutInt32LE(out + 16, record.watcherUserId);
    PutInt32LE(out + 20, record.allow);
}

bool ReadWatchPermission(const unsigned char* in, std::size_t size, WatchPermissionRecord* record,
                         std::string* error)
{
    if (!in || !SizeOk("watch permission", size, WATCH_PERMISSION_SIZE, error))
        return false;
    WatchPermissionRecord read;
    read.head = ReadRequestHead(in);
    read.watcherUserId = GetInt32LE(in + 16);
    read.allow = GetInt32LE(in + 20);
    // allow must be exactly 0 or 1, unlike the agree word of a quit reply, which accepts any
    // value.
    if (!ChairOk("watch permission", read.head.chairNo, error) || !FlagOk("watch permission", read.allow, error))
        return false;
    *record = read;
    return true;
}

void WriteQuitRequest(unsigned char* out, const QuitRequestRecord& record)
{
    PutHeadAnd(out, QUIT_REQUEST_SIZE, record.head);
    PutWireText(out + REQUEST_HEAD_SIZE, QUIT_REASON_SIZE, record.reason.c_str());
}

bool ReadQuitRequest(const unsigned char* in, std::size_t size, QuitRequestRecord* record, std::string* error)
{
    if (!in || !SizeOk("quit request", size, QUIT_REQUEST_SIZE, error))
        return false;
    QuitRequestRecord read;
    read.head = ReadRequestHead(in);
    const std::string reason = GetWireText(in + REQUEST_HEAD_SIZE, QUIT_REASON_SIZE);
    // Never a half character at the cut.
    read.reason = reason.substr(0, GbkCutLength(reason.c_str(), QUIT_REASON_SIZE - 1));
    *record = read;
    return true;
}

void WriteQuitReply(unsigned char* out, const QuitReplyRecord& record)
{
    PutHeadAnd(out, QUIT_REPLY_SIZE, record.head);
    PutInt32LE(out + 16, record.requesterUserId);
    PutInt32LE(out + 20, record.agree);
}

bool ReadQuitReply(const unsigned char* in, std::size_t size, QuitReplyRecord* record, std::string* error)
{
    if (!in || !SizeOk("quit reply", size, QUIT_REPLY_SIZE, error))
        return false;
    QuitReplyRecord read;
    read.head = ReadRequestHead(in);
    read.requesterUserId = GetInt32LE(in + 16);
    // Any nonzero word counts as agreement and is stored as 1, so a sent 5 reads as 1 and callers
    // see only 0 or 1.
    read.agree = GetInt32LE(in + 20) != 0 ? 1 : 0;
    *record = read;
    return true;
}

void WriteTimeoutReport(unsigned char* out, const TimeoutReportRecord& record)
{
    PutHeadAnd(out, TIMEOUT_REPORT_SIZE, record.head);
    PutInt32LE(out + 16, record.flag);
}

bool ReadTimeoutReport(const unsigned char* in, std::size_t size, TimeoutReportRecord* record, std::string* error)
{
    if (!in || !SizeOk("time-out report", size, TIMEOUT_REPORT_SIZE, error))
        return false;
    TimeoutReportRecord read;
    read.head = ReadRequestHead(in);
    // The flag keeps its sent value, so test it for nonzero rather than for 1.
    read.flag = GetInt32LE(in + 16);
    if (!ChairOk("time-out report", read.head.chairNo, error))
        return false;
    *record = read;
    return true;
}

void WriteOnlineStatus(unsigned char* out, const OnlineStatusRecord& record)
{
    PutHeadAnd(out, ONLINE_STATUS_SIZE, record.head);
    PutInt32LE(out + 16, record.status);
}

bool ReadOnlineStatus(const unsigned char* in, std::size_t size, OnlineStatusRecord* record, std::string* error)
{
    if (!in || !SizeOk("online status", size, ONLINE_STATUS_SIZE, error))
        return false;
    OnlineStatusRecord read;
    read.head = ReadRequestHead(in);
    // The status is not range-checked; a value the caller does not know arrives unchanged.
    read.status = GetInt32LE(in + 16);
    if (!ChairOk("online status", read.head.chairNo, error))
        return false;
    *record = read;
    return true;
}

void WriteMemberNotice(unsigned char* out, const MemberNoticeRecord& record)
{
    PutHeadAnd(out, MEMBER_NOTICE_SIZE, record.head);
    PutWireText(out + REQUEST_HEAD_SIZE, MEMBER_NAME_SIZE, record.name.c_str());
}

bool ReadMemberNotice(const unsigned char* in, std::size_t size, MemberNoticeRecord* record, std::string* error)
{
    if (!in || !SizeOk("member notice", size, MEMBER_NOTICE_SIZE, error))
        return false;
    MemberNoticeRecord read;
    read.head = ReadRequestHead(in);
    const std::string name = GetWireText(in + REQUEST_HEAD_SIZE, MEMBER_NAME_SIZE);
    // The limit of 31 leaves room for the closing zero in the 32-byte field. A two-byte character
    // that would straddle the limit is dropped whole, giving a name of 30 bytes.
    read.name = name.substr(0, GbkCutLength(name.c_str(), MEMBER_NAME_SIZE - 1));
    if (!ChairOk("member notice", read.head.chairNo, error))
        return false;
    *record = read;
    return true;
}

void WriteCheckInSilver(unsigned char* out, const CheckInSilverRecord& record)
{
    PutHeadAnd(out, CHECK_IN_SILVER_SIZE, record.head);
    PutInt32LE(out + 16, record.amount);
}

bool ReadCheckInSilver(const unsigned char* in, std::size_t size, CheckInSilverRecord* record, std::string* error)
{
    if (!in || !SizeOk("check-in silver", size, CHECK_IN_SILVER_SIZE, error))
        return false;
    CheckInSilverRecord read;
    read.head = ReadRequestHead(in);
    read.amount = GetInt32LE(in + 16);
    if (!ChairOk("check-in silver", read.head.chairNo, error))
        return false;
    // Zero is a valid amount; only negative ones are refused.
    if (read.amount < 0)
        return Fail(error, "check-in silver: negative amount " + std::to_string(read.amount));
    *record = read;
    return true;
}

bool ReadSeatHead(const unsigned char* in, std::size_t size, RequestHead* head, std::string* error)
{
    // The size asked for is that of the whole head record, although only the head is decoded from
    // it.
    if (!in || !SizeOk("head record", size, HEAD_RECORD_SIZE, error))
        return false;
    const RequestHead read = ReadRequestHead(in);
    if (!ChairOk("head record", read.chairNo, error))
        return false;
    *head = read;
    return true;
}

void WriteTurnReply(unsigned char* out, const TurnReply& reply)
{
    // No clearing is needed, since the two words fill all 8 bytes of the record.
    PutInt32LE(out + 0, reply.nextChair);
    PutInt32LE(out + 4, reply.leadFlag);
}

bool ReadTurnReply(const unsigned char* in, std::size_t size, TurnReply* reply, std::string* error)
{
    if (!in || !SizeOk("turn reply", size, TURN_REPLY_SIZE, error))
        return false;
    TurnReply read;
    read.nextChair = GetInt32LE(in + 0);
    read.leadFlag = GetInt32LE(in + 4);
    // A default TurnReply has nextChair -1, so one written without being filled in is refused
    // here.
    if (!ChairOk("turn reply", read.nextChair, error) || !FlagOk("turn reply", read.leadFlag, error))
        return false;
    *reply = read;
    return true;
}

std::vector<unsigned char> WriteThrowRefusal(const std::vector<std::int32_t>& cards)
{
    // Two cards give 24 + 4 * 2 = 32 bytes; the bytes ahead of the count at 20 stay zero.
    std::vector<unsigned char> out(THROW_REFUSAL_CARDS + 4 * cards.size(), 0);
    PutInt32LE(&out[THROW_REFUSAL_COUNT], static_cast<std::int32_t>(cards.size()));
    for (std::size_t i = 0; i < cards.size(); ++i)
        PutInt32LE(&out[THROW_REFUSAL_CARDS + 4 * i], cards[i]);
    return out;
}

bool ReadThrowRefusal(const unsigned char* in, std::size_t size, std::vector<std::int32_t>* cards,
                      std::string* error)
{
    if (!in || !SizeOk("throw refusal", size, THROW_REFUSAL_CARDS, error))
        return false;
    // A count of 0 succeeds and empties cards, so true does not mean that a card was named.
    // DecideThrowReply tests for that case itself.
    return ReadCards("throw refusal", in, size, THROW_REFUSAL_COUNT, THROW_REFUSAL_CARDS, THROW_MAX_CARDS, cards,
                     error);
}

std::vector<int> ReadyChairsOfStartInfo(const unsigned char* in, std::size_t size)
{
    std::vector<int> ready;
    if (!in || size < kStartStatusEnd)
        return ready;
    for (int chair = 0; chair < kChairs; ++chair)
    {
        // Only the CHAIR_READY bit matters, whatever other bits are set. Chair 2, for example, is
        // read at 20 + 4 * 2 = 28, and the result lists chairs in ascending order.
        if (GetInt32LE(in + kStartStatusOffset + 4 * static_cast<std::size_t>(chair)) & CHAIR_READY)
            ready.push_back(chair);
    }
    return ready;
}
