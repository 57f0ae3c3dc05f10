/*
 * Converts the table's state to and from a record of fixed size, with each field at its GTI_
 * offset. Writing fills a zeroed buffer. Reading goes through the same layout: the state held is
 * written out, the received bytes are laid over it, and the mix is decoded and checked before it
 * replaces the caller's state. Writer and reader must therefore agree on every field, or a short
 * record would lose the value held.
 */
#include "records/game_table_info.h"

#include <algorithm>
#include <cstring>

// Card lists need NO_CARD in every empty slot, because 0 is a valid card id.
GameTableInfo::GameTableInfo()
{
    ClearCardList(lastThrowCards, HAND_LIST_SIZE);
    ClearCardList(hand, HAND_LIST_SIZE);
    ClearCardList(partnerHand, HAND_LIST_SIZE);
}

bool WriteGameTableInfo(const GameTableInfo& info, uint8_t* out, int size)
{
    // A larger buffer is accepted, but only the first GAME_TABLE_INFO_SIZE bytes are written.
    if (!out || size < GAME_TABLE_INFO_SIZE)
        return false;
    CRecordWriter w(out, GAME_TABLE_INFO_SIZE);
    // Zeroing first gives any byte that no field covers a fixed value.
    w.Zero(0, GAME_TABLE_INFO_SIZE);
    w.Put32(GTI_GAMES_STARTED, info.gamesStarted);
    w.Put32(GTI_BASE_DEPOSIT, info.baseDeposit);
    w.Put32(GTI_BASE_SCORE, info.baseScore);
    w.Put32(GTI_CURRENT_CHAIR, info.currentChair);
    w.Put32(GTI_STATUS, info.status);
    w.Put32(GTI_FIRST_DEAL_CHAIR, info.firstDealChair);
    w.Put32(GTI_FIRST_PLAYER, info.firstPlayer);
    w.Put32(GTI_BANKER, info.banker);
    w.Put32(GTI_TURN_SECONDS, info.turnSeconds);
    w.Put32(GTI_TIMING_A, info.timingA);
    w.Put32(GTI_TIMING_B, info.timingB);
    w.Put32(GTI_NO_FORCE_QUIT, info.noForceQuit);
    w.Put32(GTI_THROW_COUNTER, info.throwCounter);
    w.PutInts(GTI_QUIT_REQUESTS, info.quitRequests, GAME_CHAIRS);
    w.PutInts(GTI_LAST_SCORE_DELTAS, info.lastScoreDeltas, GAME_CHAIRS);
    w.PutInts(GTI_SCORE_TOTALS, info.scoreTotals, GAME_CHAIRS);
    w.Put32(GTI_LAST_THROWER, info.lastThrower);
    w.Put32(GTI_LAST_THROW_VALUE, info.lastThrowValue);
    w.PutInts(GTI_LAST_THROW_CARDS, info.lastThrowCards, HAND_LIST_SIZE);
    w.Put32(GTI_POINTS_IN_PLAY, info.pointsInPlay);
    w.PutInts(GTI_CARDS_HELD, info.cardsHeld, GAME_CHAIRS);
    w.PutInts(GTI_HAND, info.hand, HAND_LIST_SIZE);
    // Four seats of 16 bytes each take 64 bytes from here.
    PutSeatRecords(w, GTI_SEATS, info.seats);
    w.PutInts(GTI_TEAM_POINTS, info.teamPoints, GAME_CHAIRS);
    w.PutInts(GTI_PARTNER_HAND, info.partnerHand, HAND_LIST_SIZE);
    w.Put32(GTI_DOUBLE_SCORE_ON, info.doubleScoreOn);
    w.Put32(GTI_WAIVE_LOSS_ON, info.waiveLossOn);
    w.Put32(GTI_CHECK_IN_ON, info.checkInOn);
    w.PutInts(GTI_FINISH_ORDER, info.finishOrder, GAME_CHAIRS);
    w.Put32(GTI_FINISH_COUNT, info.finishCount);
    w.Put32(GTI_ROUND_NUMBER, info.roundNumber);
    w.Put32(GTI_SET_COUNTER, info.setCounter);
    w.PutInts(GTI_POINTS_WON, info.pointsWon, GAME_CHAIRS);
    return true;
}

