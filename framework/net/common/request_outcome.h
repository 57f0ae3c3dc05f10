#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the channel made of one request.
struct ChannelResult
{
    bool connected = false;      // the channel was connected when the request started
    bool sent = false;           // the channel's answer
    bool timedOut = false;
    bool replyWanted = false;
    std::int32_t replyCode = 0;  // the reply's id word
    const unsigned char* body = nullptr;
    std::size_t length = 0;
};

enum OutcomeText
{
    OUTCOME_TEXT_KEEP,    // the caller's text stays
    OUTCOME_TEXT_SET,     // the outcome's text replaces it
    OUTCOME_TEXT_REPLY,   // the reply text for the code (which may keep it)
};

// How a request ends for its caller.
struct RequestOutcome
{
    bool ok = false;
    bool setCode = false;        // false: the caller's result code stays
    std::int32_t code = 0;
    OutcomeText textAction = OUTCOME_TEXT_KEEP;
    std::string text;
    bool keepBody = false;       // the reply body goes to the caller
    bool countLatency = false;   // an awaited reply that came
};

RequestOutcome DecideRequestOutcome(const ChannelResult& result);
