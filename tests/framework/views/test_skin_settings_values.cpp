// skin.ini texts to the values the panes read: defaults for what is
// missing, and values no skin can mean read as missing.
#include "framework/views/common/skin_settings_values.h"

#include <gtest/gtest.h>

#include "tests/common/temp_file.h"

#include <cstdio>
#include <string>

#include "framework/views/common/skin_settings_paths.h"

namespace
{
// Takes the text through a real file and returns the loaded object. The file is removed before the
// values are read, so CIniFile must hold the content itself. Each call reuses the same path.
CIniFile IniOf(const std::string& text)
{
    const std::string path = TestTempPath("skin_values.ini");
    // Binary mode keeps the line ends as each case spells them; text mode on Windows would turn
    // "\n" into "\r\n".
    FILE* f = std::fopen(path.c_str(), "wb");
    // The ASSERT macros return without a value, so they cannot be used in a function that returns
    // one.
    EXPECT_NE(nullptr, f);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    CIniFile ini;
    ini.Load(path);
    std::remove(path.c_str());
    return ini;
}

// The order matters: the defaults in the next test are matched to these keys by position.
const SkinIntKey* const kIntKeys[] = {
    &SKIN_ADVERT_LEFT,       &SKIN_ADVERT_TOP,        &SKIN_BUTTON_WIDTH,   &SKIN_BUTTON_HEIGHT,  &SKIN_BUTTON_TOP_OFFSET,
    &SKIN_BUTTON_INTERVAL,   &SKIN_DLGBAR_LEFT_WIDTH, &SKIN_SPLITTER_WIDTH, &SKIN_SPLITTER_HEIGHT,
};

TEST(SkinValuesTest, AnEmptyFileGivesEveryDefault)
{
    const CIniFile ini = IniOf("");
    const int expected[] = {3, 3, 0, 0, 0, 4, 0, 8, 6};
    for (size_t i = 0; i < sizeof expected / sizeof expected[0]; ++i)
        EXPECT_EQ(expected[i], ReadSkinInt(ini, *kIntKeys[i])) << kIntKeys[i]->key;
    // Colours hold red in the lowest byte, then green, then blue. 13160660 is 0xC8D0D4, that is
    // red 212, green 208, blue 200.
    const uint32_t frame[] = {0, 8421504, 13160660, 16777215};
    for (int i = 0; i < 4; ++i)
    {
        const SkinColorKey& k = SKIN_FRAME_COLORS[i];
        EXPECT_EQ(frame[i], ReadSkinColor(ini, k.section, k.key, k.defaultValue)) << k.key;
    }
    EXPECT_EQ(16384u, ReadSkinColor(ini, SKIN_TABLE_COLOR.section, SKIN_TABLE_COLOR.key, SKIN_TABLE_COLOR.defaultValue));
    EXPECT_EQ("方案", ReadSkinName(ini));
    // A missing file name gives an empty path, not the bare folder.
    EXPECT_EQ("", ReadSkinFilePath(ini, "C:\\skins\\a\\", "BitmapResource", "CommDlgBK"));
}

struct IntCase
{
    const char* text;
    const SkinIntKey* key;
    int expected;
};

TEST(SkinValuesTest, IntegersReadAsTheProfileFunctionsReadThemAndHugeOnesAreRefused)
{
    // Digits are read up to the first other character, so "64px" is 64. A key that is present but
    // empty or without digits gives 0, not the default of 4. Past the limit the default returns:
    // 4096 is kept and 4097 becomes 8, as do numbers that do not fit an int, such as -2147483649,
    // with the default of their own key.
    const IntCase cases[] = {
        {"[DLGBAR]\r\nAdvertLeft=12\r\n", &SKIN_ADVERT_LEFT, 12},
        {"[dlgbar]\nadverttop = 7 \n", &SKIN_ADVERT_TOP, 7},
        {"[DLGBAR]\nBTNWidth=64px\n", &SKIN_BUTTON_WIDTH, 64},
        {"[DLGBAR]\nBTNTopOffset=-5\n", &SKIN_BUTTON_TOP_OFFSET, -5},
        {"[DLGBAR]\nBTNInterval=\n", &SKIN_BUTTON_INTERVAL, 0},
        {"[DLGBAR]\nBTNInterval=abc\n", &SKIN_BUTTON_INTERVAL, 0},
        {"[SPLITTER]\nVerWidth=4096\n", &SKIN_SPLITTER_WIDTH, 4096},
        {"[SPLITTER]\nVerWidth=4097\n", &SKIN_SPLITTER_WIDTH, 8},
        {"[SPLITTER]\nHorHeight=99999999999999999999999\n", &SKIN_SPLITTER_HEIGHT, 6},
        {"[SPLITTER]\nHorHeight=-2147483649\n", &SKIN_SPLITTER_HEIGHT, 6},
        {"[BitmapResource]\nDlgBarBKLeftWidth=120\n", &SKIN_DLGBAR_LEFT_WIDTH, 120},
        // The key in another section does not count.
        {"[SPLITTER]\nAdvertLeft=50\n", &SKIN_ADVERT_LEFT, 3},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(c.expected, ReadSkinInt(IniOf(c.text), *c.key)) << c.text;
}

TEST(SkinValuesTest, ColoursAreRedGreenBlueWithTheDefaultForEmptyOrOverlongValues)
{
    // The three numbers are separated by spaces, and spaces around them are ignored. RightOut gets
    // 259 characters, which is too long to be accepted.
    const CIniFile ini = IniOf("[FRAMECOLOR]\nLeftIn= 255 0 0 \nLeftOut=\nRightIn=0 0 255\nRightOut=" +
                               std::string(259, '1') + "\n[CommColors]\nTableColor=0 64 0\n");
    EXPECT_EQ(255u, ReadSkinColor(ini, "FRAMECOLOR", "LeftIn", 7));
    EXPECT_EQ(8421504u, ReadSkinColor(ini, "FRAMECOLOR", "LeftOut", 8421504));
    // Blue is the third number and lands in the highest byte: 255 * 65536 = 0xFF0000.
    EXPECT_EQ(0xFF0000u, ReadSkinColor(ini, "FRAMECOLOR", "RightIn", 1));
    EXPECT_EQ(16777215u, ReadSkinColor(ini, "FRAMECOLOR", "RightOut", 16777215));
    EXPECT_EQ(16384u, ReadSkinColor(ini, "CommColors", "TableColor", 1));
}

// 256 characters are still a name. One more, or an empty value, gives the default name.
TEST(SkinValuesTest, NamesLongerThanTheMenuReadsAreRefused)
{
    EXPECT_EQ("蓝色", ReadSkinName(IniOf("[SKIN]\nName= 蓝色 \n")));
    EXPECT_EQ(std::string(256, 'n'), ReadSkinName(IniOf("[SKIN]\nName=" + std::string(256, 'n') + "\n")));
    EXPECT_EQ("方案", ReadSkinName(IniOf("[SKIN]\nName=" + std::string(257, 'n') + "\n")));
    EXPECT_EQ("方案", ReadSkinName(IniOf("[SKIN]\nName=\n")));
}

// A relative name is joined to the skin folder after its outer spaces are trimmed. Names that
// climb out with "..", start at a drive, share or root, or contain a colon give an empty path.
TEST(SkinValuesTest, FileNamesStayInsideTheSkinFolder)
{
    const std::string folder = "C:\\game\\skins\\blue\\";
    const struct
    {
        const char* value;
        std::string expected;
    } cases[] = {
        {"TableCloth.bmp", folder + "TableCloth.bmp"},
        {" bk\\wait.bmp ", folder + "bk\\wait.bmp"},
        {"..\\..\\Windows\\win.ini", ""},
        {"bk\\..\\..\\x.bmp", ""},
        {"C:\\Windows\\x.bmp", ""},
        {"\\\\host\\share\\x.bmp", ""},
        {"/etc/passwd", ""},
        {"x.bmp:stream", ""},
    };
    for (const auto& c : cases)
    {
        const CIniFile ini = IniOf(std::string("[JPGResource]\nBack=") + c.value + "\n");
        EXPECT_EQ(c.expected, ReadSkinFilePath(ini, folder, "JPGResource", "Back")) << c.value;
    }
    const CIniFile longName = IniOf("[BitmapResource]\nCommDlgBK=" + std::string(259, 'a') + "\n");
    EXPECT_EQ("", ReadSkinFilePath(longName, folder, "BitmapResource", "CommDlgBK"));
}

TEST(SkinPathsTest, SkinFoldersAndTheirSkinIni)
{
    EXPECT_EQ("C:\\g\\skins\\", SkinsFolderIn("C:\\g\\"));
    EXPECT_EQ("C:\\g\\skins\\skin1\\skin.ini", DefaultSkinIniIn("C:\\g\\"));
    EXPECT_EQ("C:\\g\\skins\\blue\\skin.ini", SkinIniPathFor("C:\\g\\skins\\", "blue"));
    // The folder must be a single plain name: dots that mean a folder, separators and colons are
    // refused.
    for (const char* refused : {".", "..", "", "a\\b", "a/b", "c:x"})
        EXPECT_EQ("", SkinIniPathFor("C:\\g\\skins\\", refused)) << refused;
    // 11 characters of folder, 250 of name and 9 of "\skin.ini" make 270, more than the 260 of
    // MAX_PATH.
    EXPECT_EQ("", SkinIniPathFor("C:\\g\\skins\\", std::string(250, 'f')));
    EXPECT_EQ("C:\\g\\skins\\blue\\", SkinFolderOf("C:\\g\\skins\\blue\\skin.ini"));
    EXPECT_EQ("C:\\g\\skins\\blue\\skin.ico", SkinIconPathOf("C:\\g\\skins\\blue\\skin.ini"));
    EXPECT_EQ("", SkinIconPathOf(""));
}

TEST(SkinPathsTest, PathsCompareWithoutCaseButDoubleByteCharactersExactly)
{
    EXPECT_TRUE(SameSkinPath("C:\\G\\Skins\\Blue\\SKIN.INI", "c:\\g\\skins\\blue\\skin.ini"));
    EXPECT_FALSE(SameSkinPath("C:\\g\\skin1\\skin.ini", "C:\\g\\skin2\\skin.ini"));
    EXPECT_FALSE(SameSkinPath("C:\\g\\a", "C:\\g\\ab"));
    // 0x81 0x41 and 0x81 0x61 are two different characters of code page 936.
    EXPECT_FALSE(SameSkinPath("C:\\\x81\x41", "C:\\\x81\x61"));
    EXPECT_TRUE(SameSkinPath("C:\\\x81\x41", "c:\\\x81\x41"));
}
}
