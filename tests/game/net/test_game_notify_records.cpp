// The game's notification records: what the server writes reads back;
// the readers refuse bodies that are short or out of range whole, and the
// dispatcher's zero fill to each record's size gives a short body zeros in
// its missing bytes, with chairs, counts and card ids still checked.
#include "game/common/game_notify_decisions.h"
#include "game/common/game_notify_record_size.h"
#include "game/common/game_notify_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/net/common/notify_ids.h"
#include "framework/net/common/zero_filled_body.h"
#include "game/common/game_notify_ids.h"
#include "game/common/game_req_records.h"
#include "support/le_int32.h"

namespace
{

// Every way a body can lie: cut short anywhere, or a word made hostile.
struct Hostile
{
    const char* what;
    // Byte offset of the little-endian 32-bit word to overwrite; the four bytes from here must lie
    // inside the good body.
    std::size_t offset;
    std::int32_t value;
};

void ExpectRefused(const char* record, const std::vector<unsigned char>& good,
                   const std::function<bool(const unsigned char*, std::size_t)>& read,
                   std::initializer_list<Hostile> hostile)
{
    // The untouched body must be accepted first, or the refusals below could come from a bad
    // sample. A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(read(good.data(), good.size())) << record << ": the good body";
    for (std::size_t cut = 0; cut < good.size(); ++cut)
    {
        // An exact heap copy, so that a read past the end shows under the sanitizers.
        std::vector<unsigned char> shorter(good.begin(), good.begin() + static_cast<long>(cut));
        // The empty cut is passed as a null pointer with size 0, so the reader has to check the
        // size before it touches the data.
        EXPECT_FALSE(read(shorter.empty() ? nullptr : shorter.data(), cut)) << record << " cut to " << cut;
    }
    for (const Hostile& h : hostile)
    {
        // A fresh copy each time, so exactly one word is wrong and a refusal can be put down to
        // it.
        std::vector<unsigned char> bytes = good;
        PutInt32LE(&bytes[h.offset], h.value);
        EXPECT_FALSE(read(bytes.data(), bytes.size())) << record << ": " << h.what;
    }
}

}  // namespace

TEST(GameNotifyRecords, CardsThrownReadsBackAndRefusesHostileBodies)
{
    CardsThrownNotice notice;
    notice.userId = 77;
    notice.chair = 2;
    notice.nextChair = 1;
    notice.leadFlag = 0;
    notice.cardsLeft = 38;
    notice.type = 4;
    notice.newTrick = 1;
    notice.pointsInPlay = 15;
    notice.cards = {4, 43, 82};
    const std::vector<unsigned char> bytes = WriteCardsThrown(notice);
    // 84 fixed bytes and three cards of 4 bytes: 84 + 12 = 96.
    ASSERT_EQ(96u, bytes.size());
    // The count stands at 80 and the cards follow from 84, so the second card is at 88.
    EXPECT_EQ(3, GetInt32LE(&bytes[80]));
    EXPECT_EQ(43, GetInt32LE(&bytes[88]));
    CardsThrownNotice read;
    // The error text is optional: the reader is called with null here and on the refusing paths
    // below.
    ASSERT_TRUE(ReadCardsThrown(bytes.data(), bytes.size(), &read, nullptr));
    EXPECT_EQ(notice.cards, read.cards);
    EXPECT_EQ(38, read.cardsLeft);
    EXPECT_EQ(15, read.pointsInPlay);
    // Each value lies just outside what a field may hold, or far beyond it: chairs are 0 to 3, a
    // hand has at most 41 cards, and ids end at 161. The count of 100 would claim 400 bytes of
    // cards where 12 are present.
    ExpectRefused("cards thrown", bytes,
                  [](const unsigned char* in, std::size_t size) {
                      CardsThrownNotice n;
                      return ReadCardsThrown(in, size, &n, nullptr);
                  },
                  {{"thrower 4", 4, 4},
                   {"next chair -1", 8, -1},
                   {"lead flag 7", 12, 7},
                   {"cards left 42", 20, 42},
                   {"new-trick flag 2", 60, 2},
                   {"points in play -5", 64, -5},
                   {"count 0", 80, 0},
                   {"count 100", 80, 100},
                   {"card 162", 84, 162},
                   {"card -1", 92, -1}});
}

