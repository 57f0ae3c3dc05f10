// The handlers' decisions: box texts, the match-result split and the seat
// and watcher table updates from notification bodies.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/net/common/notify_decisions.h"
#include "support/le_int32.h"

namespace
{

// The number appears only in the text for the rounds limit, so the other kinds are given 0.
TEST(NotifyTexts, LimitBoxes)
{
    EXPECT_EQ("张三的银子不够了，这一桌游戏结束。", LimitBoxText(LIMIT_SILVER_EXHAUSTED, "张三", 0));
    EXPECT_EQ("张三的积分不够了，这一桌游戏结束。", LimitBoxText(LIMIT_SCORE_TOO_LOW, "张三", 0));
    EXPECT_EQ("张三的积分超出限制，这一桌游戏结束。", LimitBoxText(LIMIT_SCORE_TOO_HIGH, "张三", 0));
    EXPECT_EQ("张三的总局数超出限制(40局)，这一桌游戏结束。", LimitBoxText(LIMIT_PLAYER_ROUNDS, "张三", 40));
    EXPECT_EQ("这一桌的局数超出限制(12局)，游戏结束。", TableRoundsLimitText(12));
    EXPECT_EQ("李四 已经离开，旁观结束。", SeatLeftWatchEndText("李四"));
}

// Times are packed as hour * 100 + minute: 1830 becomes 18 and 30, and 800 becomes 8 and 00, with
// no leading zero on the hour. Without periods the sentence stands alone, with no heading for a
// list.
TEST(NotifyTexts, OpenHoursListsEachPeriodWithTwoDigitMinutes)
{
    OpenHours hours;
    EXPECT_EQ("已超出限定时间，不能继续游戏。", OpenHoursText(hours));
    hours.count = 2;
    hours.starts[0] = 800;
    hours.starts[1] = 1830;
    hours.ends[0] = 1200;
    hours.ends[1] = 2300;
    EXPECT_EQ("已超出限定时间，不能继续游戏。下列时间段开放：\r\n\r\n"
              "8点00分 ~ 12点00分\r\n18点30分 ~ 23点00分\r\n",
              OpenHoursText(hours));
}

// Later bars stay in the link. Text without a bar is taken wholly as the link, and the message is
// empty.
TEST(NotifyTexts, MatchResultSplitsAtTheFirstBar)
{
    struct Case
    {
        const char* text;
        const char* message;
        const char* link;
    } cases[] = {
        {"比赛结束|http://a/b?x=1|2", "比赛结束", "http://a/b?x=1|2"},
        {"http://a/b", "", "http://a/b"},
        {"|", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        const MatchResultText r = SplitMatchResult(c.text);
        EXPECT_EQ(c.message, r.message) << c.text;
        EXPECT_EQ(c.link, r.link) << c.text;
    }
}

// Players sit on chairs 1 and 2 of table 7, and one user watches there. The watcher is in slot 5
// but has chair 2, so code that mistakes the slot for the chair finds the wrong entry.
class NotifyTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_tables = std::make_unique<EnterTables>();
        Seat(1, 101, "alpha");
        Seat(2, 102, "beta");
        m_tables->watchers[5].SetUserId(900);
        m_tables->watchers[5].SetTableNo(7);
        m_tables->watchers[5].SetChair(2);
        m_tables->levelNames = {"新手", "高手"};
    }
    // Keeps the seat's index equal to its chair.
    void Seat(int chair, int userId, const char* name)
    {
        PlayerEntry& e = m_tables->seats[chair];
        e.SetUserId(userId);
        e.SetName(name);
        e.SetTableNo(7);
        e.SetChair(chair);
    }
    std::unique_ptr<EnterTables> m_tables;
};

