// The client's copy of the table: the game-table record kept current from
// the server's records and the client's own status changes, the rules object
// selections are checked against, and whether the score panel shows.
// Records from the server are checked before they change anything; a refused
// record leaves the state as it was and says why.
#pragma once

#include "rules/card_game_rules.h"
#include "rules/game_result_info.h"
#include "rules/game_start_info.h"
#include "records/game_table_info.h"
#include "game/common/table_overlay.h"

#include <cstdint>
#include <string>

// The points-taken notification: points per chair 0..3 at 4..16, points won
// per chair at 36..48.
constexpr int POINTS_TAKEN_SIZE = 52;
constexpr int PTR_TEAM_POINTS = 4;
constexpr int PTR_POINTS_WON = 36;

// The member-switches notification: double score, waived loss, check-in.
constexpr int MEMBER_SWITCHES_SIZE = 12;

// Room option bit: the table record survives a round reset.
constexpr int ROOM_KEEPS_TABLE_RECORD = 0x8;

class CCardGameState : public CTableOverlay
{
public:
    CCardGameState();
    virtual ~CCardGameState();
    CCardGameState(const CCardGameState&) = delete;
    CCardGameState& operator=(const CCardGameState&) = delete;

    // A whole table record (enter replies, table-data reply).
    bool SetTableInfo(const uint8_t* record, int size, std::string* error);
    // The start of a game: its fields into the record, playing, panel shown.
    bool OnGameStart(const uint8_t* record, int size, std::string* error);
    void OnGameStart(const GameStartInfo& start);
    // A round's result: team points, round number, score deltas and totals.
    bool SetSeatScores(const uint8_t* record, int size, std::string* error);
    void SetSeatScores(const GameResultInfo& result);
    bool SetChairPoints(const uint8_t* record, int size, std::string* error);
    bool SetMemberSwitches(const uint8_t* record, int size, std::string* error);
    void SetMemberSwitches(int doubleScore, int waiveLoss, int checkIn);

    // Clears the record for the next round after a result with these flags;
    // score deltas, totals and member switches always survive.
    void ResetRound(int resultFlags, int roomOptions);
    void ResetStatus();
    // A player has left: the score deltas and totals of every chair go.
    void ClearSeatScores();
    // The deal has ended: play begins with the first throw.
    void SetPlayStarted();

    void SetPanelVisible(int visible) { m_panelVisible = visible ? 1 : 0; }
    void ShowPanelIfPlaying();
    int IsPanelVisible() const { return m_panelVisible; }

    int IsIdle() const { return m_info.status == 0; }
    int IsThrowing() const { return (m_info.status & TS_THROWING) != 0; }
    int IsFollowing() const { return (m_info.status & TS_FOLLOWING) != 0; }
    int IsBeforePlay() const { return (m_info.status & (TS_THROWING | TS_WAITING_READY)) == 0; }
    int IsLeading() const { return m_info.throwCounter == 0; }

    int GetTurnSeconds() const { return m_info.turnSeconds; }
    int GetLastThrower() const { return m_info.lastThrower; }
    int GetFirstDealChair() const { return m_info.firstDealChair; }
    int GetCurrentChair() const { return m_info.currentChair; }
    int GetBaseScore() const { return m_info.baseScore; }

    const GameTableInfo& GetTableInfo() const { return m_info; }
    CCardGameRules& GetRules() { return m_rules; }

protected:
    // Repaints the score panel where there is a screen; nothing here.
    virtual void DrawScorePanel() {}

private:
    GameTableInfo m_info;
    CCardGameRules m_rules;
    int m_panelVisible = 0;
};