TEST(GameNotifyRecords, OtherCardListsAndTurnsAreChecked)
{
    CardsRevealedNotice revealed;
    revealed.chair = 3;
    // The lowest and the highest valid id, so the good body also checks that both ends of the
    // range are accepted.
    revealed.cards = {0, 161};
    ExpectRefused("cards revealed", WriteCardsRevealed(revealed),
                  [](const unsigned char* in, std::size_t size) {
                      CardsRevealedNotice n;
                      return ReadCardsRevealed(in, size, &n, nullptr);
                  },
                  {{"chair 9", 4, 9}, {"count -2", 80, -2}, {"card 200", 88, 200}});

    HandShownNotice shown;
    shown.chair = 0;
    shown.cards = {5, 6, 7};
    // Here the count is at 8 and the cards start at 12. Three cards make 24 bytes, so a count of 4
    // claims a card that is not there, although 4 is a fair number for a hand.
    ExpectRefused("hand shown", WriteHandShown(shown),
                  [](const unsigned char* in, std::size_t size) {
                      HandShownNotice n;
                      return ReadHandShown(in, size, &n, nullptr);
                  },
                  {{"chair -1", 4, -1}, {"count 4", 8, 4}, {"card -7", 16, -7}});

    std::vector<unsigned char> passed(PASSED_NOTICE_SIZE);
    WritePassed(passed.data(), PassedNotice{9, 1, 0, 1});
    ExpectRefused("pass", passed,
                  [](const unsigned char* in, std::size_t size) {
                      PassedNotice n;
                      return ReadPassed(in, size, &n, nullptr);
                  },
                  {{"chair 5", 4, 5}, {"next chair 4", 8, 4}, {"lead 3", 12, 3}});

    std::vector<unsigned char> layout(TABLE_LAYOUT_SIZE);
    TableLayoutNotice table;
    table.chair = 2;
    table.cards[0] = 10;
    WriteTableLayout(layout.data(), table);
    // The chair is the first word and card i stands at 4 + 4 * i, so offset 8 is the second card
    // and 4 the first.
    ExpectRefused("table layout", layout,
                  [](const unsigned char* in, std::size_t size) {
                      TableLayoutNotice n;
                      return ReadTableLayout(in, size, &n, nullptr);
                  },
                  {{"chair 4", 0, 4}, {"card 162", 8, 162}, {"card -2", 4, -2}});

    std::vector<unsigned char> points(POINTS_NOTICE_SIZE);
    PointsTakenNotice taken;
    taken.teamPoints[2] = 25;
    taken.pointsWon[2] = 25;
    WritePointsTaken(points.data(), taken);
    // Points may be zero, as in the untouched entries, but not negative.
    ExpectRefused("points taken", points,
                  [](const unsigned char* in, std::size_t size) {
                      PointsTakenNotice n;
                      return ReadPointsTaken(in, size, &n, nullptr);
                  },
                  {{"negative team points", 8, -1}, {"negative points won", 40, -3}});
}

