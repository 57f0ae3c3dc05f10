/*
 * Turns notification data into box texts and seat-table changes without touching a window. The
 * text functions share Format. The table functions look up or index an entry first and change it
 * only when the user or chair is valid, so their callers can tell from the result whether there is
 * anything to show.
 */
#include "framework/net/common/notify_decisions.h"

#include <cstdio>

#include "framework/app/common/seat_tables.h"

namespace
{
// The result is cut to 255 bytes, so a long name can cost the end of the sentence. The arguments
// must match the format's placeholders in type and order.
template <class... Args>
std::string Format(const char* format, Args... args)
{
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}
}

std::string LimitBoxText(NotifyLimit limit, const char* name, std::int32_t rounds)
{
    switch (limit)
    {
    case LIMIT_SILVER_EXHAUSTED:
        return Format("%s的银子不够了，这一桌游戏结束。", name);
    case LIMIT_SCORE_TOO_LOW:
        return Format("%s的积分不够了，这一桌游戏结束。", name);
    case LIMIT_SCORE_TOO_HIGH:
        return Format("%s的积分超出限制，这一桌游戏结束。", name);
    case LIMIT_PLAYER_ROUNDS:
        return Format("%s的总局数超出限制(%d局)，这一桌游戏结束。", name, static_cast<int>(rounds));
    }
    // Reached only by a value outside the enumeration.
    return std::string();
}

std::string TableRoundsLimitText(std::int32_t rounds)
{
    return Format("这一桌的局数超出限制(%d局)，游戏结束。", static_cast<int>(rounds));
}

std::string SeatLeftWatchEndText(const char* name)
{
    return Format("%s 已经离开，旁观结束。", name);
}

std::string OpenHoursText(const OpenHours& hours)
{
    std::string text = "已超出限定时间，不能继续游戏。";
    if (hours.count <= 0)
        return text;
    text += "下列时间段开放：\r\n\r\n";
    // The second bound keeps the index inside the arrays whatever count says.
    for (int i = 0; i < hours.count && i < MAX_OPEN_PERIODS; ++i)
    {
        // Times are hour * 100 + minute: 830 is shown as 8 and 30, 1405 as 14 and 05.
        const int start = hours.starts[i];
        const int end = hours.ends[i];
        text += Format("%d点%02d分 ~ %d点%02d分\r\n", start / 100, start % 100, end / 100, end % 100);
    }
    return text;
}

MatchResultText SplitMatchResult(const std::string& text)
{
    MatchResultText result;
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos)
    {
        result.link = text;
        return result;
    }
    // Only the first bar separates: "a|b|c" gives message "a" and link "b|c".
    result.message = text.substr(0, bar);
    result.link = text.substr(bar + 1);
    return result;
}

bool IsSilverChangeShown(const EnterTables& tables, const SilverChange& change)
{
    // The chair must pass this test before it is used as an index below.
    if (change.kind == 0 || change.chair < 0 || change.chair >= MAX_SEATS)
        return false;
    return tables.seats[change.chair].GetUserId() != 0;
}

PlayerEntry* FindLeavingPlayer(EnterTables* tables, const PlayerLeftNotice& notice)
{
    PlayerEntry* entry = FindPlayerEntry(*tables, notice.userId);
    // A user who is now at another table or chair does not count as leaving.
    if (entry == nullptr || entry->GetTableNo() != notice.tableNo || entry->GetChair() != notice.chair)
        return nullptr;
    return entry;
}

int ApplyPlayerUpdates(EnterTables* tables, const unsigned char* body, std::size_t size, std::string* error)
{
    // The count is checked against the body's size before any entry changes, which is why an error
    // leaves the tables as they were.
    const int count = CountPlayerUpdates(body, size, error);
    if (count < 0)
        return -1;
    int updated = 0;
    for (int i = 0; i < count; ++i)
    {
        const PlayerUpdate update = ReadPlayerUpdate(body, i);
        PlayerEntry* entry = FindPlayerEntry(*tables, update.userId);
        // Unknown users are skipped and not counted: three updates with one unknown user return 2.
        if (entry == nullptr)
            continue;
        entry->SetSilver(update.silver);
        entry->SetScore(update.score);
        entry->SetLevelIndex(update.levelIndex);
        entry->SetLevelName(update.levelName.c_str());
        ++updated;
    }
    return updated;
}

PlayerEntry* SeatPlayer(EnterTables* tables, const PlayerInfoRecord& record)
{
    const std::int32_t chair = record.GetChair();
    if (chair < 0 || chair >= MAX_SEATS)
        return nullptr;
    PlayerEntry* seat = &tables->seats[chair];
    // Clears what the previous occupant left before the new fields go in.
    seat->Clear();
    FillPlayerEntryFields(seat, record, LevelNameIn(*tables, record.GetLevelIndex()));
    return seat;
}
