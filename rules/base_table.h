// The table layer of the rules engine: chairs, users and watchers, teams,
// turn order and turn times, the status word, the start of a game with its
// checks, the end of a round and the records that describe the table.
// Every step is a virtual operation that the layers above may replace.
//
// Not thread-safe: callers serialise all calls on one table.
#pragma once

#include "records/player_info_record.h"
#include "rules/card_model.h"
#include "rules/level_names.h"
#include "rules/random_source.h"
#include "rules/table_user.h"
#include "rules/tick_source.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

// TableStartInfo: int32 little-endian.
constexpr int START_INFO_SIZE = 88;
// Offsets are in bytes from the start of the record, one int32 each except the chair status, which
// is an array of one int32 per chair.
constexpr int START_INFO_TABLE_ID = 0;
constexpr int START_INFO_TABLE_VALUE = 4;
constexpr int START_INFO_CHAIR_COUNT = 8;
constexpr int START_INFO_BASE_SCORE = 12;
constexpr int START_INFO_BASE_DEPOSIT = 16;
constexpr int START_INFO_CHAIR_STATUS = 20;
constexpr int START_INFO_GAMES_STARTED = 52;
constexpr int START_INFO_EXTRA = 56;

// Holds only for MAX_CHAIRS = 8, as 20 + 4 * 8 = 52. Another chair limit stops the build here
// instead of silently shifting the fields that follow.
static_assert(START_INFO_CHAIR_STATUS + 4 * MAX_CHAIRS == START_INFO_GAMES_STARTED, "start record layout");
static_assert(START_INFO_EXTRA + 4 <= START_INFO_SIZE, "start record layout");

// TableSnapshot, the table layer's part.
constexpr int SNAPSHOT_BASE_SIZE = 444;
// Per-chair arrays take 32 bytes each, with room for MAX_CHAIRS entries even at a table with fewer
// chairs, so the offsets do not depend on the chair count.
constexpr int SNAP_TABLE_VALUE = 0;
constexpr int SNAP_LEVEL_SCALE = 4;
constexpr int SNAP_CHAIR_COUNT = 8;
constexpr int SNAP_OPTIONS = 12;
constexpr int SNAP_COUNTER_LIMIT = 16;
constexpr int SNAP_WORD_W0 = 20;
constexpr int SNAP_CHAIR_FLAGS = 52;
// The 12 bytes up to the start parameters hold three int32, fewer than FLAG_SUMMARY_COUNT; copying
// the whole array would overwrite what follows.
constexpr int SNAP_SUMMARIES = 84;
// Room for six int32 (96 to 119), while the table keeps 14 start parameters, so m_startParams
// cannot be copied here whole.
constexpr int SNAP_START_PARAMS = 96;
constexpr int SNAP_SET_NUMBER = 120;
constexpr int SNAP_GAMES_STARTED = 124;
constexpr int SNAP_BANKER = 128;
constexpr int SNAP_TEAMS = 132;
constexpr int SNAP_DICE = 164;
constexpr int SNAP_STATUS = 180;
constexpr int SNAP_CURRENT_CHAIR = 184;
constexpr int SNAP_TIME_USED = 188;
// Of the chair words, W0, W3 and W4 have a place in the snapshot; W1 and W2 have none.
constexpr int SNAP_WORD_W3 = 220;
constexpr int SNAP_WORD_W4 = 252;
constexpr int SNAP_CHAIR_STATUS = 284;
constexpr int SNAP_BASE_SCORE = 316;
constexpr int SNAP_BASE_DEPOSIT = 320;
constexpr int SNAP_RESULT_FLAGS = 324;
constexpr int SNAP_POINTS_WON = 328;
constexpr int SNAP_RESULT_UNITS = 360;
constexpr int SNAP_CHAIR_COUNTERS = 392;
constexpr int SNAP_TURN_AGE = 424;
constexpr int SNAP_EXTRA_FLAGS = 428;
constexpr int SNAP_LEVEL_NAMES_HIDDEN = 432;