TEST(GameNotifyRecords, TextsAreCutToTheirFieldsOnCharacterBoundaries)
{
    // Filled to the end without a terminator, so the reader has to stop by the field's length
    // alone. The text begins at offset 32.
    std::vector<unsigned char> advert(ADVERT_URL_NOTICE_SIZE, 'a');
    std::string url;
    ASSERT_TRUE(ReadAdvertUrl(advert.data(), advert.size(), &url, nullptr));
    EXPECT_EQ(255u, url.size()) << "an unterminated address stops at 255 bytes";
    advert[32 + 254] = 0xb0;   // a lead byte where the cut falls
    // The 255th byte is now the first half of a character whose second half does not fit, so it is
    // dropped too and 254 bytes remain.
    ASSERT_TRUE(ReadAdvertUrl(advert.data(), advert.size(), &url, nullptr));
    EXPECT_EQ(254u, url.size());
    // One byte short of where the text begins, so there is no address to read.
    EXPECT_FALSE(ReadAdvertUrl(advert.data(), 31, &url, nullptr));

    // The same check for a shorter field: with no terminator anywhere, the name stops at 15 bytes.
    std::vector<unsigned char> level(LEVEL_SCORE_SIZE, 'L');
    LevelScoreNotice notice;
    ASSERT_TRUE(ReadLevelScore(level.data(), level.size(), &notice, nullptr));
    EXPECT_EQ(15u, notice.levelName.size());
}

TEST(GameNotifyDecisions, ChatLinesAndTheLeaversBox)
{
    // Status 1 gives no line at all and status 2 the arrival. The empty string is how these
    // functions say that nothing goes to the chat.
    EXPECT_EQ("", OnlineStatusLine(1, "Ann"));
    EXPECT_EQ("<c=255>[系统]<>Ann<c=255>上线了!\r\n", OnlineStatusLine(2, "Ann"));
    EXPECT_EQ("", TimedOutLine(0, "Bob"));
    EXPECT_EQ("<c=255>[系统]<>Bob<c=255>断线了!\r\n", TimedOutLine(1, "Bob"));
    EXPECT_EQ(" <c=2906200>Ann请求退出 \r\n", QuitRequestLine("Ann"));
    EXPECT_EQ(" <c=2906200>Bob答应Ann的退出请求 \r\n", QuitReplyLine("Bob", true, "Ann"));
    EXPECT_EQ(" <c=2906200>Bob拒绝Ann的退出请求 \r\n", QuitReplyLine("Bob", false, "Ann"));

    GameAbortedNotice aborted;
    aborted.forced = 1;
    // Losses arrive as negative numbers and are shown without their sign: -200 becomes 200 and -5
    // becomes 5.
    aborted.silverChange = -200;
    aborted.scoreChange = -5;
    EXPECT_EQ("Ann 已经强行退出，游戏结束。(扣除200两,5分)", GameAbortedText(aborted, "Ann"));
    // The one value whose negation does not fit in 32 bits. The expected 2147483648 can only come
    // out if the sign is removed in a wider type.
    aborted.silverChange = INT32_MIN;
    EXPECT_EQ("Ann 已经强行退出，游戏结束。(扣除2147483648两,5分)", GameAbortedText(aborted, "Ann"));
    // Without the forced flag the amounts are left out, even though both are still set in the
    // record.
    aborted.forced = 0;
    EXPECT_EQ("Ann 已经离开，游戏结束。", GameAbortedText(aborted, "Ann"));
}

TEST(GameNotifyDecisions, LevelScoreGoesToTheNamedChairOrInHiddenRoomsToTheOwn)
{
    LevelScoreNotice notice;
    notice.userId = 900;
    notice.chair = 2;
    // With the first flag false the notice's own chair and user are used; chair 1 and user 501 at
    // the end are the client's and play no part.
    LevelScoreTarget t = DecideLevelScoreTarget(notice, false, false, 1, 501);
    EXPECT_TRUE(t.apply);
    EXPECT_EQ(2, t.chair);
    EXPECT_EQ(900, t.rowUserId);
    // An impossible chair shows which path is taken: it is refused wherever the named chair counts
    // and goes unnoticed where the own chair is used instead.
    notice.chair = 4;
    EXPECT_FALSE(DecideLevelScoreTarget(notice, false, false, 1, 501).apply) << "chair outside 0..3";
    EXPECT_FALSE(DecideLevelScoreTarget(notice, true, true, 1, 501).apply) << "a watcher sees the named chair";
    // The first flag is set and the client is no watcher, so chair 4 is never consulted and the
    // own chair 1 and user 501 take its place.
    t = DecideLevelScoreTarget(notice, true, false, 1, 501);
    EXPECT_TRUE(t.apply);
    EXPECT_EQ(1, t.chair);
    EXPECT_EQ(501, t.rowUserId);
    EXPECT_TRUE(t.ownRowOnly);
    // The own chair is the target here, and -1 is no seat, so there is nothing to apply.
    EXPECT_FALSE(DecideLevelScoreTarget(notice, true, false, -1, 501).apply);
}

