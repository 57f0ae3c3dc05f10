// The replies of the game's requests as the game's connection reads them
// (throw, pass, enter, table data), and the request records as the server
// reads them, each read back equal after writing.
#include "fuzz/targets/fuzz_result_code.h"
#include "fuzz/targets/fuzz_round_trip.h"
#include "game/common/game_req_decisions.h"
#include "game/common/game_req_records.h"
#include "game/common/game_req_table_store.h"
#include "game/common/game_state.h"

// Reads one body either as the server's reply to a game request or as a request record, with the
// case picked by the choice byte's remainder by 12. The reply cases check that a decision does not
// contradict itself and names only chairs 0 to 3; the record cases check that what is read can be
// written and read back. Game states are created inside their case, so a table record is stored
// into a fresh one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzBytes in(data, size);
    const std::uint8_t choice = in.Byte();
    const bool replied = in.Bool();
    const std::int32_t code = FuzzResultCode(in);
    const std::vector<std::uint8_t> b = in.Rest();
    const unsigned char* body = b.empty() ? nullptr : b.data();
    const std::size_t length = b.size();
    std::string error;

    switch (choice % 12)
    {
    case 0:
    {
        const TurnDecision decision = DecideThrowReply(replied, code, body, length);
        // A throw cannot be both accepted and refused with cards; the same reply is then judged as
        // a pass.
        FUZZ_CHECK(!(decision.ok && decision.refusedWithCards));
        DecidePassReply(replied, code, body, length);
        break;
    }
    case 1:
    {
        // The flag comes from the same byte that picked the case: 1 and 13 reach here with it
        // clear, 25 with it set.
        const CardGameEnterDecision decision = DecideCardGameEnter(replied, code, body, length, (choice & 0x10) != 0);
        for (int chair : decision.readyChairs)
            FUZZ_CHECK(chair >= 0 && chair < 4);
        CCardGameState state;
        // The decision alone says whether the body is stored; the store still checks it and may
        // refuse.
        if (decision.storeTableData)
            StoreTableRecord(&state, body, static_cast<int>(length), &error);
        break;
    }
    case 2:
    {
        CCardGameState state;
        StoreTableRecord(&state, body, static_cast<int>(length), &error);
        // The chairs are read from the body itself, whether or not the store above accepted it, so
        // the range must hold for refused bytes too.
        for (int chair : ReadyChairsOfStartInfo(body, length))
            FUZZ_CHECK(chair >= 0 && chair < 4);
        break;
    }
    case 3:
        CheckRecordRoundTrip<TurnReply>(b, TURN_REPLY_SIZE, ReadTurnReply, WriteTurnReply);
        break;
    case 4:
        CheckListRoundTrip<std::vector<std::int32_t>>(b, ReadThrowRefusal, WriteThrowRefusal);
        break;
    case 5:
        CheckListRoundTrip<ThrowRequest>(b, ReadThrowRequest, WriteThrowRequest);
        break;
    case 6:
        // The same bytes are tried as the request and as the answer, each against its own size.
        CheckRecordRoundTrip<QuitRequestRecord>(b, QUIT_REQUEST_SIZE, ReadQuitRequest, WriteQuitRequest);
        CheckRecordRoundTrip<QuitReplyRecord>(b, QUIT_REPLY_SIZE, ReadQuitReply, WriteQuitReply);
        break;
    case 7:
        CheckRecordRoundTrip<TimeoutReportRecord>(b, TIMEOUT_REPORT_SIZE, ReadTimeoutReport, WriteTimeoutReport);
        break;
    case 8:
        CheckRecordRoundTrip<OnlineStatusRecord>(b, ONLINE_STATUS_SIZE, ReadOnlineStatus, WriteOnlineStatus);
        break;
    case 9:
        CheckRecordRoundTrip<MemberNoticeRecord>(b, MEMBER_NOTICE_SIZE, ReadMemberNotice, WriteMemberNotice);
        break;
    case 10:
        CheckRecordRoundTrip<CheckInSilverRecord>(b, CHECK_IN_SILVER_SIZE, ReadCheckInSilver, WriteCheckInSilver);
        break;
    default:
    {
        RequestHead head;
        // An accepted head must name a chair from 0 to 3, so code behind the reader can use it as
        // an index.
        if (ReadSeatHead(body, length, &head, &error))
            FUZZ_CHECK(head.chairNo >= 0 && head.chairNo < 4);
        break;
    }
    }
    return 0;
}
