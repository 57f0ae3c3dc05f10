// The replies of the framework's requests as the connection reads them:
// version check, enter, playing query, leaving a random seat, safe-box
// transfer and the first-word replies.
#include "framework/net/common/reply_decisions.h"
#include "framework/net/common/version_reply.h"
#include "fuzz/targets/fuzz_result_code.h"

// Runs one reply body through the framework's reply readers and decisions, with the replied flag,
// result code and body drawn independently, so that combinations such as no reply with a full body
// occur too. None of the steps depends on an earlier one's verdict.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const bool replied = in.Bool();
    const bool flag = in.Bool();
    const std::int32_t code = FuzzResultCode(in);
    const std::vector<std::uint8_t> reply = in.Rest();
    const unsigned char* body = reply.empty() ? nullptr : reply.data();
    const std::size_t length = reply.size();

    const VersionReply version = ReadVersionReply(body, length);
    const VersionVerdict verdict = JudgeVersion(replied, body, length, 4, 1);
    VersionVerdictText(verdict);
    unsigned char written[VERSION_REPLY_SIZE];
    // Whatever version was read, even from a body that is too short, must survive being written
    // and read again.
    WriteVersionReply(written, version);
    const VersionReply again = ReadVersionReply(written, sizeof written);
    FUZZ_CHECK(again.major == version.major && again.minor == version.minor);

    const EnterDecision enter = DecideEnter(replied, code, length, flag);
    // Storing table data and applying a table enter may both be asked for only when the enter
    // succeeded.
    FUZZ_CHECK(!(enter.storeTableData && enter.applyTableEnter) || enter.ok);
    DecidePlaying(replied, code);
    DecideLeaveRandomSeat(replied, code, body, length);
    std::int32_t allowed = 0;
    SafeBoxTransferText(code, body, length, flag, "game", &allowed);
    std::int32_t first = 0;
    if (ReadFirstInt(body, length, first))
        FUZZ_CHECK(length >= 4);
    return 0;
}
