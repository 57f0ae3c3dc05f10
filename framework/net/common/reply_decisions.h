#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What the client does with the replies of the framework's requests. "replied"
// is the request envelope's answer; a reply body is checked against the size
// it must have before anything is read from it.

// Reads the first int of a body; false when the body is shorter than that.
bool ReadFirstInt(const unsigned char* body, std::size_t length, std::int32_t& value);

// Whether a body is long enough for a block of the given size.
inline bool BodyHolds(const unsigned char* body, std::size_t length, std::size_t need)
{
    return body != nullptr && length >= need;
}

struct EnterDecision
{
    bool ok = false;
    bool armNoStartCountdown = false;
    bool setJoinedRunningGame = false;
    bool joinedRunningGame = false;
    bool storeTableData = false;    // the body is the running game's table record
    bool applyTableEnter = false;   // the body is the table-enter record
};

EnterDecision DecideEnter(bool replied, std::int32_t resultCode, std::size_t length, bool watching);

// 1 (ask the user) only when the server answered that the own game runs: a
// query that got no answer must not keep a silent server's player at the table.
bool DecidePlaying(bool replied, std::int32_t resultCode);

struct LeaveSeatDecision
{
    bool keepOpen = false;   // show the text and keep the window open
    std::string text;
};

LeaveSeatDecision DecideLeaveRandomSeat(bool replied, std::int32_t resultCode, const unsigned char* body,
                                        std::size_t length);

// The text of a refused safe-box transfer. taking: out of the safe box;
// windowTitle fills the texts that name the game. On REQ_RESULT_GIFT_KEEP
// when saving, allowedAmount gets what may be moved.
std::string SafeBoxTransferText(std::int32_t resultCode, const unsigned char* body, std::size_t length,
                                bool taking, const char* windowTitle, std::int32_t* allowedAmount);
