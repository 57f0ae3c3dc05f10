/*
 * Words the notices of a table and decides which row a level and score notice updates, without
 * touching any window. The chat lines carry colour tags and end in a line break, with names passed
 * through ChatPlainText, while GameAbortedText returns untagged text. An empty string from the
 * status lines means there is nothing to show.
 */
#include "game/common/game_notify_decisions.h"

#include <cstdarg>
#include <cstdio>

#include "framework/views/common/chat_plain_text.h"

namespace
{
const int kRed = 255;
const int kQuitColour = 2906200;
const int kChairs = 4;

// The attribute lets the compiler check the arguments against the format, which is parameter 1,
// with the values starting at parameter 2.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string FormatText(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    // vsnprintf never writes past the buffer and always terminates it; a longer text is cut to 511
    // bytes.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

bool IsChair(int chair)
{
    return chair >= 0 && chair < kChairs;
}
}  // namespace

std::string OnlineStatusLine(std::int32_t status, const std::string& chairName)
{
    if (status != 2)
        return std::string();
    return FormatText("<c=%d>[系统]<>%s<c=%d>上线了!\r\n", kRed, ChatPlainText(chairName).c_str(), kRed);
}

std::string TimedOutLine(std::int32_t flag, const std::string& chairName)
{
    if (flag == 0)
        return std::string();
    return FormatText("<c=%d>[系统]<>%s<c=%d>断线了!\r\n", kRed, ChatPlainText(chairName).c_str(), kRed);
}

std::string QuitRequestLine(const std::string& requesterName)
{
    return FormatText(" <c=%d>%s请求退出 \r\n", kQuitColour, ChatPlainText(requesterName).c_str());
}

std::string QuitReplyLine(const std::string& answererName, bool agree, const std::string& requesterName)
{
    return FormatText(" <c=%d>%s%s%s的退出请求 \r\n", kQuitColour, ChatPlainText(answererName).c_str(),
                      agree ? "答应" : "拒绝", ChatPlainText(requesterName).c_str());
}

std::string GameAbortedText(const GameAbortedNotice& notice, const std::string& leaverDisplayName)
{
    if (notice.forced)
    {
        // Changes are losses; shown as amounts taken. In 64 bits: -INT_MIN fits.
        const long long silver = -static_cast<long long>(notice.silverChange);
        // A change of -20 is shown as 20 points taken.
        const long long score = -static_cast<long long>(notice.scoreChange);
        return FormatText("%s 已经强行退出，游戏结束。(扣除%lld两,%lld分)", leaverDisplayName.c_str(), silver, score);
    }
    return FormatText("%s 已经离开，游戏结束。", leaverDisplayName.c_str());
}

LevelScoreTarget DecideLevelScoreTarget(const LevelScoreNotice& notice, bool tableNumbersHidden, bool watching,
                                        int ownChair, std::int32_t ownUserId)
{
    LevelScoreTarget target;
    // The notice names the row when numbers are visible or the user is only watching. A player at
    // a table with hidden numbers falls through to the second part.
    if (!tableNumbersHidden || watching)
    {
        if (!IsChair(notice.chair))
            return target;
        target.apply = true;
        target.chair = notice.chair;
        target.rowUserId = notice.userId;
        return target;
    }
    // The notice's chair and user are ignored from here on. For a player on chair 2, a notice
    // about chair 0 still targets chair 2 with the player's own id, and ownRowOnly marks that case
    // for the caller.
    if (!IsChair(ownChair))
        return target;
    target.apply = true;
    target.chair = ownChair;
    target.rowUserId = ownUserId;
    target.ownRowOnly = true;
    return target;
}