namespace
{
// The body as the game's dispatcher hands it on: zero-filled to its record.
template <typename Read>
bool ReadFilled(int id, const std::vector<unsigned char>& cut, Read read)
{
    // A separate copy of just these bytes, so that reading beyond them can be noticed.
    const std::vector<unsigned char> exact(cut);
    const unsigned char* data = exact.empty() ? nullptr : exact.data();
    // The size depends on the id and, for records with a count, on the body itself, so the uncut
    // data goes in as well.
    const CZeroFilledBody body(data, exact.size(), GameNotifyRecordSize(id, data, exact.size()));
    return read(body.Data(), body.Size());
}

// Builds a body from consecutive little-endian words; word n lands at byte 4 * n.
std::vector<unsigned char> Words(std::initializer_list<std::int32_t> words)
{
    std::vector<unsigned char> bytes(4 * words.size());
    std::size_t at = 0;
    for (std::int32_t w : words)
    {
        PutInt32LE(&bytes[at], w);
        at += 4;
    }
    return bytes;
}
}  // namespace

TEST(GameNotifyRecordSize, ShortBodiesReadAsZerosAndAreStillChecked)
{
    std::string error;
    TableLayoutNotice layout;
    // Only 8 of the 168 bytes arrive: chair 2 and the first card 7. The other 40 cards read as
    // zero, which is a valid card id and not an empty slot.
    ASSERT_TRUE(ReadFilled(REQ_TABLE_LAYOUT, Words({2, 7}), [&](const unsigned char* b, std::size_t n) {
        return ReadTableLayout(b, n, &layout, &error);
    })) << error;
    EXPECT_EQ(2, layout.chair);
    EXPECT_EQ(7, layout.cards[0]);
    EXPECT_EQ(0, layout.cards[40]);
    EXPECT_FALSE(ReadFilled(REQ_TABLE_LAYOUT, Words({4}), [&](const unsigned char* b, std::size_t n) {
        return ReadTableLayout(b, n, &layout, &error);
    })) << "a chair outside 0..3";

    MemberBonusNotice bonus;
    // Twelve of 44 bytes: the amount is the third word, and the missing name becomes an empty
    // text.
    ASSERT_TRUE(ReadFilled(REQ_MEMBER_BONUS, Words({501, 1, 20}), [&](const unsigned char* b, std::size_t n) {
        return ReadMemberBonus(b, n, &bonus, &error);
    })) << error;
    EXPECT_EQ(20, bonus.amount);
    EXPECT_EQ("", bonus.name);

    QuitReplyRecord reply;
    // Preset to 1 so that the 0 checked below must have been written by the reader. The body ends
    // after the requester's id, just before this field.
    reply.agree = 1;
    ASSERT_TRUE(ReadFilled(REQ_QUIT_REPLY, Words({502, 9, 3, 1, 500}), [&](const unsigned char* b, std::size_t n) {
        return ReadQuitReply(b, n, &reply, &error);
    })) << error;
    EXPECT_EQ(500, reply.requesterUserId);
    EXPECT_EQ(0, reply.agree);

    TimeoutReportRecord timeout;
    // All words up to the chair are present, so filling changes nothing about the wrong chair 7 at
    // offset 12.
    EXPECT_FALSE(ReadFilled(REQ_TIMEOUT_REPORT, Words({1, 2, 3, 7}), [&](const unsigned char* b, std::size_t n) {
        return ReadTimeoutReport(b, n, &timeout, &error);
    })) << "a chair outside 0..3";

    // A throw whose last card is missing gets card 0 in its place; a count
    // beyond a hand is refused however the body is filled.
    std::vector<unsigned char> thrown(84, 0);
    PutInt32LE(&thrown[4], 1);
    PutInt32LE(&thrown[8], 2);
    PutInt32LE(&thrown[80], 2);
    // The count says two cards but there is room for one. The record's size is then 84 + 2 * 4 =
    // 92, and the four missing bytes are filled with zeros.
    thrown.resize(88);
    PutInt32LE(&thrown[84], 43);
    CardsThrownNotice notice;
    ASSERT_TRUE(ReadFilled(REQ_CARDS_THROWN, thrown, [&](const unsigned char* b, std::size_t n) {
        return ReadCardsThrown(b, n, &notice, &error);
    })) << error;
    EXPECT_EQ((std::vector<std::int32_t>{43, 0}), notice.cards);
    // A hand has at most 41 cards, so 42 is refused by its value before the amount of data
    // matters.
    PutInt32LE(&thrown[80], 42);
    EXPECT_FALSE(ReadFilled(REQ_CARDS_THROWN, thrown, [&](const unsigned char* b, std::size_t n) {
        return ReadCardsThrown(b, n, &notice, &error);
    }));
}

