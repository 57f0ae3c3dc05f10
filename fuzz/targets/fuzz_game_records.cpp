// The game's three travelling records (table, start, result) as the state
// reads them from the server: any bytes are read or refused, and what the
// writer makes of an accepted record reads back to the same bytes.
#include <cstring>

#include "fuzz/targets/fuzz_bytes.h"
#include "rules/game_result_info.h"
#include "rules/game_start_info.h"
#include "records/game_table_info.h"

namespace
{

template <typename Info, typename Read, typename Write>
void RoundTrip(const std::vector<unsigned char>& bytes, int recordSize, Read read, Write write)
{
    Info info;
    std::string error;
    if (!read(bytes.empty() ? nullptr : bytes.data(), static_cast<int>(bytes.size()), &info, &error))
        return;
    std::vector<std::uint8_t> first(static_cast<std::size_t>(recordSize));
    FUZZ_CHECK(write(info, first.data(), recordSize));
    Info again;
    FUZZ_CHECK(read(first.data(), recordSize, &again, &error));
    std::vector<std::uint8_t> second(static_cast<std::size_t>(recordSize));
    FUZZ_CHECK(write(again, second.data(), recordSize));
    FUZZ_CHECK(first == second);
    // A short buffer is refused, never overrun.
    std::vector<std::uint8_t> shorter(static_cast<std::size_t>(recordSize - 1));
    FUZZ_CHECK(!write(info, shorter.data(), recordSize - 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::uint8_t choice = in.Byte();
    const std::vector<std::uint8_t> bytes = in.Rest();
    switch (choice % 3)
    {
    case 0:
        RoundTrip<GameTableInfo>(bytes, GAME_TABLE_INFO_SIZE, ReadGameTableInfo, WriteGameTableInfo);
        break;
    case 1:
        RoundTrip<GameStartInfo>(bytes, GAME_START_INFO_SIZE, ReadGameStartInfo, WriteGameStartInfo);
        break;
    default:
        RoundTrip<GameResultInfo>(bytes, GAME_RESULT_INFO_SIZE, ReadGameResultInfo, WriteGameResultInfo);
        break;
    }
    return 0;
}
