#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

const std::size_t SAFE_BOX_QUERY_RECORD_SIZE = 76;
const std::size_t SAFE_BOX_TRANSFER_RECORD_SIZE = 112;
// Reply blocks of opening and querying the safe box, copied as they come.
const std::size_t SAFE_BOX_OPEN_BLOCK_SIZE = 32;
const std::size_t SAFE_BOX_QUERY_BLOCK_SIZE = 24;

const std::int32_t SAFE_BOX_INTO = 1;
const std::int32_t SAFE_BOX_OUT_OF = 2;

// Fills SAFE_BOX_QUERY_RECORD_SIZE bytes.
void WriteSafeBoxQueryRecord(unsigned char* out, std::int32_t userId, std::int32_t gameId, const char* machineId);

struct SafeBoxTransferRecord
{
    std::int32_t userId = 0;
    std::int32_t gameId = 0;
    std::int32_t roomId = 0;
    std::int32_t tableNo = 0;
    std::int32_t chairNo = 0;
    std::int32_t amount = 0;
    std::int32_t passwordAnswer = 0;   // taking only
    std::string machineId;
    std::int32_t silverInGame = 0;
    std::int32_t direction = 0;        // SAFE_BOX_INTO or SAFE_BOX_OUT_OF
};

// Fills SAFE_BOX_TRANSFER_RECORD_SIZE bytes.
void WriteSafeBoxTransferRecord(unsigned char* out, const SafeBoxTransferRecord& record);