// These checks tie neighbouring fields together: when an array grows, the offset behind it has to
// move or the build fails.
static_assert(SNAP_CHAIR_FLAGS + 4 * MAX_CHAIRS == SNAP_SUMMARIES, "snapshot layout");
static_assert(SNAP_TEAMS + 4 * MAX_CHAIRS == SNAP_DICE, "snapshot layout");
static_assert(SNAP_DICE + 16 == SNAP_STATUS, "snapshot layout");
static_assert(SNAP_TIME_USED + 4 * MAX_CHAIRS == SNAP_WORD_W3, "snapshot layout");
static_assert(SNAP_CHAIR_COUNTERS + 4 * MAX_CHAIRS == SNAP_TURN_AGE, "snapshot layout");
static_assert(SNAP_LEVEL_NAMES_HIDDEN + 4 <= SNAPSHOT_BASE_SIZE, "snapshot layout");

// PlayerInfoRecord, the server's form of a player (PLAYER_INFO_SIZE bytes).
constexpr int PI_USER_ID = 0;
// The PI_ offsets describe the same bytes as the accessors of PlayerInfoRecord and the record
// column of the conversion table, so all three have to change together.
constexpr int PI_FLAG_BITS = 4;
constexpr int PI_STATUS = 8;
constexpr int PI_TABLE = 12;
constexpr int PI_CHAIR = 16;
constexpr int PI_EXTRA_A = 20;
constexpr int PI_PORTRAIT = 24;
constexpr int PI_EXTRA_B = 28;
constexpr int PI_CLOTHING = 32;
constexpr int PI_NAME = 36;
// Must stay equal to PLAYER_NAME_SIZE, which the record's own text functions use: 36 + 32 = 68,
// where the nickname begins.
constexpr int PI_NAME_SIZE = 32;
constexpr int PI_NICKNAME = 68;
constexpr int PI_NICKNAME_SIZE = 16;
constexpr int PI_SILVER = 84;
constexpr int PI_LEVEL = 88;
constexpr int PI_SCORE = 92;
constexpr int PI_EXTRA_C = 96;

static_assert(PI_NICKNAME + PI_NICKNAME_SIZE == PI_SILVER, "player record layout");
// The 24 bytes are extraC and the five extraD values behind it, 96 to 119.
static_assert(PI_EXTRA_C + 24 <= PLAYER_INFO_SIZE, "player record layout");

// Table-assignment record read by MakeTestPlayers.
constexpr int ASSIGN_HEAD_SIZE = 64;
// User ids start at 12 and take 4 bytes per chair, so eight of them end at 44, inside the 64-byte
// head.
constexpr int ASSIGN_COUNT = 8;
constexpr int ASSIGN_USER_IDS = 12;

// TableEnterRecord: head, player records, then the game's table record.
constexpr int ENTER_HEAD_SIZE = 60;
// Player records of PLAYER_INFO_SIZE bytes follow the head, which puts the table record at a
// varying offset: with four of them it starts at 60 + 4 * 136 = 604.
constexpr int ENTER_VALUE = 0;
constexpr int ENTER_TABLE = 4;
constexpr int ENTER_SEATED = 8;
constexpr int ENTER_CHAIR_STATUS = 12;

static_assert(ENTER_CHAIR_STATUS + 4 * MAX_CHAIRS <= ENTER_HEAD_SIZE, "enter record layout");
static_assert(ASSIGN_USER_IDS + 4 * MAX_CHAIRS <= ASSIGN_HEAD_SIZE, "assignment record layout");

// Seat list filled by FillSeatList.
constexpr int SEAT_LIST_FIRST = 20;
// An entry is five int32 followed by a level title. Entry i starts at SEAT_LIST_FIRST + i *
// SEAT_LIST_ENTRY, so entry 3 is at 20 + 3 * 52 = 176.
constexpr int SEAT_LIST_ENTRY = 52;

static_assert(5 * 4 + LEVEL_TITLE_SIZE == SEAT_LIST_ENTRY, "seat list layout");

// Chair stats: one 32-byte slot per chair in each viewer's row.
constexpr int CHAIR_STATS_SLOT = 32;

