/*
 * Decodes one int32 per chair, checking each entry's bounds so that a null or short record is
 * never read outside.
 */
#include "rules/settlement_records.h"

#include "support/le_int32.h"

void ReadChairArray(const uint8_t* record, int size, int offset, int32_t* values)
{
    for (int i = 0; i < MAX_CHAIRS; ++i)
    {
        const int at = offset + 4 * i;
        values[i] = record && at >= 0 && at + 4 <= size ? GetInt32LE(record + at) : 0;
    }
}
