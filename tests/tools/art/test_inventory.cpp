/*
 * Holds the art inventory, the files drawn from it and the texts that describe them to one
 * another. The parser is first given faulty lines, then the real inventory is loaded afresh by
 * each test that needs it and walked item by item. Pictures are decoded to compare their sizes,
 * sounds are compared byte for byte, and the README and skin.ini are searched as plain text. The
 * tests share no state, but apart from the parser test they need the art folder or the inventory
 * to be in place.
 */
#include "art_paths.h"

#include "tools/art/common/bmp_file.h"
#include "tools/art/common/file_utf8.h"
#include "tools/art/common/ico_file.h"
#include "tools/art/common/png_file.h"
#include "tools/art/common/wave_file.h"

#include <map>
#include <set>

TEST(ArtInventory, MalformedLinesAreNamed)
{
    const char* bad[] = {
        "skin TG bmp 250\n",                              // too few fields
        "skin TG gif 250 35 skins/TG.gif\n",              // unknown format
        "skin TG bmp 250 35 ../outside.bmp\n",            // leaves the art folder
        "skin TG bmp 250 35 /abs.bmp\n",
        "skin TG bmp 250 35 a.bmp\nskin TG2 bmp 1 1 a.bmp\n", // the same file twice
        "skin TG bmp -1 35 a.bmp\n",
    };
    // Each text must fail as a whole, even when only its second line is at fault, and the message
    // must contain the word "line".
    for (const char* text : bad)
    {
        std::vector<ArtItem> items;
        std::string error;
        EXPECT_FALSE(ParseArtInventory(text, items, error)) << text;
        EXPECT_NE(error.find("line"), std::string::npos) << text;
    }
}

TEST(ArtInventory, ListsTheCardLibraryAndTheSounds)
{
    std::map<std::string, int> perGroup;
    std::set<std::string> names;
    for (const ArtItem& item : LoadInventoryOrFail())
    {
        perGroup[item.group]++;
        names.insert(item.name);
    }
    EXPECT_EQ(perGroup["card"], 176);
    EXPECT_EQ(perGroup["sound"], 31);
    for (const char* name : {"TableCloth", "TG", "gain", "ready", "sy", "MaxDelay", "HengZhuang", "ShuXian", "Num1",
                             "Num2", "GInfo1", "Table2BK", "Line", "SplitterVerBK", "SplitterHorBK", "OperateBK",
                             "CornerRightTop", "resultbk", "Sign_ScrollDlg", "Sign_checkinfaildlg", "arrow_left.ico",
                             "arrow_right.ico", "count.ico", "Count1.ico", "Count2.ico", "Count3.ico", "bomb.ico",
                             "yz.ico", "160", "162", "272", "151", "152"})
        EXPECT_TRUE(names.count(name)) << name;
}

// Every listed file exists in the build's art folder at its listed size.
TEST(ArtInventory, EveryItemIsDrawnAtItsSize)
{
    std::vector<ArtItem> items = LoadInventoryOrFail();
    // An empty inventory would pass the loop below without checking a thing.
    ASSERT_FALSE(items.empty());
    for (const ArtItem& item : items)
    {
        SCOPED_TRACE(item.path);
        const std::string path = ArtPath(item.path);
        CRgbaImage img;
        if (item.format == "bmp")
            ASSERT_TRUE(ReadBmpFile(path, img));
        else if (item.format == "png")
            ASSERT_TRUE(ReadPngFile(path, img));
        else if (item.format == "ico")
            ASSERT_TRUE(ReadIcoFile(path, img));
        else
        {
            std::vector<uint8_t> bytes;
            ASSERT_TRUE(ReadFileBytes(path, bytes));
            if (item.format == "wav")
            {
                WaveInfo info;
                ASSERT_TRUE(DecodeWaveInfo(bytes, info));
                // At 22050 samples a second this asks for more than 110 samples and, on the next
                // line, fewer than 44100, which is two seconds.
                EXPECT_GT(info.sampleCount, info.sampleRate / 200); // at least 5 ms
                EXPECT_LT(info.sampleCount, info.sampleRate * 2);   // short
            }
            else
                EXPECT_FALSE(bytes.empty());
            // Sounds and ini files have no picture to measure, so they skip the size checks below.
            continue;
        }
        EXPECT_EQ(img.Width(), item.width);
        EXPECT_EQ(img.Height(), item.height);
    }
}

