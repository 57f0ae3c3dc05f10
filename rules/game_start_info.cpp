/*
 * Packs the start of a game for one viewer into its fixed record and reads it back, field by field
 * at the GSI offsets. The writer clears and fills the first 424 bytes; the reader fills a local
 * copy, checks its chairs and cards and only then replaces the caller's. The two lists of fields
 * must stay alike, since a field left out of one is lost without an error.
 */
#include "rules/game_start_info.h"

// Neither hand has an initializer in the struct, so both lists must be cleared before a start info
// is used or written.
GameStartInfo::GameStartInfo()
{
    ClearCardList(hand, HAND_LIST_SIZE);
    ClearCardList(partnerHand, HAND_LIST_SIZE);
}

bool WriteGameStartInfo(const GameStartInfo& info, uint8_t* out, int size)
{
    // A null or short buffer is refused before the first write; a longer one keeps its bytes past
    // 424.
    if (!out || size < GAME_START_INFO_SIZE)
        return false;
    CRecordWriter w(out, GAME_START_INFO_SIZE);
    w.Zero(0, GAME_START_INFO_SIZE);
    w.Put32(GSI_GAMES_STARTED, info.gamesStarted);
    w.Put32(GSI_BASE_DEPOSIT, info.baseDeposit);
    w.Put32(GSI_BASE_SCORE, info.baseScore);
    w.Put32(GSI_CURRENT_CHAIR, info.currentChair);
    w.Put32(GSI_FIRST_DEAL_CHAIR, info.firstDealChair);
    w.Put32(GSI_FIRST_PLAYER, info.firstPlayer);
    w.Put32(GSI_BANKER, info.banker);
    w.Put32(GSI_TURN_SECONDS, info.turnSeconds);
    w.Put32(GSI_TIMING_A, info.timingA);
    w.Put32(GSI_TIMING_B, info.timingB);
    w.Put32(GSI_NO_FORCE_QUIT, info.noForceQuit);
    w.PutInts(GSI_HAND, info.hand, HAND_LIST_SIZE);
    w.PutInts(GSI_PARTNER_HAND, info.partnerHand, HAND_LIST_SIZE);
    w.Put32(GSI_SET_COUNTER, info.setCounter);
    w.Put32(GSI_ROUND_NUMBER, info.roundNumber);
    w.PutInts(GSI_TEAM_POINTS, info.teamPoints, GAME_CHAIRS);
    w.PutInts(GSI_POINTS_WON, info.pointsWon, GAME_CHAIRS);
    w.Put32(GSI_DOUBLE_SCORE_ON, info.doubleScoreOn);
    w.Put32(GSI_WAIVE_LOSS_ON, info.waiveLossOn);
    w.Put32(GSI_CHECK_IN_ON, info.checkInOn);
    return true;
}

bool ReadGameStartInfo(const uint8_t* in, int size, GameStartInfo* info, std::string* error)
{
    CRecordCheck check(error);
    // Get32 takes no size, so the length has to be settled here, before the first read.
    if (!in || !info || !check.Size("GameStartInfo", size, GAME_START_INFO_SIZE))
        return false;
    GameStartInfo r;
    r.gamesStarted = Get32(in + GSI_GAMES_STARTED);
    r.baseDeposit = Get32(in + GSI_BASE_DEPOSIT);
    r.baseScore = Get32(in + GSI_BASE_SCORE);
    r.currentChair = Get32(in + GSI_CURRENT_CHAIR);
    r.firstDealChair = Get32(in + GSI_FIRST_DEAL_CHAIR);
    r.firstPlayer = Get32(in + GSI_FIRST_PLAYER);
    r.banker = Get32(in + GSI_BANKER);
    r.turnSeconds = Get32(in + GSI_TURN_SECONDS);
    r.timingA = Get32(in + GSI_TIMING_A);
    r.timingB = Get32(in + GSI_TIMING_B);
    r.noForceQuit = Get32(in + GSI_NO_FORCE_QUIT);
    GetInts(in, GSI_HAND, r.hand, HAND_LIST_SIZE);
    GetInts(in, GSI_PARTNER_HAND, r.partnerHand, HAND_LIST_SIZE);
    r.setCounter = Get32(in + GSI_SET_COUNTER);
    r.roundNumber = Get32(in + GSI_ROUND_NUMBER);
    GetInts(in, GSI_TEAM_POINTS, r.teamPoints, GAME_CHAIRS);
    GetInts(in, GSI_POINTS_WON, r.pointsWon, GAME_CHAIRS);
    r.doubleScoreOn = Get32(in + GSI_DOUBLE_SCORE_ON);
    r.waiveLossOn = Get32(in + GSI_WAIVE_LOSS_ON);
    r.checkInOn = Get32(in + GSI_CHECK_IN_ON);

    // Seconds, counters, points and switches are taken as read; chairs and card ids are what gets
    // checked.
    check.Chair("current chair", r.currentChair);
    check.Chair("first-deal chair", r.firstDealChair);
    check.Chair("first player", r.firstPlayer);
    check.Chair("banker", r.banker);
    check.Cards("hand", r.hand, HAND_LIST_SIZE);
    check.Cards("partner's hand", r.partnerHand, HAND_LIST_SIZE);
    if (!check.Ok())
        return false;
    *info = r;
    return true;
}
