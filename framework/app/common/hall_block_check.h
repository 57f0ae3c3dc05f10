#pragma once
// Which of the hall's WM_COPYDATA blocks the client takes: only from a window
// of the hall's process (the process that owns the launch record's window),
// and only with a size that fits the kind's record. Anything else is logged
// and dropped by the caller.
#include <cstddef>
#include <cstdint>

enum HallBlockVerdict
{
    HALL_BLOCK_OK,
    HALL_BLOCK_UNKNOWN_KIND,   // not a hall kind: the default procedure only
    HALL_BLOCK_WRONG_SENDER,
    HALL_BLOCK_BAD_SIZE,
};

// The smallest and largest enciphered size of a kind; false for other kinds.
bool HallBlockSizeRange(int kind, size_t* smallest, size_t* largest);

// senderProcess: the process owning the WM_COPYDATA wParam's window;
// hallProcess: the process owning the launch record's window; 0 for none.
HallBlockVerdict CheckHallBlock(int kind, size_t size, uint32_t senderProcess, uint32_t hallProcess);

// A short English reason for the log.
const char* HallBlockVerdictText(HallBlockVerdict verdict);
