// The game's notification records: what the server writes reads back, and
// bodies that are short or out of range are refused whole.
#include "game/common/game_notify_decisions.h"
#include "game/common/game_notify_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/le_int32.h"

namespace
{

// Every way a body can lie: cut short anywhere, or a word made hostile.
struct Hostile
{
    const char* what;
    std::size_t offset;
    std::int32_t value;
};

void ExpectRefused(const char* record, const std::vector<unsigned char>& good,
                   const std::function<bool(const unsigned char*, std::size_t)>& read,
                   std::initializer_list<Hostile> hostile)
{
    ASSERT_TRUE(read(good.data(), good.size())) << record << ": the good body";
    for (std::size_t cut = 0; cut < good.size(); ++cut)
    {
        // An exact heap copy, so that a read past the end shows under the sanitizers.
        std::vector<unsigned char> shorter(good.begin(), good.begin() + static_cast<long>(cut));
        EXPECT_FALSE(read(shorter.empty() ? nullptr : shorter.data(), cut)) << record << " cut to " << cut;
    }
    for (const Hostile& h : hostile)
    {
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
    ASSERT_EQ(96u, bytes.size());
    EXPECT_EQ(3, GetInt32LE(&bytes[80]));
    EXPECT_EQ(43, GetInt32LE(&bytes[88]));
    CardsThrownNotice read;
    ASSERT_TRUE(ReadCardsThrown(bytes.data(), bytes.size(), &read, nullptr));
    EXPECT_EQ(notice.cards, read.cards);
    EXPECT_EQ(38, read.cardsLeft);
    EXPECT_EQ(15, read.pointsInPlay);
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
    ExpectRefused("points taken", points,
                  [](const unsigned char* in, std::size_t size) {
                      PointsTakenNotice n;
                      return ReadPointsTaken(in, size, &n, nullptr);
                  },
                  {{"negative team points", 8, -1}, {"negative points won", 40, -3}});
}

TEST(GameNotifyRecords, TextsAreCutToTheirFieldsOnCharacterBoundaries)
{
    std::vector<unsigned char> advert(ADVERT_URL_NOTICE_SIZE, 'a');
    std::string url;
    ASSERT_TRUE(ReadAdvertUrl(advert.data(), advert.size(), &url, nullptr));
    EXPECT_EQ(255u, url.size()) << "an unterminated address stops at 255 bytes";
    advert[32 + 254] = 0xb0;   // a lead byte where the cut falls
    ASSERT_TRUE(ReadAdvertUrl(advert.data(), advert.size(), &url, nullptr));
    EXPECT_EQ(254u, url.size());
    EXPECT_FALSE(ReadAdvertUrl(advert.data(), 31, &url, nullptr));

    std::vector<unsigned char> level(LEVEL_SCORE_SIZE, 'L');
    LevelScoreNotice notice;
    ASSERT_TRUE(ReadLevelScore(level.data(), level.size(), &notice, nullptr));
    EXPECT_EQ(15u, notice.levelName.size());
}

TEST(GameNotifyDecisions, ChatLinesAndTheLeaversBox)
{
    EXPECT_EQ("", OnlineStatusLine(1, "Ann"));
    EXPECT_EQ("<c=255>[系统]<>Ann<c=255>上线了!\r\n", OnlineStatusLine(2, "Ann"));
    EXPECT_EQ("", TimedOutLine(0, "Bob"));
    EXPECT_EQ("<c=255>[系统]<>Bob<c=255>断线了!\r\n", TimedOutLine(1, "Bob"));
    EXPECT_EQ(" <c=2906200>Ann请求退出 \r\n", QuitRequestLine("Ann"));
    EXPECT_EQ(" <c=2906200>Bob答应Ann的退出请求 \r\n", QuitReplyLine("Bob", true, "Ann"));
    EXPECT_EQ(" <c=2906200>Bob拒绝Ann的退出请求 \r\n", QuitReplyLine("Bob", false, "Ann"));

    GameAbortedNotice aborted;
    aborted.forced = 1;
    aborted.silverChange = -200;
    aborted.scoreChange = -5;
    EXPECT_EQ("Ann 已经强行退出，游戏结束。(扣除200两,5分)", GameAbortedText(aborted, "Ann"));
    aborted.silverChange = INT32_MIN;
    EXPECT_EQ("Ann 已经强行退出，游戏结束。(扣除2147483648两,5分)", GameAbortedText(aborted, "Ann"));
    aborted.forced = 0;
    EXPECT_EQ("Ann 已经离开，游戏结束。", GameAbortedText(aborted, "Ann"));
}

TEST(GameNotifyDecisions, LevelScoreGoesToTheNamedChairOrInHiddenRoomsToTheOwn)
{
    LevelScoreNotice notice;
    notice.userId = 900;
    notice.chair = 2;
    LevelScoreTarget t = DecideLevelScoreTarget(notice, false, false, 1, 501);
    EXPECT_TRUE(t.apply);
    EXPECT_EQ(2, t.chair);
    EXPECT_EQ(900, t.rowUserId);
    notice.chair = 4;
    EXPECT_FALSE(DecideLevelScoreTarget(notice, false, false, 1, 501).apply) << "chair outside 0..3";
    EXPECT_FALSE(DecideLevelScoreTarget(notice, true, true, 1, 501).apply) << "a watcher sees the named chair";
    t = DecideLevelScoreTarget(notice, true, false, 1, 501);
    EXPECT_TRUE(t.apply);
    EXPECT_EQ(1, t.chair);
    EXPECT_EQ(501, t.rowUserId);
    EXPECT_TRUE(t.ownRowOnly);
    EXPECT_FALSE(DecideLevelScoreTarget(notice, true, false, -1, 501).apply);
}
