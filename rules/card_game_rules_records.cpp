// The game's three records as the server fills them for each viewer.
#include "rules/card_game_rules.h"

#include "rules/game_result_info.h"
#include "rules/game_start_info.h"
#include "records/game_table_info.h"
#include "rules/settlement.h"

// Serialises the table's state into three fixed-size records: the running table, the game start
// and the result. The first two are gathered in a struct and written out in one go, with hands
// added according to the viewer and hideHands. The result is written field by field at offsets,
// and once the game is over it is built a single time into m_settledResult and copied from there
// for as long as that buffer is not empty. Each fill returns 0 when it refuses its arguments and 1
// when the record was written.
void CCardGameRules::FillHand(int chair, int32_t* hand)
{
    int cards[CARD_LIST_SIZE];
    GetChairCards(chair, cards, CARD_LIST_SIZE);
    std::copy(cards, cards + HAND_LIST_SIZE, hand);
}

int CCardGameRules::GetGameTableInfoSize()
{
    return GAME_TABLE_INFO_SIZE;
}

int CCardGameRules::FillGameTableInfo(uint8_t* out, int size, int viewer, int hideHands)
{
    // A larger buffer is accepted and a smaller one refused; a refusal leaves the caller's bytes
    // untouched.
    if (!out || size < GAME_TABLE_INFO_SIZE || !InGame(viewer) || !ValidIndex(viewer))
        return 0;
    GameTableInfo info;
    info.gamesStarted = m_gamesStarted;
    info.baseDeposit = m_baseDeposit;
    info.baseScore = m_baseScore;
    info.currentChair = m_currentChair;
    info.status = m_status;
    info.firstDealChair = m_firstDealChair;
    info.firstPlayer = m_firstPlayer;
    info.banker = m_banker;
    info.turnSeconds = m_turnSeconds;
    info.timingA = m_timingA;
    info.timingB = m_timingB;
    // One chair with the flag is enough here, whereas showing partner hands below needs the flag
    // on all chairs.
    info.noForceQuit = AnyChairHas(CF_NO_FORCE_QUIT) ? 1 : 0;
    info.throwCounter = m_throwCounter;
    std::copy(m_quitRequests, m_quitRequests + GAME_CHAIRS, info.quitRequests);
    std::copy(m_lastScoreDeltas, m_lastScoreDeltas + GAME_CHAIRS, info.lastScoreDeltas);
    std::copy(m_scoreTotals, m_scoreTotals + GAME_CHAIRS, info.scoreTotals);
    info.lastThrower = m_lastThrower;
    info.lastThrowValue = m_lastThrowValue;
    std::copy(m_lastThrowCards, m_lastThrowCards + HAND_LIST_SIZE, info.lastThrowCards);
    info.pointsInPlay = m_pointsInPlay;
    // Bounded by both the record's fixed chair count and the table's actual one; chairs beyond the
    // table keep the struct's initial value.
    for (int c = 0; c < GAME_CHAIRS && c < m_chairCount; ++c)
        info.cardsHeld[c] = GetChairCardCount(c);
    const int partner = PartnerOf(viewer);
    // With hideHands set, both hand fields keep their initial values, but the card counts above
    // are still sent.
    if (!hideHands)
    {
        FillHand(viewer, info.hand);
        const bool viewerOut = GetChairCardCount(viewer) == 0;
        // A viewer who has run out of cards may watch the partner play on: with 0 cards against
        // the partner's 7 the hand is included even without the flag. Once the partner is out too,
        // only the flag fills it.
        if (AllChairsHave(CF_SHOW_PARTNER_HAND) || (viewerOut && GetChairCardCount(partner) > 0))
            FillHand(partner, info.partnerHand);
    }
    std::copy(m_seatRecords, m_seatRecords + GAME_CHAIRS, info.seats);
    std::copy(m_teamPoints, m_teamPoints + GAME_CHAIRS, info.teamPoints);
    info.doubleScoreOn = IsDoubleScoreOn();
    info.waiveLossOn = IsWaiveLossOn();
    info.checkInOn = IsCheckInOn();
    std::copy(m_finishOrder, m_finishOrder + GAME_CHAIRS, info.finishOrder);
    info.finishCount = m_finishCount;
    info.roundNumber = m_roundNumber;
    info.setCounter = m_setCounter;
    std::copy(m_pointsWon, m_pointsWon + GAME_CHAIRS, info.pointsWon);
    // Clears whatever the caller allocated beyond the record, so no leftover bytes travel with it.
    std::fill(out + GAME_TABLE_INFO_SIZE, out + size, uint8_t(0));
    return WriteGameTableInfo(info, out, size) ? 1 : 0;
}