// Includes the terminator, so an id has at most 31 characters.
constexpr int GAME_ID_SIZE = 32;
constexpr int START_INFO_EXTRA_VALUE = 120;

// The values handed to a game start, stored as the start parameters.
struct StartValues
{
    int baseDepositArg = 0;
    int minDeposit = 0;
    int feeBase = 0;
    int lossCap = 0;
    int feePercent = 0;
    int largeWinThreshold = 0;
    int feeMode = 0;
    int feeValue = 0;
    int depositCap = 0;
    int onlineTimeLimit = 0;     // seconds
    // Has no StartParamIndex entry, and neither have the two game limits below; m_startParams does
    // not keep these three values after a start.
    int baseScoreArg = 0;
    int minScore = 0;
    int maxScore = 0;
    int userGameLimit = 0;
    int tableGameLimit = 0;
    // For example, a rate of 50 on an amount of 20000 comes to 100.
    int serviceFeeRate = 0;      // per ten thousand
    int serviceFeeThreshold = 0;
};

// The 14 start parameters kept by the table, in record order.
enum StartParamIndex
{
    // The position in this list is the index into m_startParams, so inserting or reordering an
    // entry changes what a stored index means.
    SP_BASE_DEPOSIT_ARG, SP_MIN_DEPOSIT, SP_FEE_BASE, SP_LOSS_CAP, SP_FEE_PERCENT,
    SP_LARGE_WIN_THRESHOLD, SP_FEE_MODE, SP_FEE_VALUE, SP_DEPOSIT_CAP, SP_ONLINE_TIME_LIMIT,
    SP_MIN_SCORE, SP_MAX_SCORE, SP_SERVICE_FEE_RATE, SP_SERVICE_FEE_THRESHOLD,
    // Sizes the arrays and is not itself an index.
    START_PARAM_COUNT
};

// Per-chair words set from outside and only cleared and copied here.
enum ChairWord
{
    // W0 has to stay first: a round reset clears from WORD_W1 to the end. A word added behind it
    // is cleared every round, and needs no change in ClearChair, which walks all words.
    WORD_W0, WORD_W1, WORD_W2, WORD_W3, WORD_W4, CHAIR_WORD_COUNT
};

// The flag summaries: three taken at a start, four set from outside.
enum FlagSummary
{
    // These three have to stay in front: StartState has room for three summaries, the ones a start
    // takes.
    SUM_FLAT_DEPOSIT_BASE, SUM_DEPOSIT_PLAY, SUM_NO_FORCE_QUIT,
    SUM_OUTSIDE_A, SUM_OUTSIDE_B, SUM_OFFLINE_GATE, SUM_OUTSIDE_D,
    FLAG_SUMMARY_COUNT
};

// Game layers derive from this class, override single steps and work directly on the protected
// state. Two chair limits are in use: the arrays have MAX_CHAIRS slots, while ValidIndex admits
// just the chairs in play. Resets cover all slots, and seating a user or adding a watcher requires
// a chair in play.
class CBaseTable
{
public:
    explicit CBaseTable(const TableParams& params = TableParams());
    // A copy would share its users with the original, and the mutex member cannot be copied in any
    // case.
    CBaseTable(const CBaseTable&) = delete;
    CBaseTable& operator=(const CBaseTable&) = delete;

    // Virtual, so that a derived table can be deleted through a pointer to this class.
    virtual ~CBaseTable();
    virtual void InitTable();
    // An override has to call this version as well, or the round state held here survives the
    // reset.
    virtual void Reset(int full);
    virtual void ResetAll();
    virtual int ClearChair(int chair);
    virtual uint32_t ResetTableState();
    virtual void RemoveWatcher(int userId, int chair);
    virtual void RemoveUser(int userId, int deleteFlag);
    // Answers the chair that was freed, or NO_CHAIR when the user had no seat.
    virtual int RemovePlayer(int userId, int deleteFlag);
    virtual int IsPlayer(int userId);
    virtual int IsWatcher(int userId);
    virtual int IsValidChair(int chair);
    virtual CTableUser* GetPlayer(int userId);
    virtual CTableUser* GetWatcher(int userId);
    virtual void PrepareGame();
    virtual int OnGamePrepared();
    virtual int ThrowDice();
    virtual int StartGame(int* chair, const StartValues& values);
    virtual int EndRound(const uint8_t* result, int size);
    virtual int GetStartInfoSize();
    virtual int FillStartInfo(uint8_t* out, int size);
    virtual void SetChairReady(int chair);
    virtual int GetTableSnapshotSize();
    virtual int FillTableSnapshot(uint8_t* out, int size, int viewer, int watcherFlag);
    virtual int GetGameTableInfoSize();
    virtual int FillGameTableInfo(uint8_t* out, int size, int viewer, int hideHands);
    virtual int GetGameStartInfoSize();
    virtual int FillGameStartInfo(uint8_t* out, int size, int viewer, int hideHands);

