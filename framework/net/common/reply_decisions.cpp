/*
 * Maps a reply's result code, and where needed its body, to what the caller should do or show. The
 * Decide functions answer with all flags false unless a reply came with a code they know.
 * SafeBoxTransferText chooses its text by code, reads numbers only after checking the body's
 * length, and leaves the remaining codes to the table behind ResultCodeText.
 */
#include "framework/net/common/reply_decisions.h"

#include <cstdio>

#include "framework/net/common/result_codes.h"
#include "framework/net/common/result_texts.h"
#include "support/le_int32.h"

namespace
{
std::int64_t GetInt64LE(const unsigned char* p)
{
    // Both halves go through uint32_t first: a low word of 0xFFFFFFFF would otherwise be
    // sign-extended and overwrite the high half when the two are joined.
    const std::uint64_t low = static_cast<std::uint32_t>(GetInt32LE(p));
    const std::uint64_t high = static_cast<std::uint32_t>(GetInt32LE(p + 4));
    return static_cast<std::int64_t>(low | (high << 32));
}

template <typename... Args>
std::string Format(const char* format, Args... args)
{
    // A longer text is cut to fit the buffer. The arguments go to a C format, so each must match
    // its specifier; that is why 64-bit values are cast to long long for %lld.
    char text[512];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}
}  // namespace

bool ReadFirstInt(const unsigned char* body, std::size_t length, std::int32_t& value)
{
    // On a short body value keeps what the caller put there, which DecideLeaveRandomSeat relies on
    // for its 0 seconds.
    if (!BodyHolds(body, length, 4))
        return false;
    value = GetInt32LE(body);
    return true;
}

EnterDecision DecideEnter(bool replied, std::int32_t resultCode, std::size_t length, bool watching)
{
    EnterDecision decision;
    if (!replied)
        return decision;
    if (resultCode == REQ_RESULT_ENTERED)
    {
        decision.ok = true;
        decision.armNoStartCountdown = true;
        decision.setJoinedRunningGame = true;
        // A non-empty body is the sign that a game is running. A watcher's table data is stored
        // too, but a watcher does not count as having joined. As setJoinedRunningGame is set
        // either way, the caller is also told about a false.
        decision.joinedRunningGame = length > 0 && !watching;
        decision.storeTableData = length > 0;
    }
    else if (resultCode == REQ_RESULT_ENTERED_WITH_SEATS)
    {
        decision.ok = true;
        // setJoinedRunningGame stays false here, so this reply says nothing about a running game.
        decision.applyTableEnter = true;
    }
    return decision;
}

bool DecidePlaying(bool replied, std::int32_t resultCode)
{
    return replied && resultCode == REQ_RESULT_GAME_IN_PROGRESS;
}

LeaveSeatDecision DecideLeaveRandomSeat(bool replied, std::int32_t resultCode, const unsigned char* body,
                                        std::size_t length)
{
    LeaveSeatDecision decision;
    if (!replied)
        return decision;
    if (resultCode == REQ_RESULT_KEEP_PLAYING)
    {
        decision.keepOpen = true;
        decision.text = "生命不息，战斗不止，请继续游戏。\r\n(如果有玩家长时间不活动，请您等待2分钟后再退出)";
    }
    else if (resultCode == REQ_RESULT_MUST_WAIT)
    {
        // Without its seconds the refusal still stands; it just cannot say how long.
        std::int32_t seconds = 0;
        ReadFirstInt(body, length, seconds);
        decision.keepOpen = true;
        decision.text = Format("系统已经为您分配了随机桌位，\r\n\r\n必须再等 %d 秒钟才能离开。", seconds);
    }
    return decision;
}