// A shorter record is copied over the one held as far as it goes, so the
// fields it lacks keep their values; the result is checked as a whole.
bool ReadGameTableInfo(const uint8_t* record, int size, GameTableInfo* info, std::string* error)
{
    CRecordCheck check(error);
    // One byte is enough, as short records are allowed; zero or a negative size is refused, so the
    // cast to size_t below cannot wrap.
    if (!record || !info || !check.Size("GameTableInfo", size, 1))
        return false;
    uint8_t in[GAME_TABLE_INFO_SIZE];
    // The buffer has exactly the size the writer wants, so this cannot fail and its answer is not
    // looked at.
    WriteGameTableInfo(*info, in, GAME_TABLE_INFO_SIZE);
    // A record of 40 bytes replaces the first 40 and leaves the rest as held; one longer than
    // GAME_TABLE_INFO_SIZE is cut there.
    std::memcpy(in, record, static_cast<size_t>(std::min(size, GAME_TABLE_INFO_SIZE)));
    // Decoding goes into a local copy, so a refused record leaves *info unchanged.
    GameTableInfo r;
    r.gamesStarted = Get32(in + GTI_GAMES_STARTED);
    r.baseDeposit = Get32(in + GTI_BASE_DEPOSIT);
    r.baseScore = Get32(in + GTI_BASE_SCORE);
    r.currentChair = Get32(in + GTI_CURRENT_CHAIR);
    r.status = Get32(in + GTI_STATUS);
    r.firstDealChair = Get32(in + GTI_FIRST_DEAL_CHAIR);
    r.firstPlayer = Get32(in + GTI_FIRST_PLAYER);
    r.banker = Get32(in + GTI_BANKER);
    r.turnSeconds = Get32(in + GTI_TURN_SECONDS);
    r.timingA = Get32(in + GTI_TIMING_A);
    r.timingB = Get32(in + GTI_TIMING_B);
    r.noForceQuit = Get32(in + GTI_NO_FORCE_QUIT);
    r.throwCounter = Get32(in + GTI_THROW_COUNTER);
    GetInts(in, GTI_QUIT_REQUESTS, r.quitRequests, GAME_CHAIRS);
    GetInts(in, GTI_LAST_SCORE_DELTAS, r.lastScoreDeltas, GAME_CHAIRS);
    GetInts(in, GTI_SCORE_TOTALS, r.scoreTotals, GAME_CHAIRS);
    r.lastThrower = Get32(in + GTI_LAST_THROWER);
    r.lastThrowValue = Get32(in + GTI_LAST_THROW_VALUE);
    GetInts(in, GTI_LAST_THROW_CARDS, r.lastThrowCards, HAND_LIST_SIZE);
    r.pointsInPlay = Get32(in + GTI_POINTS_IN_PLAY);
    GetInts(in, GTI_CARDS_HELD, r.cardsHeld, GAME_CHAIRS);
    GetInts(in, GTI_HAND, r.hand, HAND_LIST_SIZE);
    GetSeatRecords(in, GTI_SEATS, r.seats);
    GetInts(in, GTI_TEAM_POINTS, r.teamPoints, GAME_CHAIRS);
    GetInts(in, GTI_PARTNER_HAND, r.partnerHand, HAND_LIST_SIZE);
    r.doubleScoreOn = Get32(in + GTI_DOUBLE_SCORE_ON);
    r.waiveLossOn = Get32(in + GTI_WAIVE_LOSS_ON);
    r.checkInOn = Get32(in + GTI_CHECK_IN_ON);
    GetInts(in, GTI_FINISH_ORDER, r.finishOrder, GAME_CHAIRS);
    r.finishCount = Get32(in + GTI_FINISH_COUNT);
    r.roundNumber = Get32(in + GTI_ROUND_NUMBER);
    r.setCounter = Get32(in + GTI_SET_COUNTER);
    GetInts(in, GTI_POINTS_WON, r.pointsWon, GAME_CHAIRS);

    // The single answers are not used, since check remembers the first failure and its message. A
    // value already held that is out of range also refuses a short record that does not touch it.
    check.Chair("current chair", r.currentChair);
    check.Chair("first-deal chair", r.firstDealChair);
    check.Chair("first player", r.firstPlayer);
    check.Chair("banker", r.banker);
    check.Chair("last thrower", r.lastThrower);
    // Each place may also be -1, for no chair.
    check.ChairList("finish order", r.finishOrder, GAME_CHAIRS);
    // Both ends are allowed: 0 to 4.
    check.Range("finish count", r.finishCount, 0, GAME_CHAIRS);
    // A count may not exceed the 41 slots of a hand list.
    for (int c = 0; c < GAME_CHAIRS; ++c)
        check.Range("cards held", r.cardsHeld[c], 0, HAND_LIST_SIZE);
    // Each slot must be -1 or a card id from 0 to 161; an empty slot may stand anywhere in the
    // list.
    check.Cards("last throw", r.lastThrowCards, HAND_LIST_SIZE);
    check.Cards("hand", r.hand, HAND_LIST_SIZE);
    check.Cards("partner's hand", r.partnerHand, HAND_LIST_SIZE);
    if (!check.Ok())
        return false;
    *info = r;
    return true;
}
