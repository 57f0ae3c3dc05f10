/*
 * Writes a phrase file with awkward lines, reads it back, and reads again once the file is gone.
 */
#include "framework/views/common/chat_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "tests/common/temp_file.h"

TEST(ChatPhrasesTest, LinesTrimmedWithoutLineEndsAndBlankLinesKept)
{
    const std::string path = FreshTestTempPath("phrases.txt");
    {
        std::ofstream out(path, std::ios::binary);
        out << "  你好 \r\n\r\n   \nbye\n" << std::string(1500, 'x') << "\nlast";
    }
    const std::vector<std::string> phrases = ReadPhraseFile(path);
    // Only the first 1023 of the 1500 bytes are kept; the rest does not become another phrase.
    const std::vector<std::string> expected = {"你好", "", "", "bye", std::string(1023, 'x'), "last"};
    EXPECT_EQ(expected, phrases);
    std::remove(path.c_str());
    EXPECT_TRUE(ReadPhraseFile(path).empty());
}
