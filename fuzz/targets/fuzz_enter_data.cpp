// The hall's enter data as the client stores it: room, table, player and
// watcher entries and the level names, every count and chair checked.
#include "framework/app/common/enter_data.h"
#include "framework/app/common/seat_tables.h"
#include "fuzz/targets/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const OwnSeat own{in.Int(), in.Byte() % 10 - 1, in.Byte() & 1};
    const std::vector<std::uint8_t> block = in.Rest();

    EnterTables tables;
    std::string error;
    const EnterResult result = StoreEnterData(block.data(), block.size(), own, &tables, &error);
    if (result == ENTER_BAD_BLOCK)
    {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(tables.levelNames.size() <= MAX_LEVEL_NAMES);
    for (int i = 0; i < MAX_SEATS; ++i)
        DisplayNameOf(tables.seats[i]);
    for (int i = 0; i < MAX_WATCHERS; ++i)
        DisplayNameOf(tables.watchers[i]);
    for (int level = -1; level <= MAX_LEVEL_NAMES; ++level)
        LevelNameIn(tables, level);
    if (block.size() >= LEVEL_NAME_BLOCK_SIZE)
        FUZZ_CHECK(SplitLevelNames(block.data()).size() <= MAX_LEVEL_NAMES);
    return 0;
}
