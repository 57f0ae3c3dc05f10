// The game's request records byte by byte, and what their readers refuse.
#include "game/common/game_req_decisions.h"
#include "game/common/game_req_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/net/common/result_codes.h"
#include "rules/card_model.h"
#include "support/le_int32.h"

namespace
{

RequestHead Own()
{
    // Four different values, so that a field written to the wrong place shows up in the byte
    // checks.
    RequestHead head;
    head.userId = 501;
    head.roomId = 7;
    head.tableNo = 12;
    head.chairNo = 1;
    return head;
}

std::int32_t At(const std::vector<unsigned char>& bytes, std::size_t offset)
{
    return GetInt32LE(bytes.data() + offset);
}

std::vector<int> Selection(std::initializer_list<int> cards)
{
    // The list always has its full length because MakeOwnThrow gets only a pointer. Cards go in
    // from the front, NO_CARD stays behind them, and there must be no more cards than slots.
    std::vector<int> list(HAND_LIST_SIZE, NO_CARD);
    std::size_t i = 0;
    for (int card : cards)
        list[i++] = card;
    return list;
}

}  // namespace

TEST(GameRequestRecords, AThrowOfThreeCardsIs116BytesWithTheGroupsTypeAndCount)
{
    // Three sevens of three suits: value 5 at ids 4, 43 and 82 (suit id / 39, value id % 13 + 1).
    const std::vector<int> selection = Selection({4, 43, 82});
    const std::vector<unsigned char> bytes =
        WriteThrowRequest(MakeOwnThrow(Own(), "00e04c000001", selection.data()));
    // A fixed part of 104 bytes and three cards of 4 bytes: 104 + 12 = 116.
    ASSERT_EQ(116u, bytes.size());
    EXPECT_EQ(501, At(bytes, 0));
    EXPECT_EQ(1, At(bytes, 12));
    // Zero here means the player acts for himself, and the sender at 28 is then the same user as
    // at 0.
    EXPECT_EQ(0, At(bytes, 16));
    EXPECT_EQ(501, At(bytes, 28));
    // The type and the count are not passed in; MakeOwnThrow works them out from the selection.
    EXPECT_EQ(UNIT_TRIPLE, At(bytes, 80));
    EXPECT_EQ(3, At(bytes, 100));
    EXPECT_EQ(4, At(bytes, 104));
    EXPECT_EQ(43, At(bytes, 108));
    EXPECT_EQ(82, At(bytes, 112));
    // Read as a C string, so this also checks that the machine id is terminated inside its field.
    EXPECT_EQ(std::string("00e04c000001"), std::string(reinterpret_cast<const char*>(&bytes[32])));

    ThrowRequest read;
    std::string error;
    ASSERT_TRUE(ReadThrowRequest(bytes.data(), bytes.size(), &read, &error)) << error;
    EXPECT_EQ((std::vector<std::int32_t>{4, 43, 82}), read.cards);
}

TEST(GameRequestRecords, ASelectionWithGapsSendsOnlyItsCards)
{
    // A gap would otherwise put a -1 among the ids and drop the last card.
    const std::vector<int> selection = Selection({4, NO_CARD, 17});
    const ThrowRequest request = MakeOwnThrow(Own(), "", selection.data());
    EXPECT_EQ((std::vector<std::int32_t>{4, 17}), request.cards);
    // Both ids have the value 5 (4 % 13 + 1 and 17 % 13 + 1), so they form a pair. The type is
    // taken from the cards themselves, with the gap left out.
    EXPECT_EQ(UNIT_PAIR, request.type);
}

TEST(GameRequestRecords, AutoActionsNameTheLatePlayerAndTheSender)
{
    // The record speaks for someone else: user and chair become 777 and 2, while the client's own
    // id 501 moves to the sender field at 28.
    const ActionRecord action = MakeAutoAction(Own(), "m", 777, 2);
    ThrowRequest request;
    request.action = action;
    const std::vector<unsigned char> bytes = WriteThrowRequest(request);
    // No cards were set, so only the fixed part is written and the count at 100 is zero.
    ASSERT_EQ(104u, bytes.size());
    EXPECT_EQ(777, At(bytes, 0));
    EXPECT_EQ(2, At(bytes, 12));
    EXPECT_EQ(1, At(bytes, 16));
    EXPECT_EQ(1, At(bytes, 24));
    EXPECT_EQ(501, At(bytes, 28));
    EXPECT_EQ(0, At(bytes, 100));
}

