/*
 * Cuts a message into length-prefixed chunks, joins such a list again, and counts its entries.
 * Splitting and joining both consume their input even when they fail, and they need two different
 * buffers because the output is cleared before the input is read. Counting leaves its list
 * unchanged.
 */
#include "support/chunk_list.h"

#include "support/byte_buffer.h"
#include "support/le_int32.h"
#include "support/log.h"

int SplitChunks(CByteBuffer& in, CByteBuffer& out, int maxChunk)
{
    out.Clear();
    if (maxChunk < 1 || maxChunk > NET_MAX_CHUNK)
    {
        in.Clear();
        return 0;
    }
    const std::size_t total = in.GetSize();
    const std::size_t chunkSize = static_cast<std::size_t>(maxChunk);
    // Rounds up: 2500 bytes in chunks of 1000 make 3 chunks, which take 2500 + 4 * 3 = 2512 bytes
    // with their lengths.
    const std::size_t count = (total + chunkSize - 1) / chunkSize;
    out.Reserve(total + 4 * count);
    for (std::size_t offset = 0; offset < total; offset += chunkSize)
    {
        const std::size_t n = total - offset < chunkSize ? total - offset : chunkSize;
        unsigned char length[4];
        PutInt32LE(length, static_cast<std::int32_t>(n));
        out.Append(length, 4);
        out.Append(in.GetData(offset), n);
    }
    in.Clear();
    return static_cast<int>(count);
}

int JoinChunks(CByteBuffer& in, CByteBuffer& out, int maxChunk, std::size_t maxMessage)
{
    out.Clear();
    const std::size_t total = in.GetSize();
    out.Reserve(total);
    std::size_t offset = 0;
    int count = 0;
    bool failed = false;
    // offset never passes total, so the unsigned subtraction can't wrap.
    while (total - offset > 4)
    {
        const std::int32_t length = GetInt32LE(in.GetData(offset));
        offset += 4;
        if (length > maxChunk)
        {
            LogWrite("packet length error! len = %ld", static_cast<long>(length));
            failed = true;
            break;
        }
        // A negative length is set to 0 so that it doesn't turn into a huge unsigned value; the
        // next test still rejects it.
        const std::size_t n = length < 0 ? 0 : static_cast<std::size_t>(length);
        // The size is checked before the append, so the output never exceeds maxMessage.
        if (length < 0 || n > total - offset || out.GetSize() + n > maxMessage)
        {
            LogWrite("packet decompose error! len = %ld", static_cast<long>(length));
            failed = true;
            break;
        }
        out.Append(in.GetData(offset), n);
        offset += n;
        ++count;
    }
    in.Clear();
    if (failed)
    {
        // Drops the chunks joined before the bad one, so a caller never sees part of a message.
        out.Clear();
        return 0;
    }
    return count;
}

int CountChunks(const CByteBuffer& list)
{
    const std::size_t total = list.GetSize();
    int count = 0;
    for (std::size_t at = 0; total - at > 4; ++count)
    {
        const std::int32_t n = GetInt32LE(list.GetData(at));
        // The loop condition guarantees more than 4 bytes here, so the subtraction stays positive.
        // A length of 0 is refused, whereas JoinChunks accepts and counts it.
        if (n <= 0 || static_cast<std::size_t>(n) > total - at - 4)
            return -1;
        at += 4 + static_cast<std::size_t>(n);
    }
    return count;
}
