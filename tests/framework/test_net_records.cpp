/*
 * Pins the byte layout of fixed-size network records and the reading back of some of them. A
 * layout test builds an ExpectedBytes from offsets, has Written() run the record's writer into a
 * guarded buffer, and lets Check() compare the two byte by byte. The expected offsets are plain
 * numbers, so a field that moves in the record code fails here. Other tests cover how an action
 * record is derived, how long chat text is cut and how short version replies are read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framework/net/common/action_record.h"
#include "framework/net/common/chat_record.h"
#include "framework/net/common/enter_record.h"
#include "framework/net/common/low_income_record.h"
#include "framework/net/common/safe_box_records.h"
#include "framework/net/common/small_records.h"
#include "framework/net/common/version_reply.h"
#include "support/le_int32.h"

namespace
{

// A record whose every byte is checked: ints at their offsets, texts at
// theirs, and zero everywhere else.
class ExpectedBytes
{
public:
    // Starting from zeros makes each gap between fields part of the expectation: an offset that no
    // Int() or Text() call touches must be zero in the record.
    explicit ExpectedBytes(std::size_t size) : m_bytes(size, 0) {}
    // Writes four bytes with no bounds check, so offset + 4 must not exceed the size given to the
    // constructor. Returning the object lets the fields be chained.
    ExpectedBytes& Int(std::size_t offset, std::int32_t value)
    {
        PutInt32LE(m_bytes.data() + offset, value);
        return *this;
    }
    // Copies the characters without their terminator; the zero fill supplies it, and the rest of
    // the field along with it.
    ExpectedBytes& Text(std::size_t offset, const char* text)
    {
        std::memcpy(m_bytes.data() + offset, text, std::strlen(text));
        return *this;
    }
    void Check(const std::vector<unsigned char>& actual) const
    {
        // The loop below indexes both vectors by the actual size, so a mismatch has to end the
        // check here. ASSERT_EQ returns from Check() only; the calling test goes on.
        ASSERT_EQ(actual.size(), m_bytes.size());
        for (std::size_t i = 0; i < actual.size(); ++i)
            EXPECT_EQ(actual[i], m_bytes[i]) << "at offset " << i;
    }

private:
    std::vector<unsigned char> m_bytes;
};

// The bytes of the first three ints all differ, so a swapped field or a wrong byte order changes
// the result. ExpectHead() repeats these values, and the two must be changed together.
RequestHead Head()
{
    RequestHead head;
    head.userId = 0x01020304;
    head.roomId = 0x05060708;
    head.tableNo = 0x090A0B0C;
    head.chairNo = 3;
    return head;
}

// Written into a buffer prefilled with 0xAA, so that every byte the writer
// leaves alone shows.
template <typename Writer>
std::vector<unsigned char> Written(std::size_t size, Writer write)
{
    // Eight bytes more than the record needs: they stay 0xAA unless the writer runs past its end.
    std::vector<unsigned char> bytes(size + 8, 0xAA);
    write(bytes.data());
    for (std::size_t i = size; i < bytes.size(); ++i)
        EXPECT_EQ(bytes[i], 0xAA) << "written past the record at " << i;
    // The guard bytes go, because Check() wants exactly the record's size.
    bytes.resize(size);
    return bytes;
}

// The head takes bytes 0 to 15, four ints in a row; fields particular to a record start at 16 or
// later.
void ExpectHead(ExpectedBytes& expected)
{
    expected.Int(0, 0x01020304).Int(4, 0x05060708).Int(8, 0x090A0B0C).Int(12, 3);
}

}  // namespace

// Only the head is put into the expectation, so the writer itself must zero everything from byte
// 16 on; a byte it skipped would still read 0xAA.
TEST(NetRecords, HeadRecordIsTheHeadAndSixteenZeros)
{
    ExpectedBytes expected(HEAD_RECORD_SIZE);
    ExpectHead(expected);
    expected.Check(Written(HEAD_RECORD_SIZE, [](unsigned char* p) { WriteHeadRecord(p, Head()); }));
}

// Eight ints fill bytes 0 to 31 and the machine id follows at 32. Each int has its own value, so
// two exchanged fields cannot cancel out.
TEST(NetRecords, ActionRecordFieldsAtTheirOffsets)
{
    ActionRecord record;
    record.actingUserId = 101;
    record.roomId = 102;
    record.tableNo = 103;
    record.actingChair = 104;
    record.onBehalf = 105;
    record.ownTableNo = 106;
    record.ownChair = 107;
    record.ownUserId = 108;
    record.machineId = "00e04c112233";
    ExpectedBytes expected(ACTION_RECORD_SIZE);
    expected.Int(0, 101).Int(4, 102).Int(8, 103).Int(12, 104).Int(16, 105).Int(20, 106).Int(24, 107).Int(28, 108);
    expected.Text(32, "00e04c112233");
    const auto bytes = Written(ACTION_RECORD_SIZE, [&](unsigned char* p) { WriteActionRecord(p, record); });
    expected.Check(bytes);

    // Reading back samples the first int, the last int and the text, which ties the reader to the
    // same offsets as the writer.
    const ActionRecord back = ReadActionRecord(bytes.data());
    EXPECT_EQ(back.actingUserId, 101);
    EXPECT_EQ(back.ownUserId, 108);
    EXPECT_EQ(back.machineId, "00e04c112233");
}

// MakeActionRecord() takes the room member's own head plus the user and chair acted for. The flag
// is 0 when that user is the head's own and 1 for user 777, while the own fields keep coming from
// the head.
TEST(NetRecords, ActionRecordOnBehalfOnlyForAnotherUser)
{
    const RequestHead own = Head();
    const ActionRecord self = MakeActionRecord(own, own.userId, own.chairNo, "m");
    EXPECT_EQ(self.onBehalf, 0);
    const ActionRecord other = MakeActionRecord(own, 777, 1, "m");
    EXPECT_EQ(other.onBehalf, 1);
    EXPECT_EQ(other.actingUserId, 777);
    EXPECT_EQ(other.actingChair, 1);
    EXPECT_EQ(other.ownUserId, own.userId);
    EXPECT_EQ(other.ownChair, own.chairNo);
    // No table is passed for the acting user, so both table fields come from the own head.
    EXPECT_EQ(other.tableNo, own.tableNo);
    EXPECT_EQ(other.ownTableNo, own.tableNo);
}

TEST(NetRecords, EnterRecordFieldsAtTheirOffsets)
{
    EnterRecord record;
    record.userId = 201;
    record.playerFlags = 202;
    record.gameId = 203;
    record.roomId = 204;
    record.tableNo = 205;
    record.chairNo = 206;
    // These 35 characters meet a field of 32 bytes, from 24 up to the next int at 56. The writer
    // has to cut them to 31 to leave room for the zero.
    record.machineId = "abcdef0123456789abcdef0123456789xyz";   // longer than its field
    record.watching = 207;
    record.enterParam = 208;
    record.roomEnterValue = 209;
    ExpectedBytes expected(ENTER_RECORD_SIZE);
    expected.Int(0, 201).Int(4, 202).Int(8, 203).Int(12, 204).Int(16, 205).Int(20, 206);
    expected.Text(24, "abcdef0123456789abcdef012345678");   // 31 characters and the zero
    // Bytes 60 to 71 and 76 to 87 belong to no field here and must come out as zeros.
    expected.Int(56, 207).Int(72, 208).Int(88, 209);
    const auto bytes = Written(ENTER_RECORD_SIZE, [&](unsigned char* p) { WriteEnterRecord(p, record); });
    expected.Check(bytes);
    EXPECT_EQ(ReadEnterRecord(bytes.data()).roomEnterValue, 209);
}

// The machine id at 16 has 32 bytes before the text begins at 48.
TEST(NetRecords, ChatRecordFieldsAtTheirOffsets)
{
    ChatRecord record;
    record.head = Head();
    record.machineId = "m1";
    record.text = "hello";
    ExpectedBytes expected(CHAT_RECORD_SIZE);
    ExpectHead(expected);
    expected.Text(16, "m1").Text(48, "hello");
    const auto bytes = Written(CHAT_RECORD_SIZE, [&](unsigned char* p) { WriteChatRecord(p, record); });
    expected.Check(bytes);
    EXPECT_EQ(ReadChatRecord(bytes.data()).text, "hello");
}

// Text of 100 bytes is cut without an error: 61 come back, and byte 48 + 61 = 109 is zero, which
// ends the string for the reader.
TEST(NetRecords, ChatTextIsCutToSixtyOneBytes)
{
    ChatRecord record;
    record.text = std::string(100, 'x');
    std::vector<unsigned char> bytes(CHAT_RECORD_SIZE);
    WriteChatRecord(bytes.data(), record);
    EXPECT_EQ(ReadChatRecord(bytes.data()).text, std::string(61, 'x'));
    EXPECT_EQ(bytes[48 + 61], 0);
}

// The -1 checks that a negative value goes out as four 0xFF bytes.
TEST(NetRecords, CallRecordFieldsAtTheirOffsets)
{
    ExpectedBytes expected(CALL_RECORD_SIZE);
    ExpectHead(expected);
    expected.Int(16, 301).Int(20, -1);
    expected.Check(Written(CALL_RECORD_SIZE, [](unsigned char* p) { WriteCallRecord(p, Head(), 301, -1); }));
}

// WriteHeadAndValue() serves both records, with the caller giving size and offset. The value sits
// at 16 in one and at 20 in the other, where bytes 16 to 19 must be zero. Plain numbers in the
// expectation pin the two offset constants.
TEST(NetRecords, HeadAndValueRecords)
{
    ExpectedBytes table(TABLE_VALUE_RECORD_SIZE);
    ExpectHead(table);
    table.Int(16, 401);
    table.Check(Written(TABLE_VALUE_RECORD_SIZE, [](unsigned char* p) {
        WriteHeadAndValue(p, TABLE_VALUE_RECORD_SIZE, Head(), TABLE_VALUE_OFFSET, 401);
    }));

    ExpectedBytes config(LOW_INCOME_CONFIG_RECORD_SIZE);
    ExpectHead(config);
    config.Int(20, 402);
    config.Check(Written(LOW_INCOME_CONFIG_RECORD_SIZE, [](unsigned char* p) {
        WriteHeadAndValue(p, LOW_INCOME_CONFIG_RECORD_SIZE, Head(), LOW_INCOME_CONFIG_VALUE_OFFSET, 402);
    }));
}

// Bytes 16 to 27 stay zero before the name. The same literal stands on both sides, so the name
// must be copied byte for byte, without any conversion.
TEST(NetRecords, LotteryRecordFieldsAtTheirOffsets)
{
    ExpectedBytes expected(LOTTERY_RECORD_SIZE);
    ExpectHead(expected);
    expected.Text(28, "王五").Text(60, "m2");
    expected.Check(
        Written(LOTTERY_RECORD_SIZE, [](unsigned char* p) { WriteLotteryRecord(p, Head(), "王五", "m2"); }));
}

TEST(NetRecords, PulseRecordFieldsAtTheirOffsets)
{
    PulseRecord record;
    record.userId = 501;
    record.averageMs = 502;
    record.maximumMs = 503;
    ExpectedBytes expected(PULSE_RECORD_SIZE);
    expected.Int(0, 501).Int(4, 502).Int(8, 503);
    const auto bytes = Written(PULSE_RECORD_SIZE, [&](unsigned char* p) { WritePulseRecord(p, record); });
    expected.Check(bytes);
    EXPECT_EQ(ReadPulseRecord(bytes.data()).maximumMs, 503);
}

// The last argument picks the form: null gives the shorter record, a machine id the extended one
// with that text at 72. The guard bytes in Written() show that the null form stays within the
// shorter size.
TEST(NetRecords, LowIncomeRecordBothForms)
{
    ExpectedBytes plain(LOW_INCOME_RECORD_SIZE);
    ExpectHead(plain);
    plain.Text(16, "name").Int(52, 601).Int(56, 1);
    plain.Check(Written(LOW_INCOME_RECORD_SIZE,
                        [](unsigned char* p) { WriteLowIncomeRecord(p, Head(), "name", 601, 1, nullptr); }));

    ExpectedBytes extended(LOW_INCOME_RECORD_EX_SIZE);
    ExpectHead(extended);
    extended.Text(16, "name").Int(52, 602).Int(56, 0).Text(72, "m3");
    extended.Check(Written(LOW_INCOME_RECORD_EX_SIZE,
                           [](unsigned char* p) { WriteLowIncomeRecord(p, Head(), "name", 602, 0, "m3"); }));
}

// In the query bytes 8 to 11 are a zero gap before the machine id; in the transfer the gap runs
// from 28 to 47.
TEST(NetRecords, SafeBoxRecordsFieldsAtTheirOffsets)
{
    ExpectedBytes query(SAFE_BOX_QUERY_RECORD_SIZE);
    query.Int(0, 701).Int(4, 702).Text(12, "m4");
    query.Check(Written(SAFE_BOX_QUERY_RECORD_SIZE, [](unsigned char* p) { WriteSafeBoxQueryRecord(p, 701, 702, "m4"); }));

    SafeBoxTransferRecord record;
    record.userId = 711;
    record.gameId = 712;
    record.roomId = 713;
    record.tableNo = 714;
    record.chairNo = 715;
    record.amount = 716;
    record.passwordAnswer = 717;
    record.machineId = "m5";
    record.silverInGame = 718;
    record.direction = SAFE_BOX_OUT_OF;
    ExpectedBytes transfer(SAFE_BOX_TRANSFER_RECORD_SIZE);
    transfer.Int(0, 711).Int(4, 712).Int(8, 713).Int(12, 714).Int(16, 715).Int(20, 716).Int(24, 717);
    // The 2 is written out to pin the value that SAFE_BOX_OUT_OF has in the record.
    transfer.Text(48, "m5").Int(80, 718).Int(84, 2);
    transfer.Check(
        Written(SAFE_BOX_TRANSFER_RECORD_SIZE, [&](unsigned char* p) { WriteSafeBoxTransferRecord(p, record); }));
}

// Bytes that did not arrive count as zero, and bytes behind the record are ignored. The ints are
// little-endian, so 4 is stored as 04 00 00 00: two bytes are enough to read major 4, and the
// fifth byte alone gives minor 1. With four bytes, minor is 0.
TEST(NetRecords, VersionReplyShortBodiesReadAsZero)
{
    unsigned char body[VERSION_REPLY_SIZE + 4] = {};
    PutInt32LE(body, 4);
    PutInt32LE(body + 4, 1);
    EXPECT_EQ(ReadVersionReply(body, sizeof body).minor, 1);
    EXPECT_EQ(ReadVersionReply(body, 6).major, 4);
    EXPECT_EQ(ReadVersionReply(body, 5).minor, 1);   // its low byte was there
    EXPECT_EQ(ReadVersionReply(body, 4).minor, 0);
    EXPECT_EQ(ReadVersionReply(body, 2).major, 4);

    // The writer's output must satisfy the reader at full size, with different values so that
    // major and minor cannot be swapped.
    unsigned char written[VERSION_REPLY_SIZE];
    WriteVersionReply(written, VersionReply{5, 7});
    EXPECT_EQ(ReadVersionReply(written, sizeof written).major, 5);
    EXPECT_EQ(ReadVersionReply(written, sizeof written).minor, 7);
}
