// This game's rules: four players in two teams of partners facing each
// other, three decks dealt out completely, singles, pairs, triples, bombs
// and atoms, jokers as wildcards, points collected by the winner of each
// trick, and a finishing order whose pattern ends the round. The server
// plays the table with it and fills the game's three records; the client
// analyses and compares selections with short-lived instances.
#pragma once

#include "records/game_record_fields.h"
#include "rules/member_switches.h"
#include "rules/throw_card_table.h"

#include <vector>

// A start asked for while a game is being played.
constexpr int ERR_START_GAME_RUNNING = -10500;

constexpr int ATOMS_BY_SUIT = 0;
constexpr int ATOMS_BY_COUNT = 1;

constexpr int JOKER_FACE_SMALL = 57;
constexpr int JOKER_FACE_BIG = 58;

constexpr int SET_WINNING_POINTS = 1000;
constexpr int FINISH_BONUS_ROUND = 150;
constexpr int FINISH_BONUS_SET = 300;
constexpr int SET_MULTIPLIER = 10;

class CCardGameRules : public CThrowCardTable
{
public:
    explicit CCardGameRules(const TableParams& params = TableParams());
    ~CCardGameRules() override;

    // The game's own operations.
    virtual int StartGameEx(int* chair, const StartValues& values);
    virtual int IsDoubleScoreOn();
    virtual int GetDoubleScoreChance();
    virtual int IsWaiveLossOn();
    virtual int IsCheckInOn();
    virtual int GetWaiveLossChance();
    virtual int NeedWriteInfo();

    void Reset(int full) override;
    void PrepareGame() override;
    int StartGame(int* chair, const StartValues& values) override;
    int EndRound(const uint8_t* result, int size) override;
    int GetGameTableInfoSize() override;
    int FillGameTableInfo(uint8_t* out, int size, int viewer, int hideHands) override;
    int GetGameStartInfoSize() override;
    int FillGameStartInfo(uint8_t* out, int size, int viewer, int hideHands) override;
    int GetGameResultSize() override;
    int FillGameResult(uint8_t* result, int size, int viewer) override;
    int IsIdle() override;
    int AssignTeams() override;
    int SetFirstTurn() override;
    int SetPlaying() override;
    int AdjustScores(uint8_t* result, int size, int32_t* scoreDeltas, int32_t* depositDeltas) override;
    int ReduceLosses(uint8_t* result, int size, int32_t* scoreDeltas) override;
    int IsPlaying() override;
    int CheckTurnTimeout(int chair, int seconds) override;
    int GetPairScore(int a, int b, int x) override;
    int SettleRound(uint8_t* result, int size, int viewer, int discard, const LevelNameMap& levelNames) override;
    int IsLossReductionEnabled() override;
    int ApplyLossReduction(uint8_t* result, int size, int32_t* scoreDeltas) override;
    int GetLossReductions(int32_t* userIds, int32_t* amounts) override;
    int ChooseFirstDealChair() override;
    int ChooseFirstPlayer() override;
    int ChooseNextFirstDealChair(const uint8_t* result, int size) override;
    int ChooseNextFirstPlayer(const uint8_t* result, int size) override;
    void Deal() override;
    int GetCardSuit(int card) override;
    int GetCardValue(int card) override;
    int GetCardPoints(int card) override;
    int RecordThrow(int chair, const int* cards, int value) override;
    int OnChairDone(int chair) override;
    int ValidateThrow(const uint8_t* request, int size, const int* cards, int type, int* out) override;
    int NextThrower(int* trickOver) override;
    int CollectPointsInPlay() override;
    int CompareUnits(int n, const int* listA, const CardUnit& a, const int* listB, const CardUnit& b) override;
    int CompareSizes(const int* listA, int, const int* listB, int) override;
    int AnalyseCards(int n, const int* list, CardUnit* unit) override;
    int GetRankValue(const int* values, int type) override;
    int CountWildcards(const int* faces) override;
    int RemoveWildcards(int* faces) override;
    int MatchWildPair(const int* faces, CardUnit* unit) override;
    int MatchWildTriple(const int* faces, CardUnit* unit) override;
    int MatchWildBomb(const int* faces, CardUnit* unit, int minCards) override;

