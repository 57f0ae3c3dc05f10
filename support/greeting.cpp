/*
 * Builds and measures the length-prefixed greeting without touching a socket.
 */
#include "support/greeting.h"

#include "support/byte_buffer.h"
#include "support/le_int32.h"

void AppendGreeting(CByteBuffer& out, const void* data, int length)
{
    unsigned char word[4];
    PutInt32LE(word, length);
    out.Append(word, 4);
    if (length > 0)
        out.Append(data, static_cast<std::size_t>(length));
}

long ParseGreeting(const unsigned char* data, std::size_t available, int maxLength)
{
    if (available < 4)
        return 0;
    const std::int32_t length = GetInt32LE(data);
    if (length < 0 || length > maxLength)
        return -1;
    // Added as size_t, so a large length cannot overflow; length 21 needs 25 bytes, and 24
    // available still answers 0.
    const std::size_t size = static_cast<std::size_t>(length) + 4;
    return available < size ? 0 : static_cast<long>(size);
}