int CCardGameRules::GetGameStartInfoSize()
{
    return GAME_START_INFO_SIZE;
}

int CCardGameRules::FillGameStartInfo(uint8_t* out, int size, int viewer, int hideHands)
{
    if (!out || size < GAME_START_INFO_SIZE || !InGame(viewer) || !ValidIndex(viewer))
        return 0;
    GameStartInfo info;
    info.gamesStarted = m_gamesStarted;
    info.baseDeposit = m_baseDeposit;
    info.baseScore = m_baseScore;
    info.currentChair = m_currentChair;
    info.firstDealChair = m_firstDealChair;
    info.firstPlayer = m_firstPlayer;
    info.banker = m_banker;
    info.turnSeconds = m_turnSeconds;
    info.timingA = m_timingA;
    info.timingB = m_timingB;
    info.noForceQuit = AnyChairHas(CF_NO_FORCE_QUIT) ? 1 : 0;
    if (!hideHands)
    {
        FillHand(viewer, info.hand);
        // Only the flag reveals the partner's hand at the start; the case of a viewer already out,
        // used in the table record, is not considered here.
        if (AllChairsHave(CF_SHOW_PARTNER_HAND))
            FillHand(PartnerOf(viewer), info.partnerHand);
    }
    info.setCounter = m_setCounter;
    info.roundNumber = m_roundNumber;
    std::copy(m_teamPoints, m_teamPoints + GAME_CHAIRS, info.teamPoints);
    std::copy(m_pointsWon, m_pointsWon + GAME_CHAIRS, info.pointsWon);
    info.doubleScoreOn = IsDoubleScoreOn();
    info.waiveLossOn = IsWaiveLossOn();
    info.checkInOn = IsCheckInOn();
    std::fill(out + GAME_START_INFO_SIZE, out + size, uint8_t(0));
    return WriteGameStartInfo(info, out, size) ? 1 : 0;
}

int CCardGameRules::GetGameResultSize()
{
    return GAME_RESULT_INFO_SIZE;
}

// The game's fields from the first finisher on, common to both results.
void CCardGameRules::PutGameFields(CRecordWriter& w)
{
    w.Put32(GRI_FIRST_FINISHER, GetFinisher(0));
    w.Put32(GRI_LAST_CHAIR, LastChairOfPattern(m_resultFlags));
    // Collects the first two chairs, in chair order, that still hold cards. If chairs 1 and 3 do,
    // the result is {1, 3}; if only one does, the second entry stays NO_CHAIR.
    int holders[2] = {NO_CHAIR, NO_CHAIR};
    int found = 0;
    for (int c = 0; c < GAME_CHAIRS && c < m_chairCount && found < 2; ++c)
        if (GetChairCardCount(c) > 0)
            holders[found++] = c;
    for (int i = 0; i < 2; ++i)
    {
        int32_t hand[HAND_LIST_SIZE];
        // The array starts uninitialised, so it is cleared for the case of no holder, which then
        // writes an empty hand.
        ClearCardList(hand, HAND_LIST_SIZE);
        if (holders[i] != NO_CHAIR)
            FillHand(holders[i], hand);
        w.PutInts(i == 0 ? GRI_HOLDER_HAND_A : GRI_HOLDER_HAND_B, hand, HAND_LIST_SIZE);
    }
    w.Put32(GRI_HOLDER_A, holders[0]);
    w.Put32(GRI_HOLDER_B, holders[1]);
    PutSeatRecords(w, GRI_SEATS, m_seatRecords);
    w.PutInts(GRI_TEAM_POINTS, m_teamPoints, GAME_CHAIRS);
    w.PutInts(GRI_FINISH_ORDER, m_finishOrder, GAME_CHAIRS);
    w.Put32(GRI_FINISH_COUNT, m_finishCount);
    w.Put32(GRI_ROUND_NUMBER, m_roundNumber);
    w.PutInts(GRI_LAST_SCORE_DELTAS, m_lastScoreDeltas, GAME_CHAIRS);
    w.PutInts(GRI_SCORE_TOTALS, m_scoreTotals, GAME_CHAIRS);
}

