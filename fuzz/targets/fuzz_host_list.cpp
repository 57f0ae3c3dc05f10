// The web panes' allowed-host file as they read it (64-byte enciphered
// records), and a file made from hosts reads back as those hosts.
#include "framework/views/common/host_filter.h"
#include "framework/views/common/host_list_file.h"
#include "fuzz/targets/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::vector<std::uint8_t> bytes = in.Rest();
    const std::vector<std::string> hosts = ReadHostRecords(FuzzKey(), bytes.data(), bytes.size());
    FUZZ_CHECK(hosts.size() == bytes.size() / HOST_RECORD_BYTES);
    // A record without its terminator gives at most the record's bytes.
    bool terminated = true;
    for (const std::string& host : hosts)
    {
        FUZZ_CHECK(host.size() <= HOST_RECORD_BYTES && host.find('\0') == std::string::npos);
        terminated = terminated && host.size() < HOST_RECORD_BYTES;
    }
    const std::vector<unsigned char> file = MakeHostRecords(FuzzKey(), hosts);
    if (terminated)
        FUZZ_CHECK(ReadHostRecords(FuzzKey(), file.data(), file.size()) == hosts);
    return 0;
}
