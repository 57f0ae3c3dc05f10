#include <gtest/gtest.h>

#include <cstring>

// Literals reach the program as GB2312 bytes, whatever the build.
TEST(Charset, LiteralsAreGb2312)
{
    const char* text = "积分";
    ASSERT_EQ(std::strlen(text), 4u);
    const unsigned char expected[] = {0xBB, 0xFD, 0xB7, 0xD6};
    EXPECT_EQ(std::memcmp(text, expected, 4), 0);
}