    // Settlement: the result record of a round.
    virtual int GetGameResultSize();
    virtual int FillGameResult(uint8_t* result, int size, int viewer);
    virtual int ComputeExtraResultFlagsA(const uint8_t* result, int size);
    virtual int ComputeExtraResultFlagsB(const uint8_t* result, int size);

    virtual int IsIdle();
    virtual int CountTeams();
    virtual int CountChairsInTeam(int team);
    virtual int CountChairsNotInTeam(int team);
    virtual int NextChairInTeam(int chair, int team);
    virtual int NextChairNotInTeam(int chair, int team);
    virtual int AssignTeams();
    virtual int OnEndRound(const uint8_t* result, int size);
    virtual int IsSameChair(int a, int b);
    virtual int InitSetCount();
    virtual int UpdateSetCount(const uint8_t* result, int size);
    virtual int GetCurrentChair();
    virtual int SetCurrentChair(int chair);
    virtual uint32_t RestartTurnTimer();
    virtual int GetNextChair(int chair);
    virtual int GetPrevChair(int chair);
    virtual int SetFirstTurn();
    virtual int GetRandomChair();
    virtual int ChooseNextBanker(const uint8_t* result, int size);
    virtual int GetResultFlags(const uint8_t* result, int size);
    virtual int GetResultExtraFlags(const uint8_t* result, int size);
    virtual int SetStatusBits(int bits);
    virtual int ClearStatusBits(int bits);
    virtual int SetStatus(int status);
    virtual int SetPlaying();
    virtual int ResetPlayStatus();
    virtual int SetExtraStatus();
    virtual int ClearExtraStatus();

    // Settlement: stakes, limits, fees, levels, applying a result.
    virtual int FillResultExtra(uint8_t* result, int size, int viewer, int32_t* extra);
    virtual int IsWinner(const uint8_t* result, int size, int chair);
    virtual int FinishTrick();
    virtual int ReservedCheckA();
    virtual int IncrementChairCounter(int chair);
    virtual int SetBankerLost(int mark);
    virtual int SetRoundDrawn();
    virtual int ComputeBaseScore(int value);
    virtual int ComputeBaseDeposit(int value);
    virtual int GetLevel(int value, int scale);
    virtual int ComputeLevels(const int32_t* scores, const int32_t* deltas, int32_t* levels);
    virtual int GetBaseByMinScore(const int32_t* scores);
    virtual int GetBaseByMinDeposit(const int32_t* deposits);
    virtual int FillLevelNames(uint8_t* result, int size, const LevelNameMap& levelNames);
    virtual int FillBaseDeposit(uint8_t* result, int size);
    // The sum is 64-bit because several int32 values can exceed that type: three deposits of
    // 1000000000 already give 3000000000.
    virtual int64_t SumChairs(const int32_t* values);
    virtual int64_t ClampLosses(const int32_t* balances, int32_t* deltas);
    virtual int64_t DeductFees(int32_t* deltas, int32_t* fees);
    virtual int64_t DeductServiceFees(const int32_t* balances, int32_t* after, int32_t* fees);
    virtual int GetFeeCapRate();
    virtual int ValidateDepositBalance(int32_t* deltas, int32_t* fees, int64_t totalFees);
    virtual int ApplyResults(const uint8_t* result, int size);
    virtual int DiscardResults(uint8_t* result, int size);
    virtual int FillPlayerResults(const uint8_t* result, int size, uint8_t* entries, int entriesSize);
    virtual void GetOnlineTime(int* seconds, int* minutes);
    virtual int AdjustScores(uint8_t* result, int size, int32_t* scoreDeltas, int32_t* depositDeltas);
    virtual int ReduceLosses(uint8_t* result, int size, int32_t* scoreDeltas);
    virtual int AddDeltas(const int32_t* scoreStakes, const int32_t* depositStakes,
                          int32_t* scoreDeltas, int32_t* depositDeltas);
    virtual int CopyBalances(uint8_t* result, int size);

