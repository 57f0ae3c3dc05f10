/*
 * Reads and writes small INI files through the one-shot profile functions and through a CIniFile
 * object. The one-shot calls take a path each time, while CIniFile is loaded, changed in memory
 * and then saved. Files are written and read in binary so that the CR LF line ends can be compared
 * exactly.
 */
#include "support/ini_file.h"

#include <gtest/gtest.h>
#include "tests/common/temp_file.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string TempFile(const char* name)
{
    return FreshTestTempPath(name);
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(IniFile, ReadsLikeTheProfileFunctions)
{
    std::string path = TempFile("vorn_ini_read.ini");
    {
        std::ofstream out(path, std::ios::binary);
        // The blanks around Made and its value are dropped, while the quotes around Name keep its
        // trailing space and are themselves removed.
        out << "; comment\r\n[Card]\r\n  Made = 1 \r\nTotal=5|7|\r\nName=\"游戏 \"\r\nBad=x12\r\n"
               "Neg=-42abc\r\n[other]\r\nMade=9\r\n";
    }
    EXPECT_EQ(ReadProfileInt(path, "card", "MADE", 0), 1);
    EXPECT_EQ(ReadProfileInt(path, "Other", "Made", 0), 9);
    EXPECT_EQ(ReadProfileInt(path, "Card", "Bad", 5), 0);      // present, not a number
    EXPECT_EQ(ReadProfileInt(path, "Card", "Neg", 5), -42);
    EXPECT_EQ(ReadProfileInt(path, "Card", "Missing", 5), 5);
    EXPECT_EQ(ReadProfileString(path, "Card", "Total", "", 4096), "5|7|");
    // The limit counts returned characters: "5|7|" cut to 2 gives "5|".
    EXPECT_EQ(ReadProfileString(path, "Card", "Total", "", 2), "5|");
    EXPECT_EQ(ReadProfileString(path, "Card", "Name", "", 100), "游戏 ");
    EXPECT_EQ(ReadProfileString(path, "None", "Total", "dflt", 100), "dflt");
    EXPECT_EQ(ReadProfileInt(TempFile("vorn_ini_missing.ini"), "Card", "Made", 3), 3);
}

TEST(IniFile, WritingKeepsTheOtherLines)
{
    std::string path = TempFile("vorn_ini_write.ini");
    ASSERT_TRUE(WriteProfileString(path, "Card", "Total", "1|2|"));
    ASSERT_TRUE(WriteProfileString(path, "GAMESET", "Sound", "1"));
    ASSERT_TRUE(WriteProfileString(path, "card", "Made", "0"));
    // A key that differs in case is the same key: its line is replaced in place and takes the new
    // spelling.
    ASSERT_TRUE(WriteProfileString(path, "Card", "TOTAL", "3|"));
    EXPECT_EQ(ReadAll(path), "[Card]\r\nTOTAL=3|\r\nMade=0\r\n[GAMESET]\r\nSound=1\r\n");

    CIniFile file;
    ASSERT_TRUE(file.Load(path));
    EXPECT_TRUE(file.HasKey("gameset", "sound"));
    // This changes the object alone; the value reaches the file with Save.
    file.SetInt("GAMESET", "Volume", -3);
    ASSERT_TRUE(file.Save(path));
    EXPECT_EQ(ReadProfileInt(path, "GAMESET", "Volume", 0), -3);
}

} // namespace