// The description in res/README.md names every picture of the skin and the program.
TEST(ArtInventory, ReadmeNamesEveryPicture)
{
    std::string readme = VORN_INVENTORY;
    // Keeps the inventory's folder with its last separator and puts the README's name after it.
    // Without a separator, npos + 1 wraps to 0 and the plain file name is left.
    readme = readme.substr(0, readme.find_last_of("/\\") + 1) + "README.md";
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(readme, bytes)) << readme;
    const std::string text(bytes.begin(), bytes.end());
    for (const ArtItem& item : LoadInventoryOrFail())
    {
        if (item.group != "skin" && item.group != "lib" && item.group != "skin1" && item.group != "res")
            continue;
        // numbered series are written as ranges ("waitsolo0.png .. waitsolo3.png")
        std::string stem = item.name;
        size_t digit = stem.find_first_of("0123456789");
        // A name missing from the text is cut at its first digit: "waitsolo2" is then looked for
        // as "waitsolo". A name that begins with a digit stays whole, because cutting it would
        // leave an empty string, which is found in any text.
        if (text.find(stem) == std::string::npos && digit != std::string::npos && digit > 0)
            stem = stem.substr(0, digit);
        EXPECT_NE(text.find(stem), std::string::npos) << item.name;
    }
}

TEST(ArtInventory, SoundsDifferFromEachOther)
{
    std::set<std::vector<uint8_t>> seen;
    for (const ArtItem& item : LoadInventoryOrFail())
    {
        if (item.group != "sound")
            continue;
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(ReadFileBytes(ArtPath(item.path), bytes)) << item.path;
        // The set holds whole file contents, so insert reports false as soon as a sound's bytes
        // equal those of an earlier one. The loop goes on and names every repeat.
        EXPECT_TRUE(seen.insert(bytes).second) << item.path << " sounds like another";
    }
}

// The skin.ini carries every key the program reads, each with a value.
TEST(ArtInventory, DefaultSkinIniHasEveryKey)
{
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(ArtPath("skins/skin1/skin.ini"), bytes));
    const std::string ini(bytes.begin(), bytes.end());
    const char* keys[][2] = {
        {"SKIN", "Name"},           {"DLGBAR", "AdvertLeft"},      {"DLGBAR", "AdvertTop"},
        {"DLGBAR", "BTNWidth"},     {"DLGBAR", "BTNHeight"},       {"DLGBAR", "BTNTopOffset"},
        {"DLGBAR", "BTNInterval"},  {"BitmapResource", "DlgBarBKLeftWidth"}, {"BitmapResource", "CommDlgBK"},
        {"FRAMECOLOR", "LeftIn"},   {"FRAMECOLOR", "LeftOut"},     {"FRAMECOLOR", "RightIn"},
        {"FRAMECOLOR", "RightOut"}, {"SPLITTER", "VerWidth"},      {"SPLITTER", "HorHeight"},
        {"CommColors", "TableColor"}, {"CommColors", "WaitBarfg"}, {"CommColors", "WaitBarbg"},
    };
    for (auto& key : keys)
    {
        size_t section = ini.find(std::string("[") + key[0] + "]");
        ASSERT_NE(section, std::string::npos) << key[0];
        // The next section header ends the range in which the key may stand. For the last section
        // this is npos, which is greater than any position, so the comparison below still works.
        size_t next = ini.find("\n[", section + 1);
        // The leading line break and the closing "=" make the match a whole key at the start of a
        // line, so a longer key that merely contains the name doesn't count.
        size_t at = ini.find(std::string("\n") + key[1] + "=", section);
        EXPECT_TRUE(at != std::string::npos && at < next) << key[0] << "/" << key[1];
    }
    // every skin bitmap is named in [BitmapResource]
    for (const ArtItem& item : LoadInventoryOrFail())
    {
        // Looks for a line such as "TG=TG.bmp" anywhere in the text. It is worked out for every
        // item but required only of the bitmaps in the groups skin and lib.
        bool named = ini.find("\n" + item.name + "=" + item.name + ".bmp") != std::string::npos;
        if ((item.group == "skin" || item.group == "lib") && item.format == "bmp")
        {
            EXPECT_TRUE(named) << item.name;
        }
    }
}

// The program reads the skin's texts with the ANSI profile functions: GBK.
TEST(ArtInventory, SkinTextsAreInTheProgramsCodePage)
{
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadFileBytes(ArtPath("skins/skin1/skin.ini"), bytes));
    const std::string skin(bytes.begin(), bytes.end());
    // find compares bytes, so this holds only if the compiler stores these literals in the same
    // encoding as the file.
    EXPECT_NE(skin.find("Name=绿呢牌桌"), std::string::npos);
    EXPECT_NE(skin.find("1048=PlayButton,出牌"), std::string::npos);
    ASSERT_TRUE(ReadFileBytes(ArtPath("hall/Share/Image/face/face.ini"), bytes));
    const std::string faces(bytes.begin(), bytes.end());
    EXPECT_NE(faces.find("1=微笑"), std::string::npos);
}
