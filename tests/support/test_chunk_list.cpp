/*
 * Checks the chunk list format, in which a message is cut into pieces and a 4-byte length word
 * stands before each piece. SplitChunks writes such a list and JoinChunks reads it back; both
 * return the number of chunks, with 0 for empty or refused input, and the tests expect the source
 * buffer to be drained. The refusal cases also read the captured log, since the return value alone
 * does not tell one reason from another.
 */
#include <gtest/gtest.h>

#include "log_capture.h"
#include "support/chunk_list.h"
#include "wire_test_util.h"

TEST(ChunkList, SplitSizesAtTheMaximum)
{
    struct Case
    {
        std::size_t length;
        int chunks;
        std::int32_t lastChunk;
    };
    // The last chunk carries the remainder: 12345 is 3 * 4000 + 345, so four chunks. An exact
    // multiple such as 8000 gets no empty chunk at its end.
    const Case cases[] = {{1, 1, 1}, {3999, 1, 3999}, {4000, 1, 4000}, {4001, 2, 1}, {8000, 2, 4000}, {12345, 4, 345}};
    for (const Case& c : cases)
    {
        const auto data = Pattern(c.length);
        CByteBuffer in, out;
        Fill(in, data);
        ASSERT_EQ(SplitChunks(in, out, NET_MAX_CHUNK), c.chunks) << c.length;
        EXPECT_EQ(in.GetSize(), 0u);
        const auto list = Bytes(out);
        ASSERT_EQ(list.size(), c.length + 4 * c.chunks);
        // A full chunk takes 4 + 4000 bytes, so length words sit 4004 apart.
        for (int i = 0; i + 1 < c.chunks; ++i)
            EXPECT_EQ(WordAt(list, i * 4004u), 4000);
        EXPECT_EQ(WordAt(list, (c.chunks - 1) * 4004u), c.lastChunk);
    }
}

TEST(ChunkList, JoinGivesBackWhatWasSplit)
{
    // A maximum of 7 does not divide 65536: 9362 full chunks leave 2 bytes for one more.
    for (int maxChunk : {1, 7, 4000})
    {
        const auto data = Pattern(65536, maxChunk);
        CByteBuffer message, list, joined;
        Fill(message, data);
        const int chunks = SplitChunks(message, list, maxChunk);
        EXPECT_EQ(JoinChunks(list, joined, maxChunk), chunks);
        EXPECT_EQ(list.GetSize(), 0u);
        EXPECT_EQ(Bytes(joined), data) << maxChunk;
    }
}

TEST(ChunkList, EmptyInputsAndBadMaximum)
{
    CByteBuffer in, out;
    EXPECT_EQ(SplitChunks(in, out, 4000), 0);
    EXPECT_EQ(JoinChunks(in, out, 4000), 0);
    Fill(in, {1, 2, 3});
    EXPECT_EQ(SplitChunks(in, out, 0), 0);
    Fill(in, {1, 2, 3});
    EXPECT_EQ(SplitChunks(in, out, 4001), 0);
}

TEST(ChunkList, ShortLeftoverIsIgnored)
{
    std::vector<unsigned char> list;
    AppendWord(list, 2);
    list.push_back('h');
    list.push_back('i');
    // Four bytes remain after the first chunk, room for a length word but no data, so they are not
    // read as a length.
    list.insert(list.end(), {9, 9, 9, 9});
    CByteBuffer in, out;
    Fill(in, list);
    EXPECT_EQ(JoinChunks(in, out, 4000), 1);
    EXPECT_EQ(Bytes(out), (std::vector<unsigned char>{'h', 'i'}));
}

// Every refusal fails the whole join, leaves nothing in out and says why.
TEST(ChunkList, BadListsAreRefusedWithALogLine)
{
    struct Case
    {
        const char* name;
        std::vector<std::int32_t> lengths;   // chunk lengths written
        std::size_t bodyBytes;               // bytes actually present after the last length
        std::size_t maxMessage;
        const char* logLine;
    };
    // The last case fails on the sum: 4000 + 4000 + 100 is 8100, above 8000, though its third
    // chunk is complete.
    const Case cases[] = {
        {"chunk above the maximum", {4001}, 4001, NET_DEFAULT_MAX_MESSAGE, "packet length error! len = 4001"},
        {"negative length", {-5}, 10, NET_DEFAULT_MAX_MESSAGE, "packet decompose error! len = -5"},
        {"chunk past the end", {100}, 99, NET_DEFAULT_MAX_MESSAGE, "packet decompose error! len = 100"},
        {"second chunk past the end", {4000, 3000}, 10, NET_DEFAULT_MAX_MESSAGE, "packet decompose error! len = 3000"},
        {"message above its largest", {4000, 4000, 100}, 100, 8000, "packet decompose error! len = 100"},
    };
    for (const Case& c : cases)
    {
        CLogCapture log;
        std::vector<unsigned char> list;
        for (std::size_t i = 0; i < c.lengths.size(); ++i)
        {
            AppendWord(list, c.lengths[i]);
            // Earlier chunks get their full data, so the join reaches the last length before it
            // can fail.
            const std::size_t n = i + 1 < c.lengths.size() ? static_cast<std::size_t>(c.lengths[i]) : c.bodyBytes;
            list.insert(list.end(), n, 'x');
        }
        CByteBuffer in, out;
        Fill(in, list);
        EXPECT_EQ(JoinChunks(in, out, 4000, c.maxMessage), 0) << c.name;
        EXPECT_EQ(out.GetSize(), 0u) << c.name;
        EXPECT_EQ(in.GetSize(), 0u) << c.name;
        // Including the line end stops "len = 100" from matching a longer number such as 1001.
        EXPECT_NE(log.Text().find(std::string(c.logLine) + "\r\n"), std::string::npos) << c.name << ": " << log.Text();
    }
}
