// The game's three records: every field at its offset, nothing between the
// fields, a round trip, and the reader's refusals.
#include "rules/game_result_info.h"
#include "rules/game_start_info.h"
#include "records/game_table_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

namespace {

// Gives every field a value of its own and remembers where it must land.
class CGolden
{
public:
    // The value goes into the caller's struct through the reference, so these calls must all come
    // before the struct is written to a record.
    void Field(int32_t& field, size_t offset) { field = Next(offset); }
    // n counts entries while offset counts bytes: entry 3 of an array at 52 is expected at 52 + 12
    // = 64.
    void Array(int32_t* fields, int n, size_t offset)
    {
        for (int i = 0; i < n; ++i)
            fields[i] = Next(offset + 4 * static_cast<size_t>(i));
    }
    void Seats(GameSeatRecord* seats, size_t offset)
    {
        for (int c = 0; c < GAME_CHAIRS; ++c)
        {
            // Each seat is expected as four 32-bit words, so a seat array at 456 has seat 2 at 488
            // and that seat's flag at 500.
            const size_t at = offset + SEAT_RECORD_SIZE * static_cast<size_t>(c);
            seats[c].chair = Next(at);
            seats[c].wordA = Next(at + 4);
            seats[c].wordB = Next(at + 8);
            // Flags start at 0x80 so that the top bit is set: a writer that extended the sign
            // would leave 0xFF in the three bytes after the flag, and the 32-bit comparison in
            // Check would fail.
            seats[c].flag = static_cast<uint8_t>(0x80 + c);
            m_expected[at + 12] = 0x80 + c;   // the flag byte and three zero bytes
        }
    }

    // Works in two passes: the expected words are compared and their bytes marked, then each
    // unmarked byte must be zero. This relies on the caller filling the buffer with something
    // other than zero before writing; otherwise a gap the writer skipped would look the same as
    // one it cleared.
    void Check(const std::vector<uint8_t>& record) const
    {
        std::vector<bool> covered(record.size(), false);
        for (const auto& [offset, value] : m_expected)
        {
            // Stops before Get32 can read past the end. A failed ASSERT leaves only this function,
            // so the calling test still runs its remaining lines.
            ASSERT_LE(offset + 4, record.size());
            EXPECT_EQ(Get32(record.data() + offset), value) << "offset " << offset;
            for (size_t b = 0; b < 4; ++b)
                covered[offset + b] = true;
        }
        for (size_t i = 0; i < record.size(); ++i)
        {
            if (covered[i])
                continue;
            EXPECT_EQ(record[i], 0) << "byte " << i << " between the fields";
        }
    }

private:
    // Values grow by 0x010203 per call, so the first is 0x01010203 and the second 0x01020406.
    // Swapped fields or a wrong byte order therefore show up as a mismatch. The map is keyed by
    // offset: registering one offset twice would replace the first expectation and leave that
    // field unchecked.
    int32_t Next(size_t offset)
    {
        const int32_t value = 0x01000000 + m_next++ * 0x010203;
        m_expected[offset] = value;
        return value;
    }