TEST(GameNotifyRecordSize, EachIdHasItsRecordsSize)
{
    const std::vector<unsigned char> none;
    struct Case
    {
        int id;
        std::size_t size;
    } cases[] = {
        {REQ_TABLE_LAYOUT, 168},   {REQ_MEMBER_BONUS, 44},    {REQ_QUIT_REPLY, 40},   {REQ_QUIT_REQUEST, 80},
        {REQ_TIMEOUT_REPORT, 20},  {REQ_ONLINE_STATUS, 20},   {REQ_LEVEL_SCORE, 40},  {REQ_GAME_START, 424},
        {REQ_GAME_RESULT, 1132},   {REQ_ADVERT_URL, 288},     {REQ_GAME_ABORTED, 28}, {REQ_START, 32},
        {REQ_WATCH_PERMISSION_CHANGED, 40}, {REQ_CARDS_THROWN, 84}, {REQ_HAND_SHOWN, 12},
        {REQ_TABLE_ASSIGNED, 64 + 424},     {REQ_WAIT_FOR_PLAYERS, 0}, {REQ_CHAT, 128},
        {REQ_PLAYER_LEFT, 32},
    };
    // Without a body no count can be read, so records with a list give their fixed part only: 84
    // for a throw and 12 for a shown hand.
    for (const Case& c : cases)
        EXPECT_EQ(c.size, GameNotifyRecordSize(c.id, nullptr, 0)) << c.id;
    const std::vector<unsigned char> three = Words({0, 0, 3});
    // The third word counts entries of 136 bytes: 64 + 408 + 424 = 896.
    EXPECT_EQ(64u + 3 * 136 + 424, GameNotifyRecordSize(REQ_TABLE_ASSIGNED, three.data(), three.size()));
    const std::vector<unsigned char> nine = Words({0, 0, 9});
    // Nine is out of range, so neither the entries nor the 424-byte tail are added. A wrong count
    // therefore cannot enlarge the filled body.
    EXPECT_EQ(64u, GameNotifyRecordSize(REQ_TABLE_ASSIGNED, nine.data(), nine.size()));
    std::vector<unsigned char> shown(12, 0);
    PutInt32LE(&shown[8], 5);
    // Five cards after the 12 fixed bytes: 12 + 5 * 4 = 32.
    EXPECT_EQ(32u, GameNotifyRecordSize(REQ_HAND_SHOWN, shown.data(), shown.size()));
}
