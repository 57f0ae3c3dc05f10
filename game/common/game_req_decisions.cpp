/*
 * Builds the throw and automatic-turn records the client sends, and turns each reply into a
 * decision struct without acting on it. Replies are judged in a fixed order: whether there was an
 * answer, then the result code, then the body. Decisions start out as failures, so an unanswered
 * request returns the untouched defaults.
 */
#include "game/common/game_req_decisions.h"

#include "framework/net/common/result_codes.h"
#include "rules/card_game_rules.h"

ThrowRequest MakeOwnThrow(const RequestHead& own, const char* machineId, const int* selection)
{
    ThrowRequest request;
    request.action = MakeActionRecord(own, own.userId, own.chairNo, machineId);
    int list[HAND_LIST_SIZE];
    int n = 0;
    // This loop must finish before the packing loop below, because it also fills list with
    // NO_CARD. A selection starting 5, -1, 9 and otherwise empty gives cards {5, 9} and a list of
    // 5, 9, -1 and so on. A null selection gives no cards and a list of NO_CARD throughout.
    for (int i = 0; i < HAND_LIST_SIZE; ++i)
    {
        list[i] = NO_CARD;
        if (selection && selection[i] != NO_CARD)
            request.cards.push_back(selection[i]);
    }
    for (const std::int32_t card : request.cards)
        list[n++] = card;
    CCardGameRules rules;
    CardUnit unit;
    request.type = rules.AnalyseCards(HAND_LIST_SIZE, list, &unit);
    return request;
}

ActionRecord MakeAutoAction(const RequestHead& own, const char* machineId, std::int32_t chairUserId,
                            std::int32_t chair)
{
    ActionRecord record = MakeActionRecord(own, chairUserId, chair, machineId);
    record.onBehalf = 1;
    return record;
}

namespace
{

TurnDecision DecideTurn(const char* what, bool replied, std::int32_t code, const unsigned char* body,
                        std::size_t length)
{
    TurnDecision decision;
    // No reply leaves problem empty; a reply with another result code puts that code in it.
    if (!replied)
        return decision;
    if (code != REQ_RESULT_OK)
    {
        decision.problem = std::string(what) + " answered with result " + std::to_string(code);
        return decision;
    }
    decision.ok = ReadTurnReply(body, length, &decision.turn, &decision.problem);
    if (!decision.ok)
        decision.turn = TurnReply();
    return decision;
}

}  // namespace

TurnDecision DecideThrowReply(bool replied, std::int32_t code, const unsigned char* body, std::size_t length)
{
    // Handled ahead of DecideTurn, which would reduce the refusal to a result number. ok stays
    // false even when cards are handed back.
    if (replied && code == REQ_RESULT_THROW_REFUSED)
    {
        TurnDecision decision;
        decision.problem = "throw refused";
        if (body && length > 0)
            decision.refusedWithCards = ReadThrowRefusal(body, length, &decision.refusedCards, &decision.problem);
        // A readable refusal with a count of 0 names nothing to throw, so it ends as a plain
        // refusal.
        if (decision.refusedWithCards && decision.refusedCards.empty())
            decision.refusedWithCards = false;
        return decision;
    }
    return DecideTurn("throw", replied, code, body, length);
}

TurnDecision DecidePassReply(bool replied, std::int32_t code, const unsigned char* body, std::size_t length)
{
    return DecideTurn("pass", replied, code, body, length);
}

CardGameEnterDecision DecideCardGameEnter(bool replied, std::int32_t code, const unsigned char* body,
                                          std::size_t length, bool watching)
{
    CardGameEnterDecision decision;
    if (!replied)
        return decision;
    // Set for any reply, even one whose code the switch does not handle.
    decision.showMemberIcons = true;
    switch (code)
    {
    case REQ_RESULT_ENTERED:
        decision.ok = true;
        decision.armNoStartCountdown = true;
        decision.setJoinedRunningGame = true;
        // A watcher still gets the table data stored below, but is not marked as having joined.
        decision.joinedRunningGame = body && length > 0 && !watching;
        decision.storeTableData = body && length > 0;
        break;
    case REQ_RESULT_ENTERED_WITH_SEATS:
        decision.ok = true;
        decision.applyTableEnter = true;
        break;
    case REQ_RESULT_ENTERED_WAITING:
        decision.ok = true;
        decision.armNoStartCountdown = true;
        // joinedRunningGame keeps its false here, so the decision is to set that mark to false
        // rather than leave it alone.
        decision.setJoinedRunningGame = true;
        decision.readyChairs = ReadyChairsOfStartInfo(body, length);
        break;
    default:
        break;
    }
    return decision;
}