    virtual int IsPlaying();
    virtual int IsChairRecentlyOffline(int chair, int seconds);
    virtual int CheckTurnTimeout(int chair, int seconds);
    virtual int GetPairScore(int a, int b, int x);
    virtual int Negate(int x);

    virtual int ComputeLoss(int chair, int units, int32_t* fee);
    virtual int SplitAmongTeam(int chair, int from, int amount);

    virtual int FillSeatList(uint8_t* out, int size, const LevelNameMap& levelNames);
    virtual int IsOptionBit24OrChairBit20();
    virtual int IsScoreOnlyRound();
    virtual int HasLargeDepositWin(const uint8_t* result, int size);
    virtual int AnyChairFlagBit10();
    virtual int AnyChairFlagBit19();
    virtual int AnyChairFlagBit9();
    virtual int AreLevelNamesHidden();
    virtual int HasUsers();
    virtual int GetLevelNamesHiddenFlag();
    virtual int IsNewTable();
    virtual int ReservedCheckB();

    virtual int SettleRound(uint8_t* result, int size, int viewer, int discard, const LevelNameMap& levelNames);
    virtual int FillRoundHeader(const uint8_t* result, int size, int value, uint8_t* header, int headerSize,
                                uint8_t* entries, int entriesSize);
    virtual int AddOnlineMinutes(const uint8_t* entries, int entriesSize);
    virtual int ApplyStoredResult(const uint8_t* report, int reportSize, const LevelNameMap& levelNames);

    virtual int GetUserAttribute(int userId);
    virtual int IsWithinSecondsOfStart(int seconds);
    virtual int CountSeatedPlayers();

    virtual int IsLossReductionEnabled();
    virtual int ApplyLossReduction(uint8_t* result, int size, int32_t* scoreDeltas);
    virtual int ReduceLoss(int loss);
    virtual void GetLossReductionTable(int* chance, int* weights, int* reductions, int n);
    virtual int GetLossReductions(int32_t* userIds, int32_t* amounts);

    virtual int GetStartInfoExtra();
    virtual int GetChairStatsSize();
    virtual const char* GetDefaultPlayerName(int chair);
    virtual int MakeTestPlayers(uint8_t* record, int size, int ownChair);
    virtual void StoreChairStats(const uint8_t* record, int size, int viewer);
    virtual void MakeTestEnterRecord(uint8_t* out, int size, int value, int table, int viewer, int hideHands);

    // Users are handed in by the server; the table keeps them until removed.
    int SeatUser(int chair, TableUserPtr user);
    // Unlike a seat, a chair can have several watchers. Answers 0 for a chair not in play, a null
    // user or an id already at the table.
    int AddWatcher(int chair, TableUserPtr user);
    // Null for an empty chair and for an index out of range. The pointer is borrowed and must not
    // be deleted.
    CTableUser* GetSeatUser(int chair) const;
    int GetWatcherCount(int chair) const;

    // Words the server sets from outside.
    void SetChairFlags(int chair, int flags);
    void SetChairFlags2(int chair, int flags);
    // A word or chair out of range is ignored without a sign to the caller, as in the other
    // setters of this group.
    void SetChairWord(ChairWord word, int chair, int value);
    void SetFlagSummary(FlagSummary summary, int value);
    // The tick survives a round reset; ClearChair and a full reset set it back to 0.
    void SetOfflineTick(int chair, uint32_t tick);
    // Every round reset zeroes the units and the points won, so values set before the reset are
    // lost.
    void SetResultUnits(int chair, int units);
    void SetPointsWon(int chair, int points);
    // A result kept by the server for a later settlement.
    void SetStoredResult(const uint8_t* result, int size);
    // Refers to the table's own buffer, which any reset empties; a caller that needs the bytes
    // longer has to copy them.
    const std::vector<uint8_t>& GetStoredResult() const { return m_storedResult; }
    int GetLossReduction(int chair) const { return ValidIndex(chair) ? m_lossReductions[chair] : 0; }

