/*
 * Brings the server's records into m_info, the state's one table record. The overloads that take
 * bytes decode and check into locals, then pass the result on or copy it, so a refused start,
 * result or points record leaves m_info as it was. SetTableInfo differs: it lets the reader fill
 * m_info directly. Both score setters end by redrawing the panel, while a game start only marks
 * the panel visible.
 */
#include "game/common/game_state.h"

#include <algorithm>
#include <climits>

bool CCardGameState::SetTableInfo(const uint8_t* record, int size, std::string* error)
{
    return ReadGameTableInfo(record, size, &m_info, error);
}

bool CCardGameState::OnGameStart(const uint8_t* record, int size, std::string* error)
{
    GameStartInfo start;
    if (!ReadGameStartInfo(record, size, &start, error))
        return false;
    OnGameStart(start);
    return true;
}

void CCardGameState::OnGameStart(const GameStartInfo& s)
{
    // Only the fields a start record carries are replaced; the last score deltas and the score
    // totals run on from the previous game.
    GameTableInfo& t = m_info;
    t.gamesStarted = s.gamesStarted;
    t.baseDeposit = s.baseDeposit;
    t.baseScore = s.baseScore;
    t.currentChair = s.currentChair;
    t.firstDealChair = s.firstDealChair;
    t.firstPlayer = s.firstPlayer;
    t.banker = s.banker;
    t.turnSeconds = s.turnSeconds;
    t.timingA = s.timingA;
    t.timingB = s.timingB;
    t.noForceQuit = s.noForceQuit;
    t.setCounter = s.setCounter;
    t.roundNumber = s.roundNumber;
    std::copy(s.hand, s.hand + HAND_LIST_SIZE, t.hand);
    std::copy(s.partnerHand, s.partnerHand + HAND_LIST_SIZE, t.partnerHand);
    std::copy(s.teamPoints, s.teamPoints + GAME_CHAIRS, t.teamPoints);
    // Or-ed in, so the other status bits survive the start.
    t.status |= TS_PLAYING;
    // The table view repaints everything after the deal.
    m_panelVisible = 1;
}

bool CCardGameState::SetSeatScores(const uint8_t* record, int size, std::string* error)
{
    GameResultInfo result;
    if (!ReadGameResultInfo(record, size, &result, error))
        return false;
    SetSeatScores(result);
    return true;
}

void CCardGameState::SetSeatScores(const GameResultInfo& r)
{
    std::copy(r.teamPoints, r.teamPoints + GAME_CHAIRS, m_info.teamPoints);
    m_info.roundNumber = r.roundNumber;
    std::copy(r.lastScoreDeltas, r.lastScoreDeltas + GAME_CHAIRS, m_info.lastScoreDeltas);
    std::copy(r.scoreTotals, r.scoreTotals + GAME_CHAIRS, m_info.scoreTotals);
    // Comes after the copies, so a redraw that reads the record finds the new points.
    DrawScorePanel();
}

bool CCardGameState::SetChairPoints(const uint8_t* record, int size, std::string* error)
{
    CRecordCheck check(error);
    // The size must be settled before GetInts reads the points, and a null record is turned away
    // before either.
    if (!record || !check.Size("points taken", size, POINTS_TAKEN_SIZE))
        return false;
    // Held in a local until all chairs pass the range check: one negative value rejects the whole
    // record, and no chair gets new points without the others.
    int32_t points[GAME_CHAIRS];
    GetInts(record, PTR_TEAM_POINTS, points, GAME_CHAIRS);
    for (int c = 0; c < GAME_CHAIRS; ++c)
        check.Range("team points", points[c], 0, INT32_MAX);
    if (!check.Ok())
        return false;
    std::copy(points, points + GAME_CHAIRS, m_info.teamPoints);
    DrawScorePanel();
    return true;
}

bool CCardGameState::SetMemberSwitches(const uint8_t* record, int size, std::string* error)
{
    CRecordCheck check(error);
    if (!record || !check.Size("member switches", size, MEMBER_SWITCHES_SIZE))
        return false;
    // Three 32-bit values in a row, at bytes 0, 4 and 8, taken without a range check.
    SetMemberSwitches(Get32(record), Get32(record + 4), Get32(record + 8));
    return true;
}

// The values are stored as given, not reduced to 0 or 1. ResetRound carries all three over, even
// when the game is over.
void CCardGameState::SetMemberSwitches(int doubleScore, int waiveLoss, int checkIn)
{
    m_info.doubleScoreOn = doubleScore;
    m_info.waiveLossOn = waiveLoss;
    m_info.checkInOn = checkIn;
}
