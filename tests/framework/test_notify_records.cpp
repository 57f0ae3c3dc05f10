// Notification bodies as the server sends them, well-formed and hostile:
// every reader refuses a body too short for its fields or with a count out
// of range, and reads nothing past the body's end; the dispatcher first
// zero-fills a short body to its record's size, so that the missing bytes
// read as zeros.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/net/common/notify_ids.h"
#include "framework/net/common/notify_record_size.h"
#include "framework/net/common/notify_records.h"
#include "framework/net/common/zero_filled_body.h"
#include "support/le_int32.h"

namespace
{

// Zeros are valid for the readers: an untouched count means no entries, and an untouched chair is
// chair 0. A test sets just the fields it is about.
std::vector<unsigned char> Body(std::size_t size)
{
    return std::vector<unsigned char>(size, 0);
}

// Writes four bytes unchecked, so at + 4 must lie within the body.
void Put(std::vector<unsigned char>& b, std::size_t at, std::int32_t v)
{
    PutInt32LE(&b[at], v);
}

// A heap block of exactly the body's bytes, so ASan catches any read beyond it.
std::unique_ptr<unsigned char[]> Exact(const std::vector<unsigned char>& b)
{
    std::unique_ptr<unsigned char[]> copy(new unsigned char[b.empty() ? 1 : b.size()]);
    // An empty vector's data() may be null, which memcpy does not accept even for a length of
    // zero.
    if (!b.empty())
        std::memcpy(copy.get(), b.data(), b.size());
    return copy;
}

using Reader = std::function<bool(const unsigned char*, std::size_t, std::string*)>;

struct SizeCase
{
    const char* name;
    // The smallest size the reader accepts; one byte less must fail.
    std::size_t needed;
    Reader read;
};

// Three bodies per reader: null, one byte too short, and exactly long enough. Exact() makes the
// last two blocks end where the body does, so a read past the stated size is caught under ASan.
TEST(NotifyRecords, EveryReaderNeedsItsWholeRecord)
{
    // The lambdas write to these by reference, which gives readers with different outputs one
    // signature. The locals must therefore outlive the table.
    std::int32_t i = 0;
    PlayerLeftNotice left;
    PlayerInfoRecord info;
    PlayerRoundsLimit rounds;
    OpenHours hours;
    SilverChange silver;
    UserValueChange change;
    std::string text;
    // For the two text rows the needed size is the text's offset: a body that ends there is
    // accepted and has an empty text.
    const SizeCase cases[] = {
        {"first int", 4, [&](auto b, auto n, auto e) { return ReadNotifyFirstInt(b, n, &i, e); }},
        {"called user", 20, [&](auto b, auto n, auto e) { return ReadCalledUserId(b, n, &i, e); }},
        {"player left", 32, [&](auto b, auto n, auto e) { return ReadPlayerLeft(b, n, &left, e); }},
        {"sat down", 136, [&](auto b, auto n, auto e) { return ReadPlayerSatDown(b, n, &info, e); }},
        {"player rounds", 16, [&](auto b, auto n, auto e) { return ReadPlayerRoundsLimit(b, n, &rounds, e); }},
        {"table rounds", 12, [&](auto b, auto n, auto e) { return ReadTableRoundsLimit(b, n, &i, e); }},
        {"open hours", 92, [&](auto b, auto n, auto e) { return ReadOpenHours(b, n, &hours, e); }},
        {"silver", 12, [&](auto b, auto n, auto e) { return ReadSilverChange(b, n, &silver, e); }},
        {"user value", 12, [&](auto b, auto n, auto e) { return ReadUserValueChange(b, n, &change, e); }},
        {"notice text", 8, [&](auto b, auto n, auto e) { return ReadNotifyText(b, n, 8, &text, e); }},
        {"match text", 32, [&](auto b, auto n, auto e) { return ReadNotifyText(b, n, 32, &text, e); }},
    };
    for (const SizeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(c.read(nullptr, 0, &error));
        EXPECT_FALSE(error.empty());
        const auto shortBody = Exact(Body(c.needed - 1));
        // Cleared so that the second refusal has to supply its own message.
        error.clear();
        EXPECT_FALSE(c.read(shortBody.get(), c.needed - 1, &error));
        EXPECT_FALSE(error.empty());
        const auto whole = Exact(Body(c.needed));
        EXPECT_TRUE(c.read(whole.get(), c.needed, &error)) << error;
    }
}

// Follows the dispatcher's path: NotifyRecordSize() tells how long the record should be,
// CZeroFilledBody fills it up to that, and the reader gets the filled body. Readers that refuse a
// short body on their own accept it this way.
TEST(NotifyRecords, ShortBodiesFilledToTheirRecordReadAsZeros)
{
    // Starts at -1, as the text below starts at "stale", so that the zero and the empty string
    // checked at the end can only come from the readers.
    std::int32_t i = -1;
    PlayerLeftNotice left;
    PlayerInfoRecord info;
    PlayerRoundsLimit rounds;
    OpenHours hours;
    SilverChange silver;
    UserValueChange change;
    std::string text = "stale";
    struct Case
    {
        int id;
        Reader read;
    };
    const Case cases[] = {
        {REQ_WATCHER_LEFT, [&](auto b, auto n, auto e) { return ReadNotifyFirstInt(b, n, &i, e); }},
        {REQ_CALL_PLAYER, [&](auto b, auto n, auto e) { return ReadCalledUserId(b, n, &i, e); }},
        {REQ_PLAYER_LEFT, [&](auto b, auto n, auto e) { return ReadPlayerLeft(b, n, &left, e); }},
        {REQ_PLAYER_SAT_DOWN, [&](auto b, auto n, auto e) { return ReadPlayerSatDown(b, n, &info, e); }},
        {REQ_PLAYER_ROUNDS_LIMIT, [&](auto b, auto n, auto e) { return ReadPlayerRoundsLimit(b, n, &rounds, e); }},
        {REQ_TABLE_ROUNDS_LIMIT, [&](auto b, auto n, auto e) { return ReadTableRoundsLimit(b, n, &i, e); }},
        {REQ_OUT_OF_OPEN_HOURS, [&](auto b, auto n, auto e) { return ReadOpenHours(b, n, &hours, e); }},
        {REQ_SILVER_CHANGED, [&](auto b, auto n, auto e) { return ReadSilverChange(b, n, &silver, e); }},
        {REQ_CLOTHING_CHANGED, [&](auto b, auto n, auto e) { return ReadUserValueChange(b, n, &change, e); }},
        {REQ_SERVER_NOTICE, [&](auto b, auto n, auto e) { return ReadNotifyText(b, n, 8, &text, e); }},
        {REQ_MATCH_RESULT, [&](auto b, auto n, auto e) { return ReadNotifyText(b, n, 32, &text, e); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // No bytes at all, and three, which is less than one int.
        for (std::size_t size : {std::size_t(0), std::size_t(3)})
        {
            const auto cut = Exact(Body(size));
            // The empty body is passed as null here, which the filling must accept.
            const CZeroFilledBody body(size ? cut.get() : nullptr, size, NotifyRecordSize(c.id, cut.get(), size));
            std::string error;
            EXPECT_TRUE(c.read(body.Data(), body.Size(), &error)) << error;
        }
    }
    EXPECT_EQ(0, i);
    EXPECT_EQ("", text);
    EXPECT_EQ(0, info.GetChair());

    // The match result's text cut before its zero reads as far as it went.
    auto match = Body(32);
    match.insert(match.end(), {'a', '|', 'b'});
    const auto exact = Exact(match);
    // The body is 35 bytes: 32 before the text and three of text with no zero behind them.
    const CZeroFilledBody body(exact.get(), match.size(), NotifyRecordSize(REQ_MATCH_RESULT, exact.get(), match.size()));
    std::string error;
    ASSERT_TRUE(ReadNotifyText(body.Data(), body.Size(), MATCH_RESULT_TEXT_OFFSET, &text, &error));
    EXPECT_EQ("a|b", text);
}

// A record's size is its fixed part plus count times the entry size, such as 64 + 3 * 136 = 472. A
// count out of range adds nothing: 9 or -1 assigned players give just 64. This keeps a count like
// 0x7fffffff from demanding a huge buffer.
TEST(NotifyRecords, CountedRecordsGrowWithAnInRangeCount)
{
    struct Case
    {
        int id;
        std::size_t countAt;
        std::int32_t count;
        std::size_t size;
    } cases[] = {
        {REQ_TABLE_ASSIGNED, 8, 3, 64 + 3 * 136},   {REQ_TABLE_ASSIGNED, 8, 8, 64 + 8 * 136},
        {REQ_TABLE_ASSIGNED, 8, 9, 64},             {REQ_TABLE_ASSIGNED, 8, -1, 64},
        {REQ_PLAYERS_UPDATED, 0, 2, 20 + 2 * 52},   {REQ_PLAYERS_UPDATED, 0, 72, 20 + 72 * 52},
        {REQ_PLAYERS_UPDATED, 0, 0x7fffffff, 20},   {REQ_MOVED_TO_TABLE, 16, 4, 68 + 4 * 136},
        {REQ_MOVED_TO_TABLE, 16, 100, 68},
    };
    for (const Case& c : cases)
    {
        // The body ends right behind the count, so the size has to follow from the count alone.
        auto b = Body(c.countAt + 4);
        Put(b, c.countAt, c.count);
        EXPECT_EQ(c.size, NotifyRecordSize(c.id, b.data(), b.size())) << c.id << " " << c.count;
    }
    // A count cut short reads as far as it went.
    const unsigned char partial[9] = {0, 0, 0, 0, 0, 0, 0, 0, 2};
    // Only the low byte of the count at offset 8 is there; the missing three read as zero, which
    // gives 2 players.
    EXPECT_EQ(64u + 2 * 136, NotifyRecordSize(REQ_TABLE_ASSIGNED, partial, sizeof partial));
    // An unknown id has no record size, so nothing is filled for it.
    EXPECT_EQ(0u, NotifyRecordSize(123456, nullptr, 0));

    // The filled assignment is located and its player count read.
    auto head = Body(64);
    Put(head, 8, 3);
    const auto exact = Exact(head);
    // The 64 bytes grow to 472, and the three player records consist of zeros.
    const CZeroFilledBody body(exact.get(), head.size(), NotifyRecordSize(REQ_TABLE_ASSIGNED, exact.get(), 64));
    std::size_t offset = 0;
    std::string error;
    ASSERT_TRUE(LocateAssignedStart(body.Data(), body.Size(), &offset, &error)) << error;
    // This is also the end of the filled body: the start data is located although none of it
    // arrived.
    EXPECT_EQ(472u, offset);
}

// A body that is long enough is not copied, so the caller's bytes must outlive the object.
TEST(ZeroFilledBody, ALongerBodyIsUsedAsItIsAShorterOneIsCopiedAndFilled)
{
    const unsigned char bytes[6] = {1, 2, 3, 4, 5, 6};
    const CZeroFilledBody whole(bytes, sizeof bytes, 4);
    EXPECT_EQ(bytes, whole.Data());
    // All six bytes stay visible though the record needs four; text behind a fixed record depends
    // on that.
    EXPECT_EQ(6u, whole.Size());
    const CZeroFilledBody filled(bytes, 3, 8);
    ASSERT_EQ(8u, filled.Size());
    EXPECT_NE(bytes, filled.Data());
    // The bytes 01 02 03 and a filled 00, read little-endian.
    EXPECT_EQ(0x00030201, GetInt32LE(filled.Data()));
    EXPECT_EQ(0, GetInt32LE(filled.Data() + 4));
    // With null data the stated length of 100 must be ignored, or the copy would read from null.
    const CZeroFilledBody none(nullptr, 100, 4);
    ASSERT_EQ(4u, none.Size());
    EXPECT_EQ(0, GetInt32LE(none.Data()));
    const CZeroFilledBody empty(nullptr, 0, 0);
    EXPECT_EQ(0u, empty.Size());
    // Even an empty body has a usable pointer, so a reader's null check does not trip on it.
    EXPECT_NE(nullptr, empty.Data());
}

// One body serves all the readers, each picking its own offsets. The value at 8 is a limit, a kind
// or a changed value depending on the reader, and the table number of a leaving player is at 28,
// far from the chair at 4.
TEST(NotifyRecords, FieldsAtTheirOffsets)
{
    auto b = Body(136);
    Put(b, 0, 501);
    Put(b, 4, 3);
    Put(b, 8, 7);
    Put(b, 12, 40);
    // Read both as the called user and as the chair of the player who sat down, so it must be a
    // valid chair.
    Put(b, 16, 2);
    Put(b, 28, 12);
    std::string error;
    PlayerLeftNotice left;
    ASSERT_TRUE(ReadPlayerLeft(b.data(), b.size(), &left, &error));
    EXPECT_EQ(501, left.userId);
    EXPECT_EQ(3, left.chair);
    EXPECT_EQ(12, left.tableNo);
    std::int32_t called = 0;
    ASSERT_TRUE(ReadCalledUserId(b.data(), b.size(), &called, &error));
    EXPECT_EQ(2, called);
    PlayerRoundsLimit rounds;
    ASSERT_TRUE(ReadPlayerRoundsLimit(b.data(), b.size(), &rounds, &error));
    EXPECT_EQ(501, rounds.userId);
    EXPECT_EQ(40, rounds.limit);
    std::int32_t tableLimit = 0;
    ASSERT_TRUE(ReadTableRoundsLimit(b.data(), b.size(), &tableLimit, &error));
    EXPECT_EQ(7, tableLimit);
    SilverChange silver;
    ASSERT_TRUE(ReadSilverChange(b.data(), b.size(), &silver, &error));
    EXPECT_EQ(3, silver.chair);
    EXPECT_EQ(7, silver.kind);
    UserValueChange change;
    ASSERT_TRUE(ReadUserValueChange(b.data(), b.size(), &change, &error));
    EXPECT_EQ(501, change.userId);
    EXPECT_EQ(3, change.chair);
    EXPECT_EQ(7, change.value);
    PlayerInfoRecord info;
    ASSERT_TRUE(ReadPlayerSatDown(b.data(), b.size(), &info, &error)) << error;
    EXPECT_EQ(2, info.GetChair());
}

// Chairs index the seats, so the reader itself holds them to 0 to 7, and its error names the
// field.
TEST(NotifyRecords, SatDownChairOutsideTheSeatsIsRefused)
{
    for (int chair : {-1, 8, 0x7fffffff})
    {
        auto b = Body(136);
        Put(b, 16, chair);
        PlayerInfoRecord info;
        std::string error;
        EXPECT_FALSE(ReadPlayerSatDown(b.data(), b.size(), &info, &error)) << chair;
        EXPECT_NE(std::string::npos, error.find("chair")) << error;
    }
}

// -1 means refused, while 0 is a valid body without updates. Two records need 20 + 2 * 52 = 124
// bytes, so 123 fails. A count of 0x7fffffff times 52 does not fit in 32 bits and must not wrap
// round to a size that seems to fit.
TEST(NotifyRecords, PlayerUpdateCountMustFitTheBody)
{
    struct Case
    {
        std::int32_t count;
        std::size_t size;
        int expected;
    } cases[] = {
        {0, 20, 0}, {2, 20 + 104, 2}, {2, 20 + 103, -1}, {-1, 200, -1}, {0x7fffffff, 200, -1}, {0, 19, -1},
    };
    for (const Case& c : cases)
    {
        auto b = Body(c.size);
        if (c.size >= 4)
            Put(b, 0, c.count);
        const auto exact = Exact(b);
        std::string error;
        EXPECT_EQ(c.expected, CountPlayerUpdates(exact.get(), c.size, &error)) << c.count << " in " << c.size;
    }
}

TEST(NotifyRecords, PlayerUpdateLevelNameStopsAtItsField)
{
    auto b = Body(20 + 52);
    Put(b, 0, 1);
    Put(b, 20, 9);
    Put(b, 28, 300);
    Put(b, 32, 4000);
    Put(b, 36, 5);
    // The field takes bytes 40 to 71, the last of the body, so a reader looking for a zero would
    // run off the block.
    std::memset(&b[40], 'x', 32);   // no terminator in the field
    const auto exact = Exact(b);
    std::string error;
    // ReadPlayerUpdate() is given no size and cannot check one; the count has to be accepted
    // first.
    ASSERT_EQ(1, CountPlayerUpdates(exact.get(), b.size(), &error));
    const PlayerUpdate u = ReadPlayerUpdate(exact.get(), 0);
    EXPECT_EQ(9, u.userId);
    EXPECT_EQ(300, u.score);
    EXPECT_EQ(4000, u.silver);
    EXPECT_EQ(5, u.levelIndex);
    EXPECT_EQ(std::string(32, 'x'), u.levelName);
}

// Unlike the chair, a bad count here is brought into 0 to 8 and not refused: 9 becomes 8 and -3
// becomes 0.
TEST(NotifyRecords, OpenPeriodCountIsBounded)
{
    for (auto c : {std::pair<int, int>{2, 2}, {0, 0}, {9, 8}, {-3, 0}, {0x7fffffff, 8}})
    {
        auto b = Body(92);
        Put(b, 8, c.first);
        // Starts lie at 28 + 4 * i and ends at 60 + 4 * i, so these are start 1 and end 7. Both
        // are read whatever the count says.
        Put(b, 28 + 4, 1830);
        Put(b, 60 + 28, 2300);
        OpenHours hours;
        std::string error;
        ASSERT_TRUE(ReadOpenHours(b.data(), b.size(), &hours, &error));
        EXPECT_EQ(c.second, hours.count) << c.first;
        EXPECT_EQ(1830, hours.starts[1]);
        EXPECT_EQ(2300, hours.ends[7]);
    }
}

// The text starts at 8. It first runs to the end of an 11-byte body, then stops at the added zero
// and leaves out the 'z'.
TEST(NotifyRecords, TextEndsAtItsZeroOrAtTheBodysEnd)
{
    std::string error;
    std::string text;
    auto b = Body(8);
    const char unterminated[] = "abc";
    b.insert(b.end(), unterminated, unterminated + 3);
    auto exact = Exact(b);
    ASSERT_TRUE(ReadNotifyText(exact.get(), b.size(), 8, &text, &error));
    EXPECT_EQ("abc", text);
    b.push_back(0);
    b.push_back('z');
    exact = Exact(b);
    ASSERT_TRUE(ReadNotifyText(exact.get(), b.size(), 8, &text, &error));
    EXPECT_EQ("abc", text);
    // The text begins exactly at the stated end, so it is empty; the bytes that follow in the
    // block must not be read.
    ASSERT_TRUE(ReadNotifyText(exact.get(), 8, 8, &text, &error));
    EXPECT_EQ("", text);
}

// The start data begins at 64 + count * 136, and the body must reach that far: 472 for three
// players, so 471 fails. Nine players would need 1288 bytes and are refused in a body of 2000, so
// it is the count that is rejected, not the size.
TEST(NotifyRecords, AssignedStartLiesBehindThePlayerRecords)
{
    struct Case
    {
        std::int32_t count;
        std::size_t size;
        bool ok;
        std::size_t offset;
    } cases[] = {
        {3, 472 + 424, true, 472}, {0, 64, true, 64}, {8, 64 + 8 * 136, true, 64 + 8 * 136},
        {3, 471, false, 0},        {9, 2000, false, 0}, {-1, 2000, false, 0},
    };
    for (const Case& c : cases)
    {
        auto b = Body(c.size);
        Put(b, 8, c.count);
        const auto exact = Exact(b);
        std::size_t offset = 0;
        std::string error;
        EXPECT_EQ(c.ok, LocateAssignedStart(exact.get(), c.size, &offset, &error)) << c.count;
        // After a refusal the offset means nothing and is not looked at.
        if (c.ok)
        {
            EXPECT_EQ(c.offset, offset);
        }
    }
    std::size_t offset = 0;
    std::string error;
    EXPECT_FALSE(LocateAssignedStart(nullptr, 0, &offset, &error));
}

}
