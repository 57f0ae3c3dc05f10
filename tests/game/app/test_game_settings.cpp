/*
 * These tests store the game settings in the GAMESET section of an ini file and read them back.
 * They write a file in raw form, load or save through the settings functions, and compare the
 * bytes, so key order, line ends and foreign sections count as well. A save that would change
 * nothing must leave the file untouched. The last two tests need no file: they cover the range of
 * the sort mode and which sounds the silence settings let through.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/common/game_settings.h"
#include "support/ini_file.h"
#include "tests/common/temp_file.h"

namespace
{
std::string ScratchPath()
{
    return FreshTestTempPath("Vorn.ini");
}

std::string ReadAll(const std::string& path)
{
    // Binary mode keeps \r\n as it is, which the exact comparisons rely on.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const std::string& path, const std::string& text)
{
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the caller goes on.
    std::ofstream(path, std::ios::binary) << text;
}
}

TEST(GameSettings, MissingFileOrSectionReadsAllZero)
{
    const std::string path = ScratchPath();
    GameSettings settings;
    // A leftover value shows that a failed load still resets the settings instead of leaving them
    // alone.
    settings.Silence = 7;
    EXPECT_FALSE(LoadGameSettingsFile(path, &settings));
    EXPECT_EQ(0, settings.Silence + settings.SilenceForPass + settings.RejectKanPaiAsk + settings.SortFlag +
                     settings.SelectSame);

    WriteAll(path, "[SKIN]\r\nPath=skins\\skin1\\skin.ini\r\n");
    // The file exists, so the load succeeds even though it has no GAMESET section.
    EXPECT_TRUE(LoadGameSettingsFile(path, &settings));
    EXPECT_EQ(0, settings.Silence + settings.SilenceForPass + settings.RejectKanPaiAsk + settings.SortFlag +
                     settings.SelectSame);
    std::remove(path.c_str());
}

TEST(GameSettings, SavedInTheFileOrderBesideOtherSections)
{
    const std::string path = ScratchPath();
    WriteAll(path, "[SKIN]\r\nPath=skins\\skin1\\skin.ini\r\n");
    GameSettings settings;
    settings.Silence = 1;
    settings.SilenceForPass = 0;
    settings.RejectKanPaiAsk = 1;
    settings.SortFlag = 2;
    settings.SelectSame = 1;
    ASSERT_TRUE(SaveGameSettingsFile(path, settings));
    // The foreign section stays byte for byte and GAMESET is added after it. The keys follow a
    // fixed order, which is not the order of the assignments above.
    EXPECT_EQ("[SKIN]\r\nPath=skins\\skin1\\skin.ini\r\n[GAMESET]\r\nSilence=1\r\nSelectSame=1\r\n"
              "RejectKanPaiAsk=1\r\nSilenceForPass=0\r\nSortFlag=2\r\n",
              ReadAll(path));

    GameSettings back;
    ASSERT_TRUE(LoadGameSettingsFile(path, &back));
    EXPECT_EQ(1, back.Silence);
    EXPECT_EQ(0, back.SilenceForPass);
    EXPECT_EQ(1, back.RejectKanPaiAsk);
    EXPECT_EQ(2, back.SortFlag);
    EXPECT_EQ(1, back.SelectSame);

    // A second save changes values in place and adds nothing.
    back.Silence = 0;
    ASSERT_TRUE(SaveGameSettingsFile(path, back));
    EXPECT_NE(std::string::npos, ReadAll(path).find("[GAMESET]\r\nSilence=0\r\nSelectSame=1\r\n"));
    // Finding the same position from both ends proves the key occurs once. SilenceForPass= does
    // not match, since the search text has the equals sign right after Silence.
    EXPECT_EQ(ReadAll(path).find("Silence="), ReadAll(path).rfind("Silence="));
    std::remove(path.c_str());
}

TEST(GameSettings, AFileThatHoldsTheValuesAlreadyIsNotWrittenAgain)
{
    namespace fs = std::filesystem;
    const std::string path = ScratchPath();
    const std::string held = "[SKIN]\r\nPath=skins\\skin1\\skin.ini\r\n[GAMESET]\r\nSilence=1\r\nSelectSame=0\r\n"
                             "RejectKanPaiAsk=0\r\nSilenceForPass=0\r\nSortFlag=2\r\n";
    WriteAll(path, held);
    // Setting the time back a year makes a rewrite visible however coarse the file system's time
    // stamps are.
    const fs::file_time_type longAgo = fs::last_write_time(path) - std::chrono::hours(24 * 365);
    fs::last_write_time(path, longAgo);
    // The three fields not set here start at zero, which is what the held text has for them.
    GameSettings settings;
    settings.Silence = 1;
    settings.SortFlag = 2;
    ASSERT_TRUE(SaveGameSettingsFile(path, settings));
    EXPECT_EQ(longAgo, fs::last_write_time(path));
    EXPECT_EQ(held, ReadAll(path));

    // One differing value is enough to have the file written again.
    settings.SelectSame = 1;
    ASSERT_TRUE(SaveGameSettingsFile(path, settings));
    EXPECT_NE(longAgo, fs::last_write_time(path));
    EXPECT_NE(std::string::npos, ReadAll(path).find("[GAMESET]\r\nSilence=1\r\nSelectSame=1\r\n"));
    std::remove(path.c_str());
}

TEST(GameSettings, SortModeOutsideTheThreeReadsAsZero)
{
    const struct
    {
        // Values just outside 0 to 2, one too large for a 32-bit int and one that is no number
        // must all give 0, not a clamped or wrapped mode.
        const char* value;
        int expected;
    } cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 0}, {"-1", 0}, {"99999999999", 0}, {"x", 0}};
    for (const auto& c : cases)
    {
        CIniFile ini;
        ini.SetString("GAMESET", "SortFlag", c.value);
        EXPECT_EQ(c.expected, ReadGameSettings(ini).SortFlag) << c.value;
    }
}

TEST(GameSettings, SoundsGatedBySilenceAndPassKnock)
{
    // Silence mutes both sounds, whatever the other flag says. SilenceForPass alone mutes
    // SOUND_PASS and lets 29010, the other sound tried, through.
    const struct
    {
        int silence;
        int silenceForPass;
        int sound;
        bool plays;
    } cases[] = {
        {0, 0, SOUND_PASS, true}, {0, 0, 29010, true},  {1, 0, SOUND_PASS, false}, {1, 0, 29010, false},
        {1, 1, SOUND_PASS, false}, {1, 1, 29010, false}, {0, 1, SOUND_PASS, false}, {0, 1, 29010, true},
    };
    for (const auto& c : cases)
    {
        GameSettings settings;
        settings.Silence = c.silence;
        settings.SilenceForPass = c.silenceForPass;
        EXPECT_EQ(c.plays, IsGameSoundAllowed(settings, c.sound))
            << c.silence << " " << c.silenceForPass << " " << c.sound;
    }
}