// The body is a 20-byte header and two records of 52 bytes, at 20 and 72. The first is for user
// 102; the second is for user 4444, who is not in the tables and is passed over, so the result is
// 1.
TEST_F(NotifyTables, PlayerUpdatesChangeKnownUsersOnly)
{
    std::vector<unsigned char> b(20 + 2 * 52, 0);
    PutInt32LE(&b[0], 2);
    PutInt32LE(&b[20], 102);
    PutInt32LE(&b[28], 55);
    PutInt32LE(&b[32], 6000);
    PutInt32LE(&b[36], 1);
    std::memcpy(&b[40], "一二三四五六七八九十", 20);   // longer than the entry's field
    PutInt32LE(&b[72], 4444);
    std::string error;
    EXPECT_EQ(1, ApplyPlayerUpdates(m_tables.get(), b.data(), b.size(), &error));
    const PlayerEntry& e = m_tables->seats[2];
    EXPECT_EQ(55, e.GetScore());
    EXPECT_EQ(6000, e.GetSilver());
    EXPECT_EQ(1, e.GetLevelIndex());
    // The name is cut between characters: seven whole ones remain of the ten.
    EXPECT_EQ(std::string("一二三四五六七"), e.GetLevelName());
    EXPECT_EQ(0, m_tables->seats[1].GetSilver());

    // Three records would need 20 + 3 * 52 = 176 bytes and the body has 124. It must be refused
    // before anything is applied, so the silver stays 6000 although the body now says 1.
    PutInt32LE(&b[0], 3);   // claims more than it holds
    PutInt32LE(&b[32], 1);
    EXPECT_EQ(-1, ApplyPlayerUpdates(m_tables.get(), b.data(), b.size(), &error));
    EXPECT_EQ(6000, e.GetSilver());
}

// User, chair and table must all agree, for seats and watchers alike. A notice of zeros, which a
// short body turns into once filled, must find nobody. The result points into the tables, so
// addresses are compared.
TEST_F(NotifyTables, LeavingPlayerMustMatchTableAndChair)
{
    struct Case
    {
        PlayerLeftNotice notice;
        const PlayerEntry* expected;
    } cases[] = {
        {{101, 1, 7}, &m_tables->seats[1]},
        {{101, 2, 7}, nullptr},
        {{101, 1, 8}, nullptr},
        {{555, 1, 7}, nullptr},
        {{0, 0, 0}, nullptr},
        {{900, 2, 7}, &m_tables->watchers[5]},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, FindLeavingPlayer(m_tables.get(), c.notice)) << c.notice.userId;
}

// The pair is chair and kind. Kind 0 is not shown, nor is a change for the empty chair 3; chairs
// -1 and 8 must be turned away before they are used as an index.
TEST_F(NotifyTables, SilverChangeShownForAnOccupiedChair)
{
    EXPECT_TRUE(IsSilverChangeShown(*m_tables, {1, 3}));
    EXPECT_FALSE(IsSilverChangeShown(*m_tables, {1, 0}));
    EXPECT_FALSE(IsSilverChangeShown(*m_tables, {3, 3}));
    EXPECT_FALSE(IsSilverChangeShown(*m_tables, {-1, 3}));
    EXPECT_FALSE(IsSilverChangeShown(*m_tables, {8, 3}));
}

TEST_F(NotifyTables, SeatedPlayerReplacesTheWholeSeat)
{
    // Silver left by the previous player: the new record carries none, so it must be back at 0
    // afterwards.
    m_tables->seats[2].SetSilver(999);
    std::vector<unsigned char> b(136, 0);
    PutInt32LE(&b[0], 333);
    PutInt32LE(&b[16], 2);
    PutInt32LE(&b[88], 1);
    std::memcpy(&b[36], "gamma", 5);
    PlayerInfoRecord record;
    std::string error;
    // A failed read must end the test here, as the record goes straight into SeatPlayer().
    ASSERT_TRUE(ReadPlayerSatDown(b.data(), b.size(), &record, &error));
    PlayerEntry* seat = SeatPlayer(m_tables.get(), record);
    ASSERT_EQ(&m_tables->seats[2], seat);
    EXPECT_EQ(333, seat->GetUserId());
    EXPECT_EQ(std::string("gamma"), seat->GetName());
    // The record holds only level index 1; the name is looked up in levelNames.
    EXPECT_EQ(std::string("高手"), seat->GetLevelName());
    EXPECT_EQ(0, seat->GetSilver());
    EXPECT_EQ(2, seat->GetChair());
}

}