    // Platform seams, injected per table; both must outlive the table.
    void SetTickSource(CTickSource* ticks);
    // Null selects the default source again, so Random() can dereference the pointer without a
    // check.
    void SetRandomSource(CRandomSource* random);
    // The count is an unsigned 32-bit value, so ages have to be taken as uint32_t differences:
    // from 4294967290 to 5 is 11. Comparing two ticks with < goes wrong once the count has
    // wrapped.
    uint32_t Now() { return m_ticks->GetTickCount(); }
    CRandomSource& Random() { return *m_random; }

    // Read access for the layers above, the server and tests.
    int GetChairCount() const { return m_chairCount; }
    int GetStatus() const { return m_status; }
    int GetBanker() const { return m_banker; }
    // The answer -1 stands both for a chair not in play and for one without a team.
    int GetTeam(int chair) const { return ValidIndex(chair) ? m_teams[chair] : -1; }
    int GetChairStatus(int chair) const { return ValidIndex(chair) ? m_chairStatus[chair] : 0; }
    int GetTimeUsed(int chair) const { return ValidIndex(chair) ? m_timeUsed[chair] : 0; }
    int GetGamesStarted() const { return m_gamesStarted; }
    int GetSetNumber() const { return m_setNumber; }
    int GetBaseScoreValue() const { return m_baseScore; }
    int GetBaseDepositValue() const { return m_baseDeposit; }
    // The index is not checked; p must be below START_PARAM_COUNT.
    int GetStartParam(StartParamIndex p) const { return m_startParams[p]; }
    int GetDie(int i) const { return i >= 0 && i < 4 ? m_dice[i] : 0; }
    // An empty string after a round reset, which zeroes the whole buffer. The pointer is to the
    // member itself, so the text changes with the next id.
    const char* GetGameId() const { return m_gameId; }
    // The lock is taken outside because operations call one another, and std::mutex cannot be
    // locked twice by the same thread.
    std::mutex& GetLock() { return m_lock; }

    // Free operations shared by the layers.
    static int AllHaveFlags(const int32_t* words, int n, int mask);
    static int AnyHasFlags(const int32_t* words, int n, int mask);

protected:
    // What a game start stores before its checks, put back when one fails.
    static constexpr int START_SUMMARY_COUNT = 3;
    // Plain values, so saving and restoring are simple copies. A start step that changes any other
    // member before the checks needs a field here too, or a refused start leaves that change
    // behind.
    struct StartState
    {
        int32_t summaries[START_SUMMARY_COUNT];
        int32_t params[START_PARAM_COUNT];
        int baseScore;
        int baseDeposit;
    };
    // The steps of a game start shared by the table's and the game's.
    int CheckSeats(int* offender);
    StartState SaveStartState() const;
    void RestoreStartState(const StartState& s);
    void TakeStartValues(const StartValues& v, int count);
    int CheckBalances(const StartValues& v, int* offender);
    void BeginGame();

    // The member pointer selects which int32_t of a user is read, so one function serves several
    // fields, passed in the form &CTableUser::field.
    void SeatValues(int32_t CTableUser::*field, int32_t* values) const;
    int DepositBaseFactorArg() const;

    // Tests against the chairs in play, not the array size: at a table of four, chair 5 is refused
    // although its slot exists.
    bool ValidIndex(int chair) const { return chair >= 0 && chair < m_chairCount; }
    // Looks at all chairs in play, seated or not. A cleared chair has flags 0, so one empty chair
    // is enough to fail a nonzero mask.
    int AllChairsHave(int mask) const { return AllHaveFlags(m_chairFlags, m_chairCount, mask); }
    int AnyChairHas(int mask) const { return AnyHasFlags(m_chairFlags, m_chairCount, mask); }
    void DropUserEverywhere(int userId);
    void MakeGameId();
    void ResetRoundState();

