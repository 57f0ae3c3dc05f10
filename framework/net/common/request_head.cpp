/*
 * Writes and reads the four leading words of a request at offsets 0, 4, 8 and 12; writer and
 * reader must keep the same order.
 */
#include "framework/net/common/request_head.h"

#include <cstring>

#include "support/le_int32.h"

void WriteRequestHead(unsigned char* out, const RequestHead& head)
{
    PutInt32LE(out + 0, head.userId);
    PutInt32LE(out + 4, head.roomId);
    PutInt32LE(out + 8, head.tableNo);
    PutInt32LE(out + 12, head.chairNo);
}

RequestHead ReadRequestHead(const unsigned char* in)
{
    RequestHead head;
    head.userId = GetInt32LE(in + 0);
    head.roomId = GetInt32LE(in + 4);
    head.tableNo = GetInt32LE(in + 8);
    head.chairNo = GetInt32LE(in + 12);
    return head;
}

void WriteHeadRecord(unsigned char* out, const RequestHead& head)
{
    // Clearing must come first, or it would wipe the head just written.
    std::memset(out, 0, HEAD_RECORD_SIZE);
    WriteRequestHead(out, head);
}
