#pragma once

#include <cstddef>
#include <limits>
#include <vector>

class CSequentialStream;

// Memory-to-memory zlib with sync flushes. The compressed form is a zlib
// stream that is never finished: it ends in a sync-flush marker, without a
// final block or trailer. Inflating also takes a finished stream from a peer.

// Both answer false when zlib reports an error or a write is refused, so a
// partial result is never taken for a whole one.
bool ZlibDeflateStream(CSequentialStream& out, CSequentialStream& in);
bool ZlibInflateStream(CSequentialStream& out, CSequentialStream& in);

// 1 with a new[] block of the result (the caller frees it), 0 on failure or
// when nothing came out. Inflating stops with 0 beyond maxOutput bytes.
int ZlibCompress(const unsigned char* data, int length, unsigned char** output, int* outputLength);
int ZlibUncompress(const unsigned char* data, int length, unsigned char** output, int* outputLength,
                   std::size_t maxOutput);

// 1 when the array holds a whole result afterwards.
int ZlibCompressToArray(std::vector<unsigned char>& array, const unsigned char* data, int length);
int ZlibUncompressToArray(std::vector<unsigned char>& array, const unsigned char* data, int length,
                          std::size_t maxOutput);
