/*
 * Checks how a player's record becomes the display strings of the player details. One case fills
 * the record through its setters, with SetPlayerInfoWatching putting the watched name into the
 * same record, and MakePlayerInfoTexts reads it back. The other feeds it empty, extreme and
 * unterminated data.
 */
#include "game/common/player_info_texts.h"

#include <gtest/gtest.h>

#include <cstring>

#include "framework/app/common/wealth_title.h"

TEST(PlayerInfoTextsTest, FieldsOfTheRecord)
{
    PlayerEntry record;
    record.SetName("甲乙");
    record.SetNickname("nick");
    record.SetSilver(12345);
    record.SetLevelName("新手");
    record.SetScore(-20);
    record.SetExtraE(77);
    record.SetExtraC(3);
    record.SetExtraB(5);
    record.SetExtraD(0, 6);
    record.SetExtraD(1, 3);
    record.SetExtraD(2, 3);
    record.SetInt(160, 1);
    SetPlayerInfoWatching(&record, "丙");

    const PlayerInfoTexts t = MakePlayerInfoTexts(record);
    EXPECT_EQ("甲乙", t.name);
    EXPECT_EQ("nick", t.nickname);
    EXPECT_EQ(GetWealthTitle(12345), t.wealthTitle);
    EXPECT_EQ("12345两", t.silver);
    EXPECT_EQ("新手", t.levelName);
    EXPECT_EQ("-20", t.score);
    EXPECT_EQ("77", t.experience);
    EXPECT_EQ("5", t.netSpeed);
    EXPECT_EQ("6", t.wins);
    EXPECT_EQ("3", t.losses);
    EXPECT_EQ("3", t.draws);
    // Wins, losses and draws add up to 12 games: 3 / 12 gives 25.00% and 6 / 12 gives 50.00%.
    EXPECT_EQ("25.00%", t.disconnectRate);
    EXPECT_EQ("50.00%", t.winRate);
    EXPECT_EQ("是", t.isFriend);
    EXPECT_EQ("", t.isUnwelcome);
    EXPECT_EQ("丙", t.watching);
}

TEST(PlayerInfoTextsTest, NoGamesAndHostileRecords)
{
    PlayerEntry record;
    PlayerInfoTexts t = MakePlayerInfoTexts(record);
    // With no games there is nothing to divide by, so fixed texts stand in, the win rate's without
    // decimals.
    EXPECT_EQ("0.00%", t.disconnectRate);
    EXPECT_EQ("100%", t.winRate);
    EXPECT_EQ("", t.watching);

    // Counts that cancel out or overflow 32 bits don't divide by zero or wrap.
    record.SetExtraD(0, 5);
    record.SetExtraD(1, -5);
    EXPECT_EQ("100%", MakePlayerInfoTexts(record).winRate);
    record.SetExtraD(0, 0x7FFFFFFF);
    record.SetExtraD(1, 0x7FFFFFFF);
    // The sum is now 2 * 2147483647 + 2 = 4294967296, which 32 bits would wrap to 0; in wider
    // arithmetic the rate rounds to 50.00%.
    record.SetExtraD(2, 2);
    EXPECT_EQ("50.00%", MakePlayerInfoTexts(record).winRate);

    // Unterminated fields read only to their end.
    std::memset(record.m_bytes, 'x', sizeof record.m_bytes);
    t = MakePlayerInfoTexts(record);
    EXPECT_EQ(std::string(32, 'x'), t.name);
    EXPECT_EQ(std::string(16, 'x'), t.nickname);
    EXPECT_EQ(std::string(16, 'x'), t.levelName);
    EXPECT_EQ(std::string(PLAYER_INFO_WATCHING_SIZE, 'x'), t.watching);

    // A watched name longer than the reserved part is cut within it.
    SetPlayerInfoWatching(&record, std::string(400, 'y').c_str());
    // The reserved part was all 'x' before, so a result one byte short of its size shows that a
    // terminator was written.
    EXPECT_EQ(std::string(PLAYER_INFO_WATCHING_SIZE - 1, 'y'), MakePlayerInfoTexts(record).watching);
}
