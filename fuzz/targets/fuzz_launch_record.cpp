// The hall's command line as the client reads it at start, and a record
// written for a new instance reads back as the same record.
#include <cstring>

#include "framework/app/common/launch_record.h"
#include "fuzz/targets/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::string line = in.RestText();
    LaunchRecord record;
    if (!ParseLaunchRecord(line.c_str(), 7000, &record))
        return 0;
    FUZZ_CHECK(std::memchr(record.serverHost, 0, sizeof record.serverHost) != nullptr);
    FUZZ_CHECK(std::memchr(record.title, 0, sizeof record.title) != nullptr);

    const std::string written = FormatLaunchRecord(record);
    LaunchRecord again;
    FUZZ_CHECK(ParseLaunchRecord(written.c_str(), 7000, &again));
    FUZZ_CHECK(FormatLaunchRecord(again) == written);
    return 0;
}
