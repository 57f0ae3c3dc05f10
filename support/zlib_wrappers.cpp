/*
 * Compresses and inflates memory blocks by pumping them through zlib in fixed-size pieces. The
 * array functions wrap input and result in streams and run one of the two zlib loops; the pointer
 * functions call them and copy the array into a block for the caller. A loop that fails has its
 * array emptied, and an empty array becomes the answer 0.
 */
#include "support/zlib_wrappers.h"

#include <climits>
#include <cstring>
#include <zlib.h>

#include "support/zlib_streams.h"

static const std::size_t DEFLATE_INPUT_BLOCK = 32768;
static const std::size_t DEFLATE_OUTPUT_PIECE = 4096;
static const std::size_t INFLATE_INPUT_BLOCK = 4096;
static const std::size_t INFLATE_OUTPUT_PIECE = 32768;
// The version the wrappers were written against; zlib accepts any release of
// the same major version.
static const char ZLIB_INIT_VERSION[] = "1.2.1";

// A short write counts as a failure. Zero bytes succeed without a call, since a zlib round may
// produce no output.
static bool WriteAll(CSequentialStream& out, const unsigned char* data, std::size_t n)
{
    std::size_t done = 0;
    return n == 0 || (out.Write(data, n, &done) && done == n);
}

bool ZlibDeflateStream(CSequentialStream& out, CSequentialStream& in)
{
    // The zeroed allocator fields make zlib use its own default memory functions.
    z_stream stream = {};
    if (deflateInit_(&stream, Z_DEFAULT_COMPRESSION, ZLIB_INIT_VERSION, static_cast<int>(sizeof(stream))) != Z_OK)
        return false;
    std::vector<unsigned char> block(DEFLATE_INPUT_BLOCK);
    unsigned char piece[DEFLATE_OUTPUT_PIECE];
    bool ok = true;
    std::size_t got = 0;
    while (ok && in.Read(block.data(), block.size(), &got) && got > 0)
    {
        stream.next_in = block.data();
        stream.avail_in = static_cast<uInt>(got);
        do
        {
            stream.next_out = piece;
            stream.avail_out = sizeof(piece);
            // The sync flush brings out everything read so far on a byte boundary, so the receiver
            // can inflate it all although no final block follows.
            const int rc = deflate(&stream, Z_SYNC_FLUSH);
            // Reached when the previous round filled the piece exactly and left nothing pending:
            // the extra call then has no work, which is a normal end and not an error.
            if (rc == Z_BUF_ERROR)
                break;   // nothing left to flush
            if (rc != Z_OK)
            {
                ok = false;
                break;
            }
            // A completely filled piece may mean that more output waits, so the loop goes round
            // again. A 32768-byte block that does not compress needs at least nine rounds of 4096.
            ok = WriteAll(out, piece, sizeof(piece) - stream.avail_out);
        } while (ok && stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return ok;
}

bool ZlibInflateStream(CSequentialStream& out, CSequentialStream& in)
{
    z_stream stream = {};
    if (inflateInit_(&stream, ZLIB_INIT_VERSION, static_cast<int>(sizeof(stream))) != Z_OK)
        return false;
    unsigned char block[INFLATE_INPUT_BLOCK];
    std::vector<unsigned char> piece(INFLATE_OUTPUT_PIECE);
    bool ok = true;
    bool ended = false;
    std::size_t got = 0;
    while (ok && in.Read(block, sizeof(block), &got) && got > 0)
    {
        // Catches surplus bytes that arrive in a later block; those in the same block as the end
        // show up as avail_in below.
        if (ended)
        {
            ok = false;   // bytes after the end of the stream
            break;
        }
        stream.next_in = block;
        stream.avail_in = static_cast<uInt>(got);
        do
        {
            stream.next_out = piece.data();
            stream.avail_out = static_cast<uInt>(piece.size());
            const int rc = inflate(&stream, Z_SYNC_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
            {
                ok = false;
                break;
            }
            // Written before the end is looked at, because the call that reports Z_STREAM_END can
            // also deliver the last bytes.
            ok = WriteAll(out, piece.data(), piece.size() - stream.avail_out);
            if (rc == Z_STREAM_END)
            {
                ended = true;
                ok = ok && stream.avail_in == 0;
                break;
            }
            if (rc == Z_BUF_ERROR)
                break;   // needs more input
        } while (ok && (stream.avail_out == 0 || stream.avail_in > 0));
    }
    inflateEnd(&stream);
    // A missing end is no failure: what ZlibDeflateStream makes has none, so running out of input
    // is the usual way to finish.
    return ok;
}

static int CopyOut(const std::vector<unsigned char>& array, unsigned char** output, int* outputLength)
{
    // The length is handed out as an int, so a larger array is refused before anything is
    // allocated, and both outputs stay untouched.
    if (array.size() > static_cast<std::size_t>(INT_MAX))
        return 0;
    *output = new unsigned char[array.size()];
    std::memcpy(*output, array.data(), array.size());
    *outputLength = static_cast<int>(array.size());
    return 1;
}

int ZlibCompressToArray(std::vector<unsigned char>& array, const unsigned char* data, int length)
{
    array.clear();
    if (!data || length <= 0)
        return 0;
    CMemReadStream in(data, static_cast<std::size_t>(length));
    CByteArrayWriteStream out(array);
    if (!ZlibDeflateStream(out, in))
        array.clear();
    return array.empty() ? 0 : 1;
}

int ZlibUncompressToArray(std::vector<unsigned char>& array, const unsigned char* data, int length,
                          std::size_t maxOutput)
{
    array.clear();
    if (!data || length <= 0)
        return 0;
    CMemReadStream in(data, static_cast<std::size_t>(length));
    CByteArrayWriteStream out(array, maxOutput);
    // The limit acts through the write stream: the piece that would pass maxOutput is refused, the
    // loop stops, and the bytes inflated before it are dropped too.
    if (!ZlibInflateStream(out, in))
        array.clear();
    // A valid stream that inflates to nothing gives 0 as well, just like a failure.
    return array.empty() ? 0 : 1;
}

int ZlibCompress(const unsigned char* data, int length, unsigned char** output, int* outputLength)
{
    std::vector<unsigned char> array;
    return ZlibCompressToArray(array, data, length) ? CopyOut(array, output, outputLength) : 0;
}

int ZlibUncompress(const unsigned char* data, int length, unsigned char** output, int* outputLength,
                   std::size_t maxOutput)
{
    std::vector<unsigned char> array;
    return ZlibUncompressToArray(array, data, length, maxOutput) ? CopyOut(array, output, outputLength) : 0;
}