    int m_tableId;
    std::mutex m_lock;      // callers serialise on it; no operation takes it
    int m_tableValue;
    int m_levelScale;
    // Set by the constructor to a value from 1 to MAX_CHAIRS; loops over the arrays rely on that
    // range.
    int m_chairCount;
    int m_options;
    int m_reservedValue;
    int m_chairCounterLimit;

    // Neither source is owned, and the destructor does not use them.
    CTickSource* m_ticks;
    CRandomSource* m_random;

    // Holds players and watchers together under their id; the user's watcher field decides which
    // of the two it is.
    std::unordered_map<int, TableUserPtr> m_userMap;
    // Points to the same users as m_userMap, so a watcher has to be erased from both before the
    // table lets go of it.
    std::unordered_map<int, TableUserPtr> m_watcherMap[MAX_CHAIRS];
    TableUserPtr m_seats[MAX_CHAIRS];
    // Indexed by word first, then chair, so one word's row can be handed on as a plain array of
    // chairs.
    int32_t m_words[CHAIR_WORD_COUNT][MAX_CHAIRS];
    int32_t m_chairFlags[MAX_CHAIRS];
    int32_t m_chairFlags2[MAX_CHAIRS];
    int32_t m_flagSummaries[FLAG_SUMMARY_COUNT];
    int32_t m_startParams[START_PARAM_COUNT];
    int32_t m_lossReductions[MAX_CHAIRS];
    int m_setNumber;
    int m_gamesStarted;
    // A reset puts it to chair 0, not to NO_CHAIR, so it is a usable index from the start.
    int m_banker;
    // -1 means no team. A round reset leaves the teams alone; a full reset and ClearChair take
    // them away.
    int32_t m_teams[MAX_CHAIRS];
    int m_lastExtraFlags;
    uint32_t m_offlineTicks[MAX_CHAIRS];
    char m_gameId[GAME_ID_SIZE];
    int32_t m_dice[4];
    int m_status;
    uint32_t m_statusTick;
    // NO_CHAIR after a reset, so it needs a range check before it is used as an index.
    int m_currentChair;
    // 0 means that no turn has begun; GetElapsedTime answers 0 for it instead of a huge age.
    uint32_t m_turnTick;
    uint32_t m_turnStartTick;
    uint32_t m_gameStartTick;
    int32_t m_timeUsed[MAX_CHAIRS];
    // A round reset rebuilds this from m_seats, which drops every bit except CHAIR_SEATED.
    int32_t m_chairStatus[MAX_CHAIRS];
    int m_baseScore;
    int m_baseDeposit;
    int m_resultFlags;
    int32_t m_pointsWon[MAX_CHAIRS];
    int32_t m_resultUnits[MAX_CHAIRS];
    int32_t m_chairCounters[MAX_CHAIRS];
    uint32_t m_tableTick;
    std::vector<uint8_t> m_storedResult;    // a result kept for a later settlement
    // The resets put this to -1 and its neighbour to 0 together with emptying m_storedResult; the
    // three have to change as one.
    int m_storedResultA;
    int m_storedResultB;
    // Row by viewer, then chair: at a table of four, viewer 2 and chair 1 give slot 2 * 4 + 1 = 9,
    // at byte 288. The vector is empty after construction, so its size has to be checked before a
    // slot is read.
    std::vector<uint8_t> m_chairStats;      // chair count x chair count slots
};

// Free random operations over a table's source.
int RollTwoDice(int32_t* a, int32_t* b, CRandomSource& random);
// Appends a random order of 0..n-1 to the array.
int MakeRandomPermutation(std::vector<int>& array, int n, CRandomSource& random);
// Age of a tick in seconds and minutes; 0 with both outputs 0 when the tick is 0
// and seconds 0 when above the cap.
int GetElapsedTime(uint32_t now, uint32_t tick, int* seconds, int* minutes, int cap);
