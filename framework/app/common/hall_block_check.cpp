/*
 * Decides whether a WM_COPYDATA block from the hall may be taken, judging its kind, its sender's
 * process and its size without reading the contents. CheckHallBlock gets the size limits from
 * HallBlockSizeRange, and its verdict can be turned into log text.
 */
#include "framework/app/common/hall_block_check.h"

#include "framework/app/common/enter_data.h"
#include "framework/app/common/hall_cipher.h"
#include "framework/app/common/hall_messages.h"
#include "framework/app/common/hall_records.h"

namespace
{
// Free-form payloads (player details, custom data) are kept to a sane bound.
const size_t kLargestFreeForm = 64 * 1024;
// A full block: 8 seats, 64 watchers and the level names.
const size_t kLargestEnterData =
    size_t(ENTER_DATA_HEAD_SIZE) + size_t(PLAYER_ENTRY_SIZE) * (MAX_SEATS + MAX_WATCHERS) + LEVEL_NAME_BLOCK_SIZE;
}

// The lower bound is the plain record size and the upper one the enciphered size, so a 272-byte
// record would allow 272 to 288 bytes. For an unknown kind the outputs are not written.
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
        // The reply's fields fill its first 272 bytes; what follows is ignored.
        low = SIGN_REPLY_SIZE;
        high = kLargestFreeForm;
        break;
    case COPYDATA_PLAYER_INFO:
        low = 1;
        high = kLargestFreeForm;
        break;
    case COPYDATA_CUSTOM:
        // low stays 0, so an empty custom block passes the size check.
        high = kLargestFreeForm;
        break;
    default:
        return false;
    }
    *smallest = low;
    *largest = HallCipherSize(high);
    return true;
}

HallBlockVerdict CheckHallBlock(int kind, size_t size, uint32_t senderProcess, uint32_t hallProcess)
{
    size_t smallest = 0;
    size_t largest = 0;
    if (!HallBlockSizeRange(kind, &smallest, &largest))
        return HALL_BLOCK_UNKNOWN_KIND;
    // Without the zero test, a sender with no process would match a hall with no process.
    if (hallProcess == 0 || senderProcess != hallProcess)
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
        return "not from a window of the hall's process";
    case HALL_BLOCK_BAD_SIZE:
        return "size does not fit the kind's record";
    }
    // Reached only for a value outside the enumeration.
    return "?";
}