    int MatchAtom(const int* faces, CardUnit* unit);
    int CompareAtomsBySuit(const int* facesA, const CardUnit& a, const int* facesB, const CardUnit& b);
    int CompareAtomsByCount(const int* facesA, const CardUnit& a, const int* facesB, const CardUnit& b);
    static int GetIdenticalTripleSuit(const int* faces);
    static int CountIdenticalTriples(const int* faces);
    int FillRoundResult(uint8_t* result, int size, int viewer);
    int SettleFinishPoints(int flags);
    int CountHandPoints(int chair);

    // Set by the client from its room options, and by SetPlaying.
    void SetAtomMode(int mode) { m_atomMode = mode; }
    int GetAtomMode() const { return m_atomMode; }
    // The card points that end a set; a server deployment may set its own.
    void SetSetWinningPoints(int points) { m_setWinningPoints = points > 0 ? points : SET_WINNING_POINTS; }
    int GetSetWinningPoints() const { return m_setWinningPoints; }
    // Set from outside by the server.
    void SetQuitRequests(int chair, int count);
    void SetSeatRecord(int chair, const GameSeatRecord& record);
    // The server-settings file, Vornsvr.ini in the program's folder; tests
    // point it elsewhere.
    const std::string& GetServerIniPath() const { return m_switches.GetPath(); }
    void SetServerIniPath(const std::string& path) { m_switches = CMemberSwitches(path); }

    int GetRoundNumber() const { return m_roundNumber; }
    int GetSetCounter() const { return m_setCounter; }
    int IsSetOver() const { return m_setOver; }
    int GetResultFlagsValue() const { return m_resultFlags; }
    int GetTeamPoints(int chair) const { return InGame(chair) ? m_teamPoints[chair] : 0; }
    int GetTeamTotal(int team) const;
    int GetPointsWonBy(int chair) const { return InGame(chair) ? m_pointsWon[chair] : 0; }
    int GetScoreTotal(int chair) const { return InGame(chair) ? m_scoreTotals[chair] : 0; }
    int GetLastScoreDelta(int chair) const { return InGame(chair) ? m_lastScoreDeltas[chair] : 0; }
    int GetMemberBonus(int chair) const { return InGame(chair) ? m_memberBonus[chair] : 0; }
    const GameSeatRecord& GetSeatRecord(int chair) const { return m_seatRecords[InGame(chair) ? chair : 0]; }
    static int PartnerOf(int chair) { return (chair + 2) % GAME_CHAIRS; }

protected:
    static bool InGame(int chair) { return chair >= 0 && chair < GAME_CHAIRS; }
    int IsRoundGame() const { return AllChairsHave(CF_ROUND_IS_GAME); }
    int CheckGameLimits(const StartValues& v, int* offender);
    int CountFacesOfList(const int* list, int n, int* faces);
    void FillHand(int chair, int32_t* hand);
    void PutGameFields(CRecordWriter& w);
    int FinishedPattern() const;
    int LastChairOfPattern(int flags) const;

    GameSeatRecord m_seatRecords[GAME_CHAIRS];
    int32_t m_lastScoreDeltas[GAME_CHAIRS];
    int32_t m_scoreTotals[GAME_CHAIRS];
    int32_t m_quitRequests[GAME_CHAIRS];
    int m_roundNumber;
    int m_setCounter;
    int32_t m_teamPoints[GAME_CHAIRS];
    int m_setOver;
    int m_atomMode;
    int m_setWinningPoints = SET_WINNING_POINTS;
    int32_t m_memberBonus[GAME_CHAIRS];
    // The result of the round as settled by its first fill; later fills
    // for other viewers copy it.
    std::vector<uint8_t> m_settledResult;
    CMemberSwitches m_switches;
};
