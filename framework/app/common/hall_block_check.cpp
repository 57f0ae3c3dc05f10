#include "framework/app/common/hall_block_check.h"

#include "framework/app/common/enter_data.h"
#include "framework/app/common/hall_cipher.h"
#include "framework/app/common/hall_messages.h"
#include "framework/app/common/hall_records.h"

namespace
{
// Free-form payloads (player details, custom data) are kept to a sane bound.
const size_t kLargestFreeForm = 64 * 1024;
const size_t kLargestEnterData =
    size_t(ENTER_DATA_HEAD_SIZE) + size_t(PLAYER_ENTRY_SIZE) * (MAX_SEATS + MAX_WATCHERS) + LEVEL_NAME_BLOCK_SIZE;
}

bool HallBlockSizeRange(int kind, size_t* smallest, size_t* largest)
{
    size_t low = 0;
    size_t high = 0;
    switch (kind)
    {
    case COPYDATA_ENTER_DATA:
        low = ENTER_DATA_HEAD_SIZE;
        high = kLargestEnterData;
        break;
    case COPYDATA_WATCHER_JOINED:
        low = high = PLAYER_ENTRY_SIZE;
        break;
    case COPYDATA_PLAYER_QUIT:
        low = high = PLAYER_QUIT_NOTICE_SIZE;
        break;
    case COPYDATA_SIGN_REPLY:
        low = high = SIGN_REPLY_SIZE;
        break;
    case COPYDATA_PLAYER_INFO:
        low = 1;
        high = kLargestFreeForm;
        break;
    case COPYDATA_CUSTOM:
        high = kLargestFreeForm;
        break;
    default:
        return false;
    }
    *smallest = low;
    *largest = HallCipherSize(high);
    return true;
}

HallBlockVerdict CheckHallBlock(int kind, size_t size, uintptr_t sender, uintptr_t hallWindow)
{
    size_t smallest = 0;
    size_t largest = 0;
    if (!HallBlockSizeRange(kind, &smallest, &largest))
        return HALL_BLOCK_UNKNOWN_KIND;
    // Window handles carry 32 significant bits, whatever the process's pointer size.
    const uint32_t from = static_cast<uint32_t>(sender);
    const uint32_t hall = static_cast<uint32_t>(hallWindow);
    if (hall == 0 || from != hall)
        return HALL_BLOCK_WRONG_SENDER;
    if (size < smallest || size > largest)
        return HALL_BLOCK_BAD_SIZE;
    return HALL_BLOCK_OK;
}

const char* HallBlockVerdictText(HallBlockVerdict verdict)
{
    switch (verdict)
    {
    case HALL_BLOCK_OK:
        return "accepted";
    case HALL_BLOCK_UNKNOWN_KIND:
        return "not a hall kind";
    case HALL_BLOCK_WRONG_SENDER:
        return "not from the hall window of the launch record";
    case HALL_BLOCK_BAD_SIZE:
        return "size does not fit the kind's record";
    }
    return "?";
}