// Refusals that quote a number need 4, 8 or 16 bytes of body; with fewer they fall back to the
// general failure text. allowedAmount is written in the REQ_RESULT_GIFT_KEEP case only, so the
// caller must give it a starting value.
std::string SafeBoxTransferText(std::int32_t resultCode, const unsigned char* body, std::size_t length,
                                bool taking, const char* windowTitle, std::int32_t* allowedAmount)
{
    const char* title = windowTitle ? windowTitle : "";
    const std::string failed = SafeBoxReplyTextFor(-1);
    std::int32_t first = 0;
    switch (resultCode)
    {
    case REQ_RESULT_BAD_PARAMETER:
        return taking ? "保护密码计算结果错误。" : "无效的参数。";
    case REQ_RESULT_NOT_ENOUGH_SILVER:
        return taking ? "您的保险箱里的银子不够。" : "您的划帐数额超过现在拥有的金额。";
    case REQ_RESULT_SILVER_FORBIDDEN:
        return Format("系统禁止在【%s】里存放银子。", title);
    case REQ_RESULT_GIFT_ROUNDS:
        if (!ReadFirstInt(body, length, first))
            return failed;
        return Format("很抱歉，由于您在初次进入游戏房间时获赠了银两，\r\n请您至少玩 %d 局才能转出。", first);
    case REQ_RESULT_GIFT_MINUTES:
        if (!ReadFirstInt(body, length, first))
            return failed;
        return Format("很抱歉，由于您在初次进入游戏房间时获赠了银两，\r\n请您至少玩 %d 分钟才能转出。", first);
    case REQ_RESULT_BELOW_ROOM_MIN:
        if (!ReadFirstInt(body, length, first))
            return failed;
        return Format("低于房间最低银子限制【%d两】。", first);
    case REQ_RESULT_ABOVE_ROOM_MAX:
        if (!ReadFirstInt(body, length, first))
            return failed;
        return Format("高于房间最高银子限制【%d两】。", first);
    case REQ_RESULT_DAILY_LIMIT:
    {
        if (!BodyHolds(body, length, 8))
            return failed;
        // Widened to 64 bits so that the subtraction cannot overflow. With a limit of 1000 and 400
        // moved, 600 may still go in; from 1000 moved on, the second text is used.
        const std::int64_t moved = GetInt32LE(body);
        const std::int64_t limit = GetInt32LE(body + 4);
        if (limit - moved > 0)
            return Format("系统限定每日划入【%s】不能超过%lld两，\r\n今天您最多还可以划入%lld两。", title,
                          static_cast<long long>(limit), static_cast<long long>(limit - moved));
        return Format("系统限定每日划入【%s】不能超过%lld两，\r\n今天您已经超限，到明天才能划银。", title,
                      static_cast<long long>(limit));
    }
    case REQ_RESULT_GIFT_KEEP:
    {
        if (!BodyHolds(body, length, 8))
            return failed;
        const std::int64_t held = GetInt32LE(body);
        const std::int64_t keep = GetInt32LE(body + 4);
        // With 5000 held and 2000 to keep, the text and allowedAmount both say 3000. When taking,
        // only the text is made.
        if (!taking && allowedAmount)
            *allowedAmount = static_cast<std::int32_t>(held - keep);
        return Format("很抱歉，由于您在初次进入游戏房间时获赠了银两,系统只允许你转出%lld两。(至少保留%lld两)",
                      static_cast<long long>(held - keep), static_cast<long long>(keep));
    }
    case REQ_RESULT_MONTHLY_LIMIT:
    {
        if (!BodyHolds(body, length, 16))
            return failed;
        const std::int64_t moved = GetInt64LE(body);
        const std::int64_t limit = GetInt64LE(body + 8);
        std::int64_t left = 0;
        // These are full 64-bit values from the body, so the difference may not fit; signed
        // overflow would be undefined, and the builtin reports it instead.
        if (__builtin_sub_overflow(limit, moved, &left))
            return failed;
        if (left > 0)
            return Format("系统限定每月划入游戏总额不能超过%lld两，\r\n本月您最多还可以划入%lld两。",
                          static_cast<long long>(limit), static_cast<long long>(left));
        return Format("系统限定每月划入游戏不能超过%lld两，\r\n本月您已经超限，到下个月才能划银。",
                      static_cast<long long>(limit));
    }
    default:
    {
        // This looks in the whole table, not just the safe-box list, so REQ_RESULT_ALREADY_READY
        // gets its own text here.
        const char* text = ResultCodeText(resultCode);
        return text ? text : failed;
    }
    }
}
