#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/net/common/request_head.h"

// Taking the low-income allowance; the extended form carries the machine id.
const std::size_t LOW_INCOME_RECORD_SIZE = 104;
const std::size_t LOW_INCOME_RECORD_EX_SIZE = 136;
// The server's configuration block, copied as it comes.
const std::size_t LOW_INCOME_CONFIG_BLOCK_SIZE = 124;

// Fills LOW_INCOME_RECORD_SIZE bytes, or LOW_INCOME_RECORD_EX_SIZE when a
// machine id is given.
void WriteLowIncomeRecord(unsigned char* out, const RequestHead& head, const char* ownName, std::int32_t value,
                          std::int32_t kind, const char* machineId);
