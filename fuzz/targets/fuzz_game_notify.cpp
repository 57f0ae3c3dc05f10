// The game's notification readers and the state updates behind them, as the
// game's notification handler calls them, over a sequence of notifications
// into one game state. Records with a writer read back equal.
#include "fuzz/targets/fuzz_bytes_notify.h"
#include "fuzz/targets/fuzz_round_trip.h"
#include "game/common/game_notify_decisions.h"
#include "game/common/game_notify_records.h"
#include "game/common/game_notify_state.h"
#include "game/common/game_req_records.h"
#include "game/common/game_state.h"
#include "game/common/score_board.h"

namespace
{

// Applies a sequence of notifications from one input to a single game state, so each starts from
// what the earlier ones left. The choice byte's remainder by 18 picks the case: 21 gives case 3,
// and 17 falls to the default, the aborted game. Some cases update the state, others only read a
// record and make its text. Where a record has a writer, the same body also goes through a round
// trip that does not touch the state.
void Notify(CCardGameState& state, std::uint8_t choice, const std::vector<unsigned char>& b)
{
    const unsigned char* body = b.empty() ? nullptr : b.data();
    const std::size_t size = b.size();
    // The state updates take the length as an int, the record readers as a size_t.
    const int length = static_cast<int>(size);
    std::string error;
    switch (choice % 18)
    {
    case 0:
    {
        RequestHead head;
        ReadReadyNotice(body, size, &head, &error);
        break;
    }
    case 1:
        ApplyGameStart(&state, body, length, &error);
        break;
    case 2:
        // Once the check has accepted a result, applying it must succeed whatever state the
        // earlier notifications left, so the check has to cover every reason for refusal.
        if (CheckGameResult(body, length, &error))
        {
            IsGameOverResult(body, length);
            FUZZ_CHECK(ApplyGameResult(&state, body, length, &error));
        }
        break;
    case 3:
        // The update may refuse the body; the round trip below runs either way.
        ApplyPointsTaken(&state, body, length, &error);
        CheckRecordRoundTrip<PointsTakenNotice>(b, POINTS_NOTICE_SIZE, ReadPointsTaken, WritePointsTaken);
        break;
    case 4:
    {
        std::string url;
        if (ReadAdvertUrl(body, size, &url, &error))
        {
            // Strictly less than the field, which leaves room for the terminator that the writer
            // needs to read back the same text.
            FUZZ_CHECK(url.size() < ADVERT_URL_FIELD);
            // WriteAdvertUrl is given no size, so the buffer must hold a whole notice before the
            // call.
            std::vector<unsigned char> out(ADVERT_URL_NOTICE_SIZE);
            WriteAdvertUrl(out.data(), url.c_str());
            std::string again;
            FUZZ_CHECK(ReadAdvertUrl(out.data(), out.size(), &again, &error) && again == url);
        }
        break;
    }
    case 5:
    {
        std::int32_t watcher = 0;
        ReadWatchRequestNotice(body, size, &watcher, &error);
        break;
    }
    case 6:
        CheckRecordRoundTrip<WatchPermissionRecord>(b, WATCH_PERMISSION_SIZE, ReadWatchPermission,
                                                    WriteWatchPermission);
        break;
    case 7:
        // The list form takes no record size, unlike the fixed-size records, because the length
        // varies with the number of cards.
        CheckListRoundTrip<CardsThrownNotice>(b, ReadCardsThrown, WriteCardsThrown);
        break;
    case 8:
        CheckListRoundTrip<CardsRevealedNotice>(b, ReadCardsRevealed, WriteCardsRevealed);
        break;
    case 9:
        CheckListRoundTrip<HandShownNotice>(b, ReadHandShown, WriteHandShown);
        break;
    case 10:
        CheckRecordRoundTrip<PassedNotice>(b, PASSED_NOTICE_SIZE, ReadPassed, WritePassed);
        break;
    case 11:
    {
        OnlineStatusRecord record;
        // Both readers try the same body, and each line is made only from a record that its own
        // reader accepted.
        if (ReadOnlineStatus(body, size, &record, &error))
            OnlineStatusLine(record.status, "name");
        TimeoutReportRecord report;
        if (ReadTimeoutReport(body, size, &report, &error))
            TimedOutLine(report.flag, "name");
        break;
    }
    case 12:
    {
        QuitRequestRecord request;
        if (ReadQuitRequest(body, size, &request, &error))
        {
            // The reason must be shorter than its field before a line is made from it.
            FUZZ_CHECK(request.reason.size() < QUIT_REASON_SIZE);
            QuitRequestLine(request.reason);
        }
        QuitReplyRecord reply;
        // Any nonzero answer counts as agreement, not just 1.
        if (ReadQuitReply(body, size, &reply, &error))
            QuitReplyLine("answerer", reply.agree != 0, "requester");
        break;
    }
    case 13:
        CheckRecordRoundTrip<TableLayoutNotice>(b, TABLE_LAYOUT_SIZE, ReadTableLayout, WriteTableLayout);
        break;
    case 14:
        CheckRecordRoundTrip<MemberBonusNotice>(b, MEMBER_BONUS_SIZE, ReadMemberBonus, WriteMemberBonus);
        break;
    case 15:
    {
        MemberSwitchesNotice notice;
        // The three switches enter the state only from an accepted notice, so a refused body
        // leaves the earlier ones standing.
        if (ReadMemberSwitches(body, size, &notice, &error))
            ApplyMemberSwitches(&state, notice.doubleScore, notice.waiveLoss, notice.checkIn);
        CheckRecordRoundTrip<MemberSwitchesNotice>(b, MEMBER_SWITCHES_NOTICE_SIZE, ReadMemberSwitches,
                                                   WriteMemberSwitches);
        break;
    }
    case 16:
    {
        LevelScoreNotice notice;
        if (ReadLevelScore(body, size, &notice, &error))
            FUZZ_CHECK(notice.levelName.size() < LEVEL_NAME_FIELD);
        CheckRecordRoundTrip<LevelScoreNotice>(b, LEVEL_SCORE_SIZE, ReadLevelScore, WriteLevelScore);
        break;
    }
    default:
    {
        GameAbortedNotice notice;
        if (ReadGameAborted(body, size, &notice, &error))
            GameAbortedText(notice, "name");
        CheckRecordRoundTrip<GameAbortedNotice>(b, GAME_ABORTED_SIZE, ReadGameAborted, WriteGameAborted);
        break;
    }
    }
}

} // namespace

// Takes notifications until the input yields no more. The state is created once per input, outside
// the loop, so nothing carries over to the next input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    CCardGameState state;
    FuzzNotification n;
    while (NextNotification(in, &n))
        Notify(state, n.choice, n.body);
    return 0;
}