TEST(GameRequestRecords, ThrowReaderRefusesHostileRecords)
{
    const std::vector<int> selection = Selection({4, 43, 82});
    const std::vector<unsigned char> good = WriteThrowRequest(MakeOwnThrow(Own(), "", selection.data()));
    struct Case
    {
        const char* what;
        std::size_t offset;
        std::int32_t value;
        std::size_t size;
    };
    // The first two cases rewrite the user id with the value it already has, so only the size is
    // wrong. The others keep the size and spoil one word: a count of 4, for example, needs 120
    // bytes where 116 are given.
    const Case cases[] = {
        {"short of its cards", 0, 501, good.size() - 1},
        {"short of its head", 0, 501, 103},
        {"count beyond a hand", 100, 42, good.size()},
        {"negative count", 100, -1, good.size()},
        {"count beyond the body", 100, 4, good.size()},
        {"card id too high", 108, TOTAL_CARDS, good.size()},
        {"card id -1", 108, -1, good.size()},
        {"chair outside 0..3", 12, 4, good.size()},
        {"on-behalf flag 2", 16, 2, good.size()},
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned char> bytes = good;
        PutInt32LE(&bytes[c.offset], c.value);
        ThrowRequest read;
        // A marker that must survive: the reader may store into the caller's record only after the
        // whole body has passed.
        read.type = 1234;
        std::string error;
        // The claimed size is passed, not the vector's, so the short cases differ from the good
        // record only in that number.
        EXPECT_FALSE(ReadThrowRequest(bytes.data(), c.size, &read, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(1234, read.type) << c.what << ": a refused record changes nothing";
    }
    // A null body with a size that looks sufficient, and nowhere to put a result or an error: it
    // must be refused without touching any of them.
    EXPECT_FALSE(ReadThrowRequest(nullptr, 200, nullptr, nullptr));
}

TEST(GameRequestRecords, SmallRecordsHaveTheirSizesAndFields)
{
    // Left uninitialised and reused for each record, so the zero expected at offset 36 must come
    // from the writer, which has to fill its record to the end.
    unsigned char out[80];
    WatchPermissionRecord permission;
    permission.head = Own();
    permission.watcherUserId = 602;
    permission.allow = 1;
    WriteWatchPermission(out, permission);
    EXPECT_EQ(602, GetInt32LE(out + 16));
    EXPECT_EQ(1, GetInt32LE(out + 20));
    EXPECT_EQ(0, GetInt32LE(out + 36));

    TimeoutReportRecord timeout;
    timeout.head = Own();
    // The report names another chair than the sender's own, and the writer must keep it.
    timeout.head.chairNo = 3;
    timeout.flag = 1;
    WriteTimeoutReport(out, timeout);
    EXPECT_EQ(3, GetInt32LE(out + 12));
    EXPECT_EQ(1, GetInt32LE(out + 16));

    QuitRequestRecord quit;
    quit.head = Own();
    quit.reason = std::string(100, 'x');
    WriteQuitRequest(out, quit);
    // The text field starts at 16 and the record is 80 bytes long, which leaves 64: 63 characters
    // and the terminator.
    EXPECT_EQ(63u, std::string(reinterpret_cast<char*>(out + 16)).size());
    QuitRequestRecord back;
    ASSERT_TRUE(ReadQuitRequest(out, QUIT_REQUEST_SIZE, &back, nullptr));
    EXPECT_EQ(std::string(63, 'x'), back.reason);
    // One byte less than the record is refused outright, even though the missing byte would only
    // be the end of the text.
    EXPECT_FALSE(ReadQuitRequest(out, QUIT_REQUEST_SIZE - 1, &back, nullptr));

    MemberNoticeRecord member;
    member.head = Own();
    // A name whose 31st byte would split a double-byte character is cut before it.
    member.name = std::string(30, 'a') + "\xb0\xa1";
    WriteMemberNotice(out, member);
    EXPECT_EQ(30u, std::string(reinterpret_cast<char*>(out + 16)).size());

    CheckInSilverRecord checkIn;
    checkIn.head = Own();
    checkIn.amount = -5;
    // The writer stores the negative amount as it is; the range is checked on reading.
    WriteCheckInSilver(out, checkIn);
    CheckInSilverRecord readBack;
    EXPECT_FALSE(ReadCheckInSilver(out, CHECK_IN_SILVER_SIZE, &readBack, nullptr)) << "negative bonus";
}

TEST(GameRequestDecisions, ThrowRepliesGiveTheTurnOrTheNamedCards)
{
    unsigned char turn[8];
    WriteTurnReply(turn, TurnReply{2, 1});
    // Three things must agree for a turn: a reply came, its code is OK, and its body holds a valid
    // chair and lead flag.
    TurnDecision ok = DecideThrowReply(true, REQ_RESULT_OK, turn, sizeof turn);
    EXPECT_TRUE(ok.ok);
    EXPECT_EQ(2, ok.turn.nextChair);
    EXPECT_EQ(1, ok.turn.leadFlag);

    const std::vector<unsigned char> refusal = WriteThrowRefusal({40, 53});
    EXPECT_EQ(32u, refusal.size());
    TurnDecision refused = DecideThrowReply(true, REQ_RESULT_THROW_REFUSED, refusal.data(), refusal.size());
    EXPECT_FALSE(refused.ok);
    // A refused throw is no turn, yet its body is still used: it names cards, which are handed on
    // in their order.
    EXPECT_TRUE(refused.refusedWithCards);
    EXPECT_EQ((std::vector<std::int32_t>{40, 53}), refused.refusedCards);

    struct Case
    {
        const char* what;
        bool replied;
        std::int32_t code;
        std::vector<unsigned char> body;
    };
    std::vector<unsigned char> badChair(turn, turn + 8);
    PutInt32LE(badChair.data(), 9);
    // The first card is valid and the second is not. The whole list must be dropped, so that 40 is
    // not handed on alone.
    std::vector<unsigned char> badCard = WriteThrowRefusal({40, 500});
    const Case failures[] = {
        {"refused without a body", true, REQ_RESULT_THROW_REFUSED, {}},
        {"refused with a hostile card", true, REQ_RESULT_THROW_REFUSED, badCard},
        {"ok without a body", true, REQ_RESULT_OK, {}},
        {"ok with a short body", true, REQ_RESULT_OK, std::vector<unsigned char>(turn, turn + 4)},
        {"ok naming no chair", true, REQ_RESULT_OK, badChair},
        {"another code", true, REQ_RESULT_FAILED, std::vector<unsigned char>(turn, turn + 8)},
        {"no reply", false, 0, {}},
    };
    for (const Case& c : failures)
    {
        // An empty body may arrive here as a null pointer, so the size has to be checked first.
        const TurnDecision d = DecideThrowReply(c.replied, c.code, c.body.data(), c.body.size());
        EXPECT_FALSE(d.ok) << c.what;
        EXPECT_FALSE(d.refusedWithCards) << c.what;
        EXPECT_TRUE(d.refusedCards.empty()) << c.what;
    }
    // A pass needs the turn from its reply as well; an OK code alone would leave the next chair
    // unknown.
    EXPECT_FALSE(DecidePassReply(true, REQ_RESULT_OK, nullptr, 0).ok) << "a pass answered without a body";
    EXPECT_TRUE(DecidePassReply(true, REQ_RESULT_OK, turn, sizeof turn).ok);
}

TEST(GameRequestDecisions, EnterAnswers)
{
    unsigned char start[88] = {};
    // One status for each chair, written from offset 20 on. Chairs 0 and 2 hold 2 and 3 and must
    // come out ready; the zeros must not.
    const std::int32_t status[4] = {2, 0, 3, 0};
    for (int c = 0; c < 4; ++c)
        PutInt32LE(start + 20 + 4 * c, status[c]);

    const CardGameEnterDecision waiting = DecideCardGameEnter(true, REQ_RESULT_ENTERED_WAITING, start, 88, false);
    EXPECT_TRUE(waiting.ok);
    EXPECT_TRUE(waiting.armNoStartCountdown);
    // Two answers in one: the flag is to be set, and the value to set is the false checked next.
    // Checking only the value could not tell "set to false" from "leave alone".
    EXPECT_TRUE(waiting.setJoinedRunningGame);
    EXPECT_FALSE(waiting.joinedRunningGame);
    EXPECT_EQ((std::vector<int>{0, 2}), waiting.readyChairs);
    EXPECT_TRUE(waiting.showMemberIcons);
    // Four statuses end at 20 + 16 = 36, so 35 bytes cut into the last one. The entry still has no
    // ready chairs, not even those that are complete.
    EXPECT_TRUE(DecideCardGameEnter(true, REQ_RESULT_ENTERED_WAITING, start, 35, false).readyChairs.empty());

    // The same code means two things, told apart by the body: without one the table is idle, with
    // one a game is already running and its data is kept.
    const CardGameEnterDecision empty = DecideCardGameEnter(true, REQ_RESULT_ENTERED, nullptr, 0, false);
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.setJoinedRunningGame);
    EXPECT_FALSE(empty.joinedRunningGame);
    EXPECT_FALSE(empty.storeTableData);

    const CardGameEnterDecision running = DecideCardGameEnter(true, REQ_RESULT_ENTERED, start, 88, false);
    EXPECT_TRUE(running.joinedRunningGame);
    EXPECT_TRUE(running.storeTableData);
    // Code and body are as before; the last argument alone decides that this does not count as
    // joining a running game.
    EXPECT_FALSE(DecideCardGameEnter(true, REQ_RESULT_ENTERED, start, 88, true).joinedRunningGame);

    EXPECT_TRUE(DecideCardGameEnter(true, REQ_RESULT_ENTERED_WITH_SEATS, start, 88, false).applyTableEnter);
    const CardGameEnterDecision refused = DecideCardGameEnter(true, REQ_RESULT_ENTER_FAILED2, nullptr, 0, false);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.showMemberIcons) << "every answered case shows the member icons";
    // Without an answer nothing is shown, unlike the refusal above, which is still an answer.
    EXPECT_FALSE(DecideCardGameEnter(false, 0, nullptr, 0, false).showMemberIcons);
}
