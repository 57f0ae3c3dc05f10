// The framework's notification readers with the table updates and pane
// readers behind them, as the notification handler and its panes call them,
// over a sequence of notifications into one set of tables.
#include "framework/app/common/seat_tables.h"
#include "framework/net/common/notify_decisions.h"
#include "framework/net/common/notify_records.h"
#include "framework/views/common/chat_notice_records.h"
#include "framework/views/common/chat_notice_texts.h"
#include "framework/views/common/player_list_updates.h"
#include "fuzz/targets/fuzz_bytes_notify.h"

namespace
{

// Feeds a sequence of notifications from one input into a single set of tables, so a later
// notification meets the entries that earlier ones seated, changed or cleared. The entry point
// draws the viewer's own place first, then hands each notification to Notify, which picks a reader
// by number. Updates and texts mostly run only after their reader has accepted the body; a refusal
// is a normal outcome and leaves the loop running.
struct Table
{
    EnterTables tables;
    // Passed by pointer to the table move and assignment updates, so it can change between
    // notifications, while the viewer keeps the user id copied in at the start.
    OwnPlace own;
    PlayerListViewer viewer;
};

// Maps the choice byte to a case by its remainder: 45 gives case 5, and a remainder of 19 falls to
// the default, the table enter record.
void Notify(Table& t, std::uint8_t choice, const std::vector<unsigned char>& b)
{
    // An empty body reaches the readers as null with size zero, so they must look at the size
    // before they read.
    const unsigned char* body = b.empty() ? nullptr : b.data();
    const std::size_t size = b.size();
    std::string error;
    switch (choice % 20)
    {
    case 0:
    {
        // A negative result means the body was refused, and a refusal has to come with an error
        // text.
        if (ApplyPlayerUpdates(&t.tables, body, size, &error) < 0)
            FUZZ_CHECK(!error.empty());
        std::vector<int32_t> users;
        PlayersUpdatedUsers(body, size, t.viewer, t.own.chairNo, &users, &error);
        // ReadPlayerUpdate is given no size, so the index must stay below the count that was
        // worked out from the size. A count of zero or less skips the loop.
        const int count = CountPlayerUpdates(body, size, &error);
        for (int i = 0; i < count; ++i)
            ReadPlayerUpdate(body, i);
        break;
    }
    case 1:
    {
        std::int32_t value = 0;
        if (ReadNotifyFirstInt(body, size, &value, &error))
            FindPlayerEntry(t.tables, value);
        break;
    }
    case 2:
    {
        std::int32_t called = 0;
        ReadCalledUserId(body, size, &called, &error);
        CallNotice call;
        if (ReadCallNotice(body, size, &call, &error))
            ChatCalledText("caller", "called");
        break;
    }
    case 3:
    {
        PlayerLeftNotice notice;
        // No matching player gives null, which is allowed; a match is cleared in the shared
        // tables, so later notifications find the entry empty.
        if (ReadPlayerLeft(body, size, &notice, &error))
            if (PlayerEntry* entry = FindLeavingPlayer(&t.tables, notice))
                entry->Clear();
        break;
    }
    case 4:
    {
        PlayerInfoRecord record;
        if (ReadPlayerSatDown(body, size, &record, &error))
        {
            PlayerEntry* seat = SeatPlayer(&t.tables, record);
            // Any record the reader accepts must find a seat, as the entry is dereferenced right
            // after.
            FUZZ_CHECK(seat != nullptr);
            DisplayNameOf(*seat);
        }
        break;
    }
    case 5:
    {
        PlayerRoundsLimit limit;
        if (ReadPlayerRoundsLimit(body, size, &limit, &error))
            LimitBoxText(LIMIT_PLAYER_ROUNDS, "name", limit.limit);
        std::int32_t rounds = 0;
        if (ReadTableRoundsLimit(body, size, &rounds, &error))
            TableRoundsLimitText(rounds);
        break;
    }
    case 6:
    {
        OpenHours hours;
        if (ReadOpenHours(body, size, &hours, &error))
        {
            FUZZ_CHECK(hours.count >= 0 && hours.count <= MAX_OPEN_PERIODS);
            OpenHoursText(hours);
        }
        break;
    }
    case 7:
    {
        std::string text;
        // The same body is read as two kinds of text at different offsets; only the second, if
        // accepted, is split.
        ReadNotifyText(body, size, SERVER_NOTICE_TEXT_OFFSET, &text, &error);
        if (ReadNotifyText(body, size, MATCH_RESULT_TEXT_OFFSET, &text, &error))
            SplitMatchResult(text);
        break;
    }
    case 8:
    {
        SilverChange change;
        // The change is looked at only once its reader has filled it, and the balance and notice
        // are read only for a change that is shown.
        if (ReadSilverChange(body, size, &change, &error) && IsSilverChangeShown(t.tables, change))
        {
            SilverBalance balance;
            ReadSilverBalance(body, size, &balance, &error);
            SilverNotice notice;
            if (ReadSilverNotice(body, size, &notice, &error))
                ChatSilverLines(notice, "name");
        }
        break;
    }
    case 9:
    {
        UserValueChange change;
        if (ReadUserValueChange(body, size, &change, &error))
        {
            // One accepted value goes into both the clothing and the member update.
            UpdateUserClothing(&t.tables, change.userId, change.chair, change.value);
            UpdateUserMember(&t.tables, change.userId, change.chair, change.value);
        }
        break;
    }
    case 10:
        ApplyTableMove(&t.tables, &t.own, body, size, &error);
        break;
    case 11:
        UpdateSeatNames(&t.tables, body, size);
        break;
    case 12:
    {
        std::size_t start = 0;
        if (LocateAssignedStart(body, size, &start, &error))
        {
            // A start equal to the size is valid and leaves no bytes after it. The assignment then
            // gets the whole body, not the part from the start.
            FUZZ_CHECK(start <= size);
            ApplyTableAssignment(&t.tables, &t.own, body, size, &error);
        }
        break;
    }
    case 13:
    {
        ChatNotice chat;
        if (ReadChatNotice(body, size, &chat, &error))
            ChatMessageText("name", chat.text);
        break;
    }
    case 14:
    {
        SystemChatNotice chat;
        if (ReadSystemChatNotice(body, size, &chat, &error))
            ChatSystemText(chat, "name");
        break;
    }
    case 15:
    {
        AmuletNotice amulet;
        // The first callback looks the user up in the current tables, so the lines can depend on
        // who was seated earlier; the second gives every user the same name.
        if (ReadAmuletNotice(body, size, &amulet, &error))
            ChatAmuletLines(
                amulet, [&t](std::int32_t user) { return FindPlayerEntry(t.tables, user) != nullptr; },
                [](std::int32_t) { return std::string("name"); });
        break;
    }
    case 16:
    {
        LotteryState state;
        if (ReadLotteryState(body, size, &state, &error))
            ChatLotteryStateText(t.own.userId, state);
        if (ReadLotteryStateChanged(body, size, &state, &error))
            ChatLotteryStateChangedText(t.own.userId, state);
        break;
    }
    case 17:
    {
        LotteryDraw draw;
        if (ReadLotteryDraw(body, size, &draw, &error))
            ChatLotteryDrawText(draw);
        LotteryBroadcast broadcast;
        if (ReadLotteryBroadcast(body, size, &broadcast, &error))
            ChatLotteryBroadcastText(broadcast);
        break;
    }
    case 18:
    {
        std::vector<SeatScore> scores;
        if (ReadSeatScores(body, size, t.viewer, t.own.chairNo, &scores, &error))
            for (const SeatScore& score : scores)
                ApplySeatScore(&t.tables, score);
        break;
    }
    default:
    {
        EnterReplyTail tail;
        // Zero or more means accepted, and only then is the tail's size meaningful.
        if (ApplyTableEnterRecord(&t.tables, t.own.userId, body, size, &tail, &error) >= 0)
            FUZZ_CHECK(tail.size <= size);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    Table t;
    t.own.userId = in.Int();
    t.own.tableNo = in.Byte();
    // Gives -1 to 8: byte 0 becomes -1, byte 9 becomes 8 and byte 255 becomes 4.
    t.own.chairNo = in.Byte() % 10 - 1;
    t.viewer.ownUserId = t.own.userId;
    t.viewer.hiddenTablePlayer = in.Bool();
    FuzzNotification n;
    while (NextNotification(in, &n))
        Notify(t, n.choice, n.body);
    return 0;
}
