#include "framework/views/common/chat_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "tests/common/temp_file.h"

TEST(ChatPhrasesTest, LinesTrimmedWithoutLineEndsOrEmptyLines)
{
    const std::string path = FreshTestTempPath("phrases.txt");
    {
        std::ofstream out(path, std::ios::binary);
        out << "  你好 \r\n\r\n   \nbye\n" << std::string(1500, 'x') << "\nlast";
    }
    const std::vector<std::string> phrases = ReadPhraseFile(path);
    ASSERT_EQ(4u, phrases.size());
    EXPECT_EQ("你好", phrases[0]);
    EXPECT_EQ("bye", phrases[1]);
    EXPECT_EQ(std::string(1023, 'x'), phrases[2]);
    EXPECT_EQ("last", phrases[3]);
    std::remove(path.c_str());
    EXPECT_TRUE(ReadPhraseFile(path).empty());
}
