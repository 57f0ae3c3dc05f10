// Chunk lists as the receiver joins them, and the sender's split read back.
#include <algorithm>

#include "fuzz/targets/fuzz_bytes.h"
#include "support/byte_buffer.h"
#include "support/chunk_list.h"
#include "support/net_limits.h"

// Joins the input's bytes as a received chunk list under limits also drawn from the input, then
// splits the same bytes and joins them again, which must give back the same chunk count and
// content.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const int maxChunk = 1 + (in.Byte() | in.Byte() << 8) % NET_MAX_CHUNK;
    const std::size_t maxMessage = 1 + static_cast<std::size_t>(in.Int() & 0xFFFFF);
    const std::vector<std::uint8_t> rest = in.Rest();

    CByteBuffer list;
    list.Append(rest.data(), rest.size());
    CByteBuffer joined;
    const int count = JoinChunks(list, joined, maxChunk, maxMessage);
    FUZZ_CHECK(count >= 0);
    FUZZ_CHECK(joined.GetSize() <= maxMessage);

    CByteBuffer plain;
    plain.Append(rest.data(), rest.size());
    CByteBuffer split;
    const int chunks = SplitChunks(plain, split, maxChunk);
    FUZZ_CHECK(rest.empty() ? chunks == 0 : chunks > 0);
    CByteBuffer back;
    // The drawn message limit is not passed here: a value such as 1 could refuse a list that the
    // split made correctly.
    FUZZ_CHECK(JoinChunks(split, back, maxChunk) == chunks);
    FUZZ_CHECK(back.GetSize() == rest.size());
    FUZZ_CHECK(rest.empty() || std::equal(rest.begin(), rest.end(), back.GetData()));
    return 0;
}
