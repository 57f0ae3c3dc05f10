// The check-in service's JSON replies as the check-in worker reads them:
// every member type- and range-checked, a refused reply filling nothing.
#include "fuzz/targets/fuzz_bytes.h"
#include "game/common/checkin_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::uint8_t choice = in.Byte();
    const std::string text = in.RestText();
    std::string error;
    CheckInQueryReply query;
    if (!ParseCheckInReply(text, &query, &error))
        FUZZ_CHECK(!error.empty());
    CheckInClaimReply claim;
    if (!ParseCheckInResult(text, &claim, &error))
        FUZZ_CHECK(!error.empty());
    CheckInResult result;
    ParseCheckInAnswer((choice & 1) ? CHECKIN_REQ_CLAIM : CHECKIN_REQ_QUERY, text, &result);
    return 0;
}
