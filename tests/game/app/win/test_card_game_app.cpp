// The game's application object in this process: its settings file, the
// sounds the settings let through, players' controls for watchers, member
// flags and the operation pane's skin values.
#include "game/app/card_game_app.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/common/temp_file.h"

namespace
{
// Replaces sound output with a list: an id that PlayGameSound lets through arrives in
// StartGameSound, which records it with its flags instead of playing it. Launch and Tables return
// references to the application's own members, so a case sets up state by writing into the object
// directly.
class CProbeCardApp : public CCardGameApp
{
public:
    std::vector<std::pair<UINT, DWORD>> sounds;
    LaunchRecord& Launch() { return m_launch; }
    EnterTables& Tables() { return m_tables; }

protected:
    void StartGameSound(UINT soundId, DWORD flags) override { sounds.emplace_back(soundId, flags); }
};

std::string ReadAll(const std::string& path)
{
    // Binary mode keeps each \r\n as it is on disk; text mode on Windows would fold it to \n and
    // the exact comparisons below would fail. A file that can't be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const std::string& path, const std::string& text)
{
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // caller goes on. An existing file is replaced, not appended to.
    std::ofstream(path, std::ios::binary) << text;
}

// The settings file beside this program, as the application names it; the
// cases here are one process, so they take turns with it.
struct SettingsFile
{
    std::string path;
    // The path comes from the application, so the application object has to exist first. Deleting
    // here as well as in the destructor lets a case start without a file even if an earlier run
    // ended midway.
    explicit SettingsFile(CGameApp& app) : path(app.GetSettingsIniPath().GetString()) { ::DeleteFileA(path.c_str()); }
    ~SettingsFile() { ::DeleteFileA(path.c_str()); }
};
}

TEST(CardGameApp, NamesItselfForTheFramework)
{
    CProbeCardApp app;
    EXPECT_STREQ("Vorn", app.GetAppName().GetString());
    EXPECT_EQ(4, app.GetVersionMajor());
    EXPECT_EQ(1, app.GetVersionMinor());
    EXPECT_EQ(31377, app.GetServerPort());
    EXPECT_EQ(0, app.GetEnterParam());
    EXPECT_EQ(&app.GetCardSkinSettings(), app.GetSkinSettings());
    EXPECT_EQ(&app, GetCardGameApp());
    const std::string ini = app.GetSettingsIniPath().GetString();
    // The file name is joined on directly, so the folder string must already end in its separator.
    EXPECT_EQ(std::string(app.GetExeFolder().GetString()) + "Vorn.ini", ini);
}

TEST(CardGameApp, SettingsReadAtStartAndWrittenAtExitInTheirOrder)
{
    CProbeCardApp app;
    SettingsFile file(app);
    // SelectSame and SilenceForPass are left out to show that a missing key reads as 0. SortFlag
    // stands first, out of the application's own order, so that a rewrite of the whole section
    // would be noticed at exit.
    WriteAll(file.path, "[SKIN]\r\nPath=x\r\n[GAMESET]\r\nSortFlag=2\r\nSilence=1\r\nRejectKanPaiAsk=1\r\n");
    app.LoadGameSettings();
    EXPECT_EQ(1, app.GetGameSettings().Silence);
    EXPECT_EQ(0, app.GetGameSettings().SilenceForPass);
    EXPECT_EQ(1, app.GetGameSettings().RejectKanPaiAsk);
    EXPECT_EQ(2, app.GetGameSettings().SortFlag);
    EXPECT_EQ(0, app.GetGameSettings().SelectSame);

    // One key the file lacks and one it already has are changed, so the exit has to both add a
    // line and replace one in place.
    app.GetGameSettings().SelectSame = 1;
    app.GetGameSettings().Silence = 0;
    app.ExitInstance();
    const std::string text = ReadAll(file.path);
    EXPECT_NE(std::string::npos, text.find("[SKIN]\r\nPath=x\r\n")) << text;
    // The three known keys keep their places and the two missing ones follow in the application's
    // order, SelectSame before SilenceForPass.
    EXPECT_NE(std::string::npos,
              text.find("[GAMESET]\r\nSortFlag=2\r\nSilence=0\r\nRejectKanPaiAsk=1\r\nSelectSame=1\r\n"
                        "SilenceForPass=0\r\n"))
        << "keys already there keep their lines: " << text;
}

TEST(CardGameApp, FileWithoutTheSectionGetsTheFiveKeysAtExit)
{
    CProbeCardApp app;
    SettingsFile file(app);
    // Set before loading so that the load has to overwrite it; a load that skipped missing keys
    // would leave the 1 standing.
    app.GetGameSettings().Silence = 1;
    app.LoadGameSettings();
    EXPECT_EQ(0, app.GetGameSettings().Silence) << "a missing file reads as all 0";
    app.ExitInstance();
    EXPECT_EQ("[GAMESET]\r\nSilence=0\r\nSelectSame=0\r\nRejectKanPaiAsk=0\r\nSilenceForPass=0\r\nSortFlag=0\r\n",
              ReadAll(file.path));
}

TEST(CardGameApp, SoundsPlayOnlyAsTheSettingsAllow)
{
    // Each row gives the two settings and the ids that must still be heard. Silence blocks both
    // sounds whatever the other setting says, while SilenceForPass alone blocks 2012 and lets
    // 29010 through.
    const struct
    {
        int silence;
        int silenceForPass;
        std::vector<UINT> heard;
    } cases[] = {
        {0, 0, {2012, 29010}},
        {1, 0, {}},
        {1, 1, {}},
        {0, 1, {29010}},
    };
    for (const auto& c : cases)
    {
        CProbeCardApp app;
        app.GetGameSettings().Silence = c.silence;
        app.GetGameSettings().SilenceForPass = c.silenceForPass;
        app.PlayGameSound(2012, 1);
        app.PlayGameSound(29010, 5);
        std::vector<UINT> heard;
        for (const auto& sound : app.sounds)
            heard.push_back(sound.first);
        EXPECT_EQ(c.heard, heard) << c.silence << c.silenceForPass;
        // The two calls use different flags, 1 and 5, so a constant or swapped value would show up
        // here.
        for (const auto& sound : app.sounds)
            EXPECT_EQ(sound.first == 2012 ? 1u : 5u, sound.second) << "the caller's flags pass through";
    }
}

TEST(CardGameApp, WatchersNeverGetAPlayersControl)
{
    for (int lookOn : {0, 1})
    {
        CProbeCardApp app;
        app.Launch().lookOn = lookOn;
        CWnd control;
        // The button starts hidden but enabled, since neither WS_VISIBLE nor WS_DISABLED is given.
        // For a watcher the call with TRUE must therefore actively disable it. As a popup without
        // a parent, its visibility depends on its own state alone.
        ASSERT_TRUE(control.CreateEx(0, "BUTTON", "出牌", WS_POPUP, CRect(0, 0, 60, 20), nullptr, 0));
        app.ShowPlayerControl(&control, TRUE);
        EXPECT_EQ(lookOn == 0, ::IsWindowVisible(control.m_hWnd) != 0) << lookOn;
        EXPECT_EQ(lookOn == 0, ::IsWindowEnabled(control.m_hWnd) != 0) << lookOn;
        app.ShowPlayerControl(&control, FALSE);
        EXPECT_FALSE(::IsWindowVisible(control.m_hWnd));
        EXPECT_FALSE(::IsWindowEnabled(control.m_hWnd));
        control.DestroyWindow();
    }
}

TEST(CardGameApp, MemberFlagSetOnlyOnAKnownUser)
{
    CProbeCardApp app;
    app.Tables().seats[2].SetUserId(77);
    app.Tables().seats[2].SetChair(2);
    // A flag other than the member bit is set beforehand: 0x40 alone does not make a member, and
    // setting the bit must give 0x40 | 0x01 = 0x41.
    app.Tables().seats[2].SetFlags(0x40);
    app.Tables().watchers[0].SetUserId(88);
    EXPECT_FALSE(app.IsChairMember(2));

    PlayerEntry* entry = app.SetUserMember(77);
    ASSERT_EQ(&app.Tables().seats[2], entry);
    EXPECT_EQ(0x41, entry->GetFlags()) << "the other flags stay";
    EXPECT_TRUE(app.IsChairMember(2));
    // User 88 is in the watcher list, so the search has to go past the seats.
    EXPECT_NE(nullptr, app.SetUserMember(88));
    EXPECT_TRUE(app.IsMemberUser(88));

    // Copied after the two successful calls, so the byte comparison below covers just the calls
    // for 99 and 0, which must change nothing.
    EnterTables before = app.Tables();
    EXPECT_EQ(nullptr, app.SetUserMember(99));
    EXPECT_EQ(nullptr, app.SetUserMember(0)) << "0 marks a free entry";
    EXPECT_EQ(0, std::memcmp(&before, &app.Tables(), sizeof before));
    // A chair with no member, a negative chair and chair 8 all answer false.
    EXPECT_FALSE(app.IsChairMember(1));
    EXPECT_FALSE(app.IsChairMember(-1));
    EXPECT_FALSE(app.IsChairMember(8));
}

TEST(CardGameSkinSettings, OperationPaneButtonsFromTheCurrentSkin)
{
    const std::string path = FreshTestTempPath("skin.ini");
    CCardGameSkinSettings skin;
    EXPECT_EQ(0, skin.GetButtonTopOffset()) << "no skin chosen";
    EXPECT_EQ(4, skin.GetButtonInterval());
    // A skin file without the [DLGBAR] section gives the same defaults as no skin at all, 0 and 4.
    WriteAll(path, "[SKIN]\r\nName=x\r\n");
    skin.m_currentSkinPath = path.c_str();
    EXPECT_EQ(0, skin.GetButtonTopOffset());
    EXPECT_EQ(4, skin.GetButtonInterval());
    // The file changes under the same object and path, and the new numbers must appear at once, so
    // the values can't be kept from an earlier read. The negative offset has to keep its sign.
    WriteAll(path, "[DLGBAR]\r\nBTNTopOffset=-3\r\nBTNInterval=9\r\n");
    EXPECT_EQ(-3, skin.GetButtonTopOffset());
    EXPECT_EQ(9, skin.GetButtonInterval());
    ::DeleteFileA(path.c_str());
}

TEST(CardGameApp, TableRecordsFromTheServerGoIntoTheGameStateChecked)
{
    CProbeCardApp app;
    ASSERT_NE(nullptr, app.GetGameTableInfo());
    std::vector<unsigned char> record(756, 0);
    // Pairs of byte offset and value, written below as four-byte integers with the low byte first.
    // The last pair is entry 2 of an array that starts at 52, so it lands at byte 60 and is read
    // back as the one quit request of chair 2.
    const int fields[][2] = {{8, 50}, {12, 2}, {44, 1}, {52 + 4 * 2, 1}};
    for (const auto& field : fields)
        for (int i = 0; i < 4; ++i)
            record[field[0] + i] = static_cast<unsigned char>(field[1] >> (8 * i));
    // Card lists and chair fields as the server sends them: -1 padded, no chair.
    for (int at : {20, 24, 28, 100})
        for (int i = 0; i < 4; ++i)
            record[at + i] = 0xFF;
    // Four 0xFF bytes read as the integer -1, so each of these lists of 41 entries is filled with
    // -1. The first covers bytes 108 to 271.
    for (int list : {108, 292, 536})
        for (int i = 0; i < 41 * 4; ++i)
            record[list + i] = 0xFF;
    for (int i = 712; i < 728; ++i)
        record[i] = 0xFF;
    ASSERT_TRUE(app.StoreGameTableInfo(record.data(), record.size()));
    EXPECT_EQ(1, GetQuitRequestsMade(app.GetGameState(), 2));
    EXPECT_TRUE(IsForceQuitRefused(app.GetGameState()));

    record[12] = 9;  // no such chair: refused whole
    // Cleared together with the bad chair so that a partial store would show: the refusal flag
    // must still be set from the first record.
    record[44] = 0;
    EXPECT_FALSE(app.StoreGameTableInfo(record.data(), record.size()));
    EXPECT_TRUE(IsForceQuitRefused(app.GetGameState()));
}
