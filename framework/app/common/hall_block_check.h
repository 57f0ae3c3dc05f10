#pragma once
// Which of the hall's WM_COPYDATA blocks the client takes: only from the hall
// window that the launch record names, and only with a size that fits the
// kind's record. Anything else is logged and dropped by the caller.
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

// sender: the WM_COPYDATA wParam; hallWindow: the launch record's window.
HallBlockVerdict CheckHallBlock(int kind, size_t size, uintptr_t sender, uintptr_t hallWindow);

// A short English reason for the log.
const char* HallBlockVerdictText(HallBlockVerdict verdict);