// Settled once per game: the first fill at game over runs the settlement
// (team scoring, member bonus) and keeps the record; a fill for another
// viewer copies it and only sets what depends on the viewer. Before game
// over there is nothing to settle yet, so the round's record answers and
// nothing is kept.
int CCardGameRules::FillGameResult(uint8_t* result, int size, int viewer)
{
    if (!result || size < GAME_RESULT_INFO_SIZE || !ValidIndex(viewer))
        return 0;
    // The game-over bit alone decides between the settled record and the round's; the round path
    // leaves m_settledResult as it is.
    if (!(m_resultFlags & RF_GAME_OVER))
        return FillRoundResult(result, size, viewer);
    if (m_settledResult.empty())
    {
        // The work is done on a separate copy, so if the base fill fails, neither the caller's
        // buffer nor m_settledResult changes and the next call tries the settlement again.
        std::vector<uint8_t> record(result, result + GAME_RESULT_INFO_SIZE);
        // The explicit base class name is needed, as a plain call would come back into this
        // method.
        if (!CThrowCardTable::FillGameResult(record.data(), GAME_RESULT_INFO_SIZE, viewer))
            return 0;
        CRecordWriter w(record.data(), GAME_RESULT_INFO_SIZE);
        PutGameFields(w);
        int32_t ids[MAX_CHAIRS] = {};
        int32_t amounts[MAX_CHAIRS] = {};
        // Both arrays are filled by the call, but only the amounts go into the record.
        GetLossReductions(ids, amounts);
        w.PutInts(GRI_MEMBER_BONUS, amounts, GAME_CHAIRS);
        // Stored last, because a non-empty buffer is what marks the game as settled.
        m_settledResult = std::move(record);
    }
    // The copy must come before the viewer's fields: FillResultExtra and IsWinner are handed this
    // buffer, and the writes that follow would otherwise be overwritten by the shared record.
    std::copy(m_settledResult.begin(), m_settledResult.end(), result);
    int32_t extra[MAX_CHAIRS] = {};
    FillResultExtra(result, size, viewer, extra);
    CRecordWriter w(result, GAME_RESULT_INFO_SIZE);
    w.PutInts(GRI_EXTRA, extra, MAX_CHAIRS);
    w.Put32(GRI_VIEWER_WON, IsWinner(result, size, viewer));
    return 1;
}

// A round that does not end the game moves no score: the deltas are 0 and
// the levels are the users' own, so applying it changes nobody's level.
int CCardGameRules::FillRoundResult(uint8_t* result, int size, int viewer)
{
    if (!result || size < GAME_RESULT_INFO_SIZE || !ValidIndex(viewer))
        return 0;
    CRecordWriter w(result, GAME_RESULT_INFO_SIZE);
    w.Put32(GRI_FLAGS, m_resultFlags);
    w.Put32(GRI_CHAIR_COUNT, m_chairCount);
    w.Put32(GRI_GAMES_STARTED, m_gamesStarted);
    w.Put32(GRI_BANKER, m_banker);
    w.PutInts(GRI_TEAMS, m_teams, MAX_CHAIRS);
    w.PutInts(GRI_POINTS_WON, m_pointsWon, MAX_CHAIRS);
    w.PutInts(GRI_UNITS, m_resultUnits, MAX_CHAIRS);
    w.Put32(GRI_BASE_SCORE, m_baseScore);
    w.Put32(GRI_BASE_DEPOSIT, m_baseDeposit);
    for (int c = 0; c < m_chairCount && c < MAX_CHAIRS; ++c)
    {
        const CTableUser* user = m_seats[c].get();
        // An empty seat is skipped, so its score, deposit, stake and level words keep what the
        // caller's buffer held.
        if (!user)
            continue;
        // Each per-chair array has 4-byte entries, so chair 2 lies 8 bytes past the start of its
        // field.
        const size_t at = 4 * static_cast<size_t>(c);
        w.Put32(GRI_SCORES + at, user->score);
        w.Put32(GRI_DEPOSITS + at, user->deposit);
        // The product is formed in 64 bits before it is narrowed: 3,000,000 units at a base score
        // of 1,000 make 3,000,000,000, more than an int32_t can hold.
        w.Put32(GRI_SCORE_STAKES + at, SaturateToInt32(static_cast<int64_t>(m_resultUnits[c]) * m_baseScore));
        w.Put32(GRI_DEPOSIT_STAKES + at, SaturateToInt32(static_cast<int64_t>(m_resultUnits[c]) * m_baseDeposit));
        w.Put32(GRI_LEVELS + at, user->level);
    }
    // The zeros are written out explicitly because this method does not clear the buffer first.
    w.Zero(GRI_SCORE_DELTAS, 4 * MAX_CHAIRS);
    w.Zero(GRI_DEPOSIT_DELTAS, 4 * MAX_CHAIRS);
    // Always 0 when FillGameResult delegates here, since it does so only with the bit clear; a
    // direct call may write 1.
    w.Put32(GRI_GAME_OVER, (m_resultFlags & RF_GAME_OVER) ? 1 : 0);
    PutGameFields(w);
    return 1;
}