    int32_t m_next = 1;
    std::map<size_t, int32_t> m_expected;
};

TEST(GameRecords, TableInfoFieldsAtTheirOffsets)
{
    // The offsets are plain numbers rather than the GTI_ constants, so a wrong constant cannot
    // agree with itself here. A new field needs its own line, or its bytes must be zero to get
    // through Check.
    GameTableInfo info;
    CGolden g;
    g.Field(info.gamesStarted, 0);
    g.Field(info.baseDeposit, 4);
    g.Field(info.baseScore, 8);
    g.Field(info.currentChair, 12);
    g.Field(info.status, 16);
    g.Field(info.firstDealChair, 20);
    g.Field(info.firstPlayer, 24);
    g.Field(info.banker, 28);
    g.Field(info.turnSeconds, 32);
    g.Field(info.timingA, 36);
    g.Field(info.timingB, 40);
    g.Field(info.noForceQuit, 44);
    g.Field(info.throwCounter, 48);
    g.Array(info.quitRequests, 4, 52);
    g.Array(info.lastScoreDeltas, 4, 68);
    g.Array(info.scoreTotals, 4, 84);
    g.Field(info.lastThrower, 100);
    g.Field(info.lastThrowValue, 104);
    // A card list takes 41 words, 164 bytes, which is why pointsInPlay follows at 108 + 164 = 272.
    g.Array(info.lastThrowCards, 41, 108);
    g.Field(info.pointsInPlay, 272);
    g.Array(info.cardsHeld, 4, 276);
    g.Array(info.hand, 41, 292);
    g.Seats(info.seats, 456);
    g.Array(info.teamPoints, 4, 520);
    g.Array(info.partnerHand, 41, 536);
    g.Field(info.doubleScoreOn, 700);
    g.Field(info.waiveLossOn, 704);
    g.Field(info.checkInOn, 708);
    g.Array(info.finishOrder, 4, 712);
    g.Field(info.finishCount, 728);
    g.Field(info.roundNumber, 732);
    g.Field(info.setCounter, 736);
    // The last array ends at 740 + 16 = 756, the full size of the table record.
    g.Array(info.pointsWon, 4, 740);

    // The 0xEE fill makes bytes that the writer leaves alone visible to Check, which wants zeros
    // outside the fields.
    std::vector<uint8_t> record(GAME_TABLE_INFO_SIZE, 0xEE);
    ASSERT_TRUE(WriteGameTableInfo(info, record.data(), GAME_TABLE_INFO_SIZE));
    g.Check(record);
    // The writer takes the room available as its last argument and refuses a buffer that is one
    // byte too small.
    EXPECT_FALSE(WriteGameTableInfo(info, record.data(), GAME_TABLE_INFO_SIZE - 1));
}

TEST(GameRecords, StartInfoFieldsAtTheirOffsets)
{
    GameStartInfo info;
    CGolden g;
    g.Field(info.gamesStarted, 0);
    g.Field(info.baseDeposit, 4);
    g.Field(info.baseScore, 8);
    g.Field(info.currentChair, 12);
    // This layout is not a prefix of the table record: there is no status word after currentChair,
    // so firstDealChair lies at 16 here and at 20 there.
    g.Field(info.firstDealChair, 16);
    g.Field(info.firstPlayer, 20);
    g.Field(info.banker, 24);
    g.Field(info.turnSeconds, 28);
    g.Field(info.timingA, 32);
    g.Field(info.timingB, 36);
    g.Field(info.noForceQuit, 40);
    g.Array(info.hand, 41, 44);
    g.Array(info.partnerHand, 41, 208);
    // The counter comes before the round number here, while the table record has them the other
    // way round, at 736 and 732.
    g.Field(info.setCounter, 372);
    g.Field(info.roundNumber, 376);
    g.Array(info.teamPoints, 4, 380);
    g.Array(info.pointsWon, 4, 396);
    g.Field(info.doubleScoreOn, 412);
    g.Field(info.waiveLossOn, 416);
    g.Field(info.checkInOn, 420);

    std::vector<uint8_t> record(GAME_START_INFO_SIZE, 0xEE);
    ASSERT_TRUE(WriteGameStartInfo(info, record.data(), GAME_START_INFO_SIZE));
    g.Check(record);
    EXPECT_FALSE(WriteGameStartInfo(info, record.data(), GAME_START_INFO_SIZE - 1));
}

TEST(GameRecords, ResultInfoFieldsAtTheirOffsets)
{
    GameResultInfo info;
    CGolden g;
    g.Field(info.flags, 0);
    g.Field(info.extraFlags, 4);
    g.Field(info.chairCount, 8);
    g.Field(info.gamesStarted, 12);
    g.Field(info.banker, 16);
    // Arrays in this part of the result hold eight entries, 32 bytes, so viewerWon follows at 20 +
    // 32 = 52. The later game arrays, such as teamPoints, hold four.
    g.Array(info.teams, 8, 20);
    g.Field(info.viewerWon, 52);
    g.Array(info.extra, 8, 56);
    g.Array(info.pointsWon, 8, 88);
    g.Array(info.units, 8, 120);
    g.Field(info.baseScore, 152);
    g.Field(info.baseDeposit, 156);
    g.Array(info.scores, 8, 160);
    g.Array(info.deposits, 8, 192);
    g.Array(info.scoreStakes, 8, 224);
    g.Array(info.depositStakes, 8, 256);
    g.Array(info.scoreDeltas, 8, 288);
    g.Array(info.depositDeltas, 8, 320);
    g.Array(info.fees, 8, 352);
    g.Array(info.levels, 8, 384);
    // Titles: three bytes of text each, then zeros.
    std::vector<std::pair<size_t, int32_t>> titles;
    for (int c = 0; c < MAX_CHAIRS; ++c)
    {
        info.titles[c][0] = static_cast<char>('A' + c);
        info.titles[c][1] = static_cast<char>(0xB0);
        info.titles[c][2] = static_cast<char>(0xA1 + c);
        // Titles are text, so their expected words are kept apart from CGolden. The first
        // character is the low byte: title 0 gives 0x00A1B041 at 416, title 1 gives 0x00A2B042 at
        // 432. Building the word from ints avoids the sign that a char of 0xB0 may carry.
        titles.emplace_back(416 + 16 * c, ('A' + c) | (0xB0 << 8) | ((0xA1 + c) << 16));
    }
    g.Field(info.nextBaseDeposit, 544);
    // The named fields leave gaps here, for example bytes 548 to 559 and 564 to 579, and Check
    // requires the writer to clear them.
    g.Field(info.gameOver, 560);
    g.Field(info.firstFinisher, 580);
    g.Field(info.lastChair, 584);
    g.Array(info.holderHandA, 41, 604);
    g.Array(info.holderHandB, 41, 768);
    g.Field(info.holderA, 932);
    g.Field(info.holderB, 936);
    g.Seats(info.seats, 940);
    g.Field(info.multiplier, 1004);
    g.Field(info.winningTeam, 1008);
    g.Array(info.teamPoints, 4, 1012);
    g.Array(info.finishOrder, 4, 1028);
    g.Field(info.finishCount, 1044);
    g.Field(info.roundNumber, 1064);
    g.Array(info.lastScoreDeltas, 4, 1068);
    g.Array(info.scoreTotals, 4, 1084);
    g.Array(info.teamTransfer, 4, 1100);
    g.Array(info.memberBonus, 4, 1116);

    std::vector<uint8_t> record(GAME_RESULT_INFO_SIZE, 0xEE);
    ASSERT_TRUE(WriteGameResultInfo(info, record.data(), GAME_RESULT_INFO_SIZE));
    for (const auto& [offset, value] : titles)
    {
        EXPECT_EQ(Get32(record.data() + offset), value);
        // Byte 3 was already covered by the top byte of the word above, so only bytes 4 to 15 of
        // the slot remain.
        for (size_t b = 4; b < 16; ++b)
            EXPECT_EQ(record[offset + b], 0);
        // CGolden does not know the title offsets and would report these text bytes as a gap that
        // is not zero.
        record[offset] = record[offset + 1] = record[offset + 2] = 0;   // checked; the rest must be zero
    }
    g.Check(record);
}

// Shared by several tests, so its values must stay within what the reader accepts; a bad value
// here would make the refusal cases fail for the wrong reason.
GameResultInfo SampleResult()
{
    GameResultInfo r;
    r.flags = RF_PARTNERS_FIRST_TWO | RF_GAME_OVER;
    r.chairCount = 4;
    r.banker = 2;
    r.scoreDeltas[1] = -40;
    // Copies five bytes: two double-byte characters and the closing zero.
    std::memcpy(r.titles[3], "\xC5\xA9\xB7\xF2", 5);
    r.firstFinisher = 1;
    r.holderA = 0;
    r.holderB = 2;
    // 161 is the highest card used as valid; the refusal cases use 162.
    r.holderHandA[0] = 161;
    r.seats[2].flag = 7;
    r.multiplier = 4;
    r.winningTeam = 1;
    r.finishOrder[0] = 1;
    r.finishOrder[1] = 3;
    r.finishCount = 2;
    r.memberBonus[3] = 20;
    return r;
}

TEST(GameRecords, ReadBackWhatWasWritten)
{
    GameResultInfo r = SampleResult();
    std::vector<uint8_t> record(GAME_RESULT_INFO_SIZE);
    ASSERT_TRUE(WriteGameResultInfo(r, record.data(), GAME_RESULT_INFO_SIZE));
    GameResultInfo back;
    std::string error;
    ASSERT_TRUE(ReadGameResultInfo(record.data(), GAME_RESULT_INFO_SIZE, &back, &error)) << error;
    EXPECT_EQ(back.flags, r.flags);
    EXPECT_EQ(back.scoreDeltas[1], -40);
    EXPECT_STREQ(back.titles[3], "\xC5\xA9\xB7\xF2");
    EXPECT_EQ(back.holderHandA[0], 161);
    // Slots that were not set must come back as NO_CARD, not as a card.
    EXPECT_EQ(back.holderHandA[1], NO_CARD);
    EXPECT_EQ(back.seats[2], r.seats[2]);
    EXPECT_EQ(back.finishOrder[1], 3);
    EXPECT_EQ(back.memberBonus[3], 20);

    GameTableInfo t;
    t.currentChair = 3;
    t.hand[0] = 5;
    // 41 is a full hand and must pass; the refusal cases use 42 for the same array.
    t.cardsHeld[3] = 41;
    std::vector<uint8_t> table(GAME_TABLE_INFO_SIZE);
    ASSERT_TRUE(WriteGameTableInfo(t, table.data(), GAME_TABLE_INFO_SIZE));
    GameTableInfo tb;
    ASSERT_TRUE(ReadGameTableInfo(table.data(), GAME_TABLE_INFO_SIZE, &tb, &error)) << error;
    EXPECT_EQ(tb.currentChair, 3);
    EXPECT_EQ(tb.hand[0], 5);
    EXPECT_EQ(tb.hand[40], NO_CARD);

    GameStartInfo s;
    s.banker = 1;
    // Card 0 in the last slot, at byte 208 + 160 = 368, must survive as a real card.
    s.partnerHand[40] = 0;
    std::vector<uint8_t> start(GAME_START_INFO_SIZE);
    ASSERT_TRUE(WriteGameStartInfo(s, start.data(), GAME_START_INFO_SIZE));
    GameStartInfo sb;
    ASSERT_TRUE(ReadGameStartInfo(start.data(), GAME_START_INFO_SIZE, &sb, &error)) << error;
    EXPECT_EQ(sb.banker, 1);
    EXPECT_EQ(sb.partnerHand[40], 0);
}

TEST(GameRecords, TitleFillingItsSlotReadsWithAZero)
{
    std::vector<uint8_t> record(GAME_RESULT_INFO_SIZE);
    ASSERT_TRUE(WriteGameResultInfo(SampleResult(), record.data(), GAME_RESULT_INFO_SIZE));
    // Overwrites the whole slot of title 0, leaving no closing zero. The reader must keep 15
    // characters and end the text itself, so the sixteenth is lost. Passing nullptr below also
    // shows that the error text is optional.
    std::memset(record.data() + GRI_TITLES, 'x', GRI_TITLE_SIZE);
    GameResultInfo back;
    ASSERT_TRUE(ReadGameResultInfo(record.data(), GAME_RESULT_INFO_SIZE, &back, nullptr));
    EXPECT_EQ(std::string(back.titles[0]), std::string(15, 'x'));
}

struct BadValue
{
    // Doubles as the label of a failed case and as the text that must occur in the reader's error,
    // so it has to match the reader's wording.
    const char* what;
    size_t offset;
    int32_t value;
};

// A record from outside with one value out of range is refused whole.
TEST(GameRecords, ReaderRefusesValuesOutOfRange)
{
    // Added byte offsets pick an entry: GTI_FINISH_ORDER + 12 is the fourth place and GTI_HAND +
    // 160 is slot 40, the last one. These catch a check that stops before the end of an array.
    const BadValue tableCases[] = {
        {"current chair", GTI_CURRENT_CHAIR, 4},   {"banker", GTI_BANKER, -2},
        {"last thrower", GTI_LAST_THROWER, 8},     {"finish order", GTI_FINISH_ORDER + 12, 4},
        {"finish count", GTI_FINISH_COUNT, 5},     {"cards held", GTI_CARDS_HELD + 4, 42},
        {"hand", GTI_HAND + 160, 162},             {"partner's hand", GTI_PARTNER_HAND, -7},
        {"last throw", GTI_LAST_THROW_CARDS, 500},
    };
    for (const BadValue& bad : tableCases)
    {
        // A fresh record per case keeps one bad value from hiding the next. The value is patched
        // in after writing, so the test does not depend on what the writer would do with it.
        std::vector<uint8_t> record(GAME_TABLE_INFO_SIZE);
        ASSERT_TRUE(WriteGameTableInfo(GameTableInfo(), record.data(), GAME_TABLE_INFO_SIZE));
        PutInt32LE(record.data() + bad.offset, bad.value);
        GameTableInfo info;
        // A marker: if the reader copied fields before finishing its checks, 77 would be
        // overwritten.
        info.baseScore = 77;
        std::string error;
        EXPECT_FALSE(ReadGameTableInfo(record.data(), GAME_TABLE_INFO_SIZE, &info, &error)) << bad.what;
        EXPECT_NE(error.find(bad.what), std::string::npos) << error;
        EXPECT_EQ(info.baseScore, 77) << "left as it was";
    }

    // The limits differ by field: a first finisher of 4 is refused, while the banker case uses 8.
    // GRI_HOLDER_HAND_A + 40 is slot 10.
    const BadValue resultCases[] = {
        {"chair count", GRI_CHAIR_COUNT, 9},      {"banker", GRI_BANKER, 8},
        {"first finisher", GRI_FIRST_FINISHER, 4}, {"last chair", GRI_LAST_CHAIR, -3},
        {"second holder", GRI_HOLDER_B, 4},       {"finish count", GRI_FINISH_COUNT, -1},
        {"winning team", GRI_WINNING_TEAM, 2},    {"first holder's hand", GRI_HOLDER_HAND_A + 40, 162},
    };
    for (const BadValue& bad : resultCases)
    {
        std::vector<uint8_t> record(GAME_RESULT_INFO_SIZE);
        ASSERT_TRUE(WriteGameResultInfo(SampleResult(), record.data(), GAME_RESULT_INFO_SIZE));
        PutInt32LE(record.data() + bad.offset, bad.value);
        GameResultInfo info;
        std::string error;
        EXPECT_FALSE(ReadGameResultInfo(record.data(), GAME_RESULT_INFO_SIZE, &info, &error)) << bad.what;
        EXPECT_NE(error.find(bad.what), std::string::npos) << error;
    }

    std::vector<uint8_t> start(GAME_START_INFO_SIZE);
    ASSERT_TRUE(WriteGameStartInfo(GameStartInfo(), start.data(), GAME_START_INFO_SIZE));
    PutInt32LE(start.data() + GSI_FIRST_PLAYER, 4);
    GameStartInfo s;
    std::string error;
    EXPECT_FALSE(ReadGameStartInfo(start.data(), GAME_START_INFO_SIZE, &s, &error));
    EXPECT_NE(error.find("first player"), std::string::npos);
}

TEST(GameRecords, ReaderRefusesShortRecords)
{
    // One zeroed buffer of the largest use serves all three readers; only the length passed in
    // differs.
    std::vector<uint8_t> record(GAME_RESULT_INFO_SIZE);
    std::string error;
    GameTableInfo t;
    GameStartInfo s;
    GameResultInfo r;
    // Length 0 is refused for the table record, although that reader accepts some shorter records.
    // The start and result readers want their full size.
    EXPECT_FALSE(ReadGameTableInfo(record.data(), 0, &t, &error));
    EXPECT_FALSE(ReadGameTableInfo(nullptr, GAME_TABLE_INFO_SIZE, &t, &error));
    EXPECT_FALSE(ReadGameStartInfo(record.data(), GAME_START_INFO_SIZE - 4, &s, &error));
    EXPECT_FALSE(ReadGameResultInfo(record.data(), GAME_RESULT_INFO_SIZE - 1, &r, &error));
    EXPECT_FALSE(ReadGameResultInfo(nullptr, GAME_RESULT_INFO_SIZE, &r, &error));
}

// A table record shorter than its 756 bytes is copied as far as it goes;
// the fields it does not reach keep what the record held, and what it
// carries is still checked.
TEST(GameRecords, ShortTableRecordIsCopiedAsFarAsItGoes)
{
    GameTableInfo sent;
    sent.gamesStarted = 7;
    sent.currentChair = 2;
    sent.hand[0] = 40;
    sent.hand[1] = 41;
    sent.setCounter = 9;
    std::vector<uint8_t> record(GAME_TABLE_INFO_SIZE);
    ASSERT_TRUE(WriteGameTableInfo(sent, record.data(), GAME_TABLE_INFO_SIZE));

    GameTableInfo held;
    held.setCounter = 3;
    held.partnerHand[0] = 12;
    std::string error;
    // The length is 292 + 4 = 296 bytes, which takes in hand[0] and ends right before hand[1]. The
    // sent hand[1] of 41 would show a reader that went too far.
    ASSERT_TRUE(ReadGameTableInfo(record.data(), GTI_HAND + 4, &held, &error)) << error;
    EXPECT_EQ(held.gamesStarted, 7);
    EXPECT_EQ(held.currentChair, 2);
    EXPECT_EQ(held.hand[0], 40);
    EXPECT_EQ(held.hand[1], NO_CARD) << "beyond the record: kept";
    EXPECT_EQ(held.partnerHand[0], 12);
    EXPECT_EQ(held.setCounter, 3);

    // A chair out of range within the short record is refused, held stays.
    PutInt32LE(record.data() + GTI_CURRENT_CHAIR, 4);
    // Still holds the 2 from the read above, so the check below can tell a refused record from a
    // partly copied one.
    EXPECT_FALSE(ReadGameTableInfo(record.data(), GTI_HAND, &held, &error));
    EXPECT_NE(error.find("current chair"), std::string::npos) << error;
    EXPECT_EQ(held.currentChair, 2);
}

} // namespace
