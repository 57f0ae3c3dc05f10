/*
 * Converts between a list of hosts and the enciphered file image, one fixed-size record per host.
 * ParseHostListKey produces the key that both directions use, and each record goes through its own
 * cipher call. A failed call ends reading with the entries found so far, but makes writing return
 * nothing at all.
 */
#include "framework/views/common/host_list_file.h"

#include <cstring>

#include "framework/net/common/packet_key.h"
#include "support/aes_layer.h"

// ParseHostListKey hands its buffer to ParsePacketKey, so both key sizes must agree.
static_assert(HOST_LIST_KEY_BYTES == PACKET_KEY_BYTES, "both keys are written as 32 hexadecimal digits");
static_assert(HOST_RECORD_BYTES % 16 == 0, "records are whole cipher blocks");

namespace
{
// The cipher layer adds one block of zeros behind whole-block input.
constexpr int kOutputBytes = int(HOST_RECORD_BYTES) + 16;
}

bool ParseHostListKey(const std::string& text, unsigned char* out)
{
    return ParsePacketKey(text, out);
}

std::vector<std::string> ReadHostRecords(const unsigned char* key, const unsigned char* data, size_t size)
{
    std::vector<std::string> hosts;
    CAesLayer aes;
    // The size test comes first because size - 64 would wrap round for a shorter input. With 150
    // bytes, records start at 0 and 64, and the last 22 bytes are ignored.
    for (size_t at = 0; size >= HOST_RECORD_BYTES && at <= size - HOST_RECORD_BYTES; at += HOST_RECORD_BYTES)
    {
        unsigned char plain[kOutputBytes] = {};
        int length = 0;
        if (!aes.Transform(key, 128, data + at, int(HOST_RECORD_BYTES), plain, &length, CODEC_AES | CODEC_DECODE))
            break;
        // A record without a zero byte is taken as a full 64 characters, so the search never
        // leaves the record.
        const void* end = std::memchr(plain, 0, HOST_RECORD_BYTES);
        const size_t n = end ? size_t(static_cast<const unsigned char*>(end) - plain) : HOST_RECORD_BYTES;
        std::string host(reinterpret_cast<const char*>(plain), n);
        for (char& c : host)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        hosts.push_back(host);
    }
    return hosts;
}

std::vector<unsigned char> MakeHostRecords(const unsigned char* key, const std::vector<std::string>& hosts)
{
    std::vector<unsigned char> file;
    CAesLayer aes;
    for (const std::string& host : hosts)
    {
        unsigned char plain[HOST_RECORD_BYTES] = {};
        // Copying at most 63 bytes into the zeroed buffer leaves the terminator in place.
        std::memcpy(plain, host.data(), host.size() < HOST_RECORD_BYTES ? host.size() : HOST_RECORD_BYTES - 1);
        unsigned char record[kOutputBytes];
        int length = 0;
        if (!aes.Transform(key, 128, plain, int(HOST_RECORD_BYTES), record, &length, CODEC_AES | CODEC_ENCODE))
            return {};
        // Only the first 64 bytes belong to the file; the extra block would shift the later
        // records.
        file.insert(file.end(), record, record + HOST_RECORD_BYTES);
    }
    return file;
}
