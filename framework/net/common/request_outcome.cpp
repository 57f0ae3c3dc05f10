/*
 * Turns what the channel reported about one request into the result its caller sees. The checks
 * run in order, connection, sending, then reply, and the first failure decides the outcome.
 */
#include "framework/net/common/request_outcome.h"

#include "framework/net/common/result_codes.h"
#include "framework/net/common/result_texts.h"

namespace
{
// The server's own text: up to its first zero or the end of the body.
std::string ServerText(const unsigned char* body, std::size_t length)
{
    std::size_t n = 0;
    while (body && n < length && body[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(body), n);
}
}  // namespace

RequestOutcome DecideRequestOutcome(const ChannelResult& result)
{
    RequestOutcome outcome;
    outcome.textAction = OUTCOME_TEXT_SET;
    if (!result.connected)
    {
        outcome.setCode = true;
        outcome.code = REQ_RESULT_NOT_CONNECTED;
        outcome.text = TEXT_NOT_CONNECTED;
        return outcome;
    }
    if (!result.sent)
    {
        if (result.timedOut)
        {
            outcome.setCode = true;
            outcome.code = REQ_RESULT_TIMEOUT;
            outcome.text = TEXT_REQUEST_TIMEOUT;
        }
        else
        {
            // setCode stays false, so the caller keeps its old result code and gets only the text.
            outcome.text = TEXT_SEND_FAILED;
        }
        return outcome;
    }

    // A one-way request fills nothing in: code 0, no body.
    outcome.countLatency = result.replyWanted;
    outcome.setCode = true;
    outcome.code = result.replyWanted ? result.replyCode : 0;
    // The server's own text counts as a failure: ok stays false and the body is used up here
    // rather than passed on.
    if (result.replyWanted && result.replyCode == REQ_RESULT_SERVER_TEXT)
    {
        outcome.text = ServerText(result.body, result.length);
        return outcome;
    }
    // ok means that the exchange worked, not that the server agreed: any other refusal code also
    // ends here, and the caller must look at code.
    outcome.ok = true;
    outcome.keepBody = result.replyWanted && result.length > 0;
    outcome.textAction = OUTCOME_TEXT_REPLY;
    return outcome;
}
