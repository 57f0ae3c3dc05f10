// The card layer: the deck of records in deal order, every chair's hand kept
// both as held records and as face counts, shuffle, build and deal, card
// and face queries, card moves and points, the auction for the banker, and
// the test-deal file that records or replays a deal.
#pragma once

#include "rules/base_table.h"

#include <string>
#include <vector>

// The card layer's part of TableSnapshot.
constexpr int SNAPSHOT_CARD_SIZE = 5764;
// Each SNAP_ value is a byte offset from the start of the whole snapshot, so the card fields begin
// where the base layer's 444 bytes end. The seven deck parameters take 28 bytes, which puts the
// next block at 472.
constexpr int SNAP_DECK_PARAMS = 444;
constexpr int SNAP_MIN_RUN = 472;
constexpr int SNAP_TIMING = 536;
constexpr int SNAP_BOTTOM_CARDS = 568;
// Every chair has a fixed row of CARD_LIST_SIZE words: 8 chairs by 64 entries by 4 bytes is 2048,
// and 696 + 2048 gives the offset of the bid count.
constexpr int SNAP_HANDS = 696;
constexpr int SNAP_BID_COUNT = 2744;
constexpr int SNAP_BIDS = 2748;
constexpr int SNAP_AUCTION = 3644;
constexpr int SNAP_CHAIR_LISTS = 3664;
constexpr int SNAP_CHAIR_CARD_WORDS = 5712;
constexpr int SNAP_THROW_COUNTER = 5744;

// These checks tie the offsets to the table limits at compile time: raising MAX_CHAIRS or
// CARD_LIST_SIZE, say, stops the build until the later offsets are moved to match.
static_assert(SNAPSHOT_BASE_SIZE == SNAP_DECK_PARAMS, "snapshot layout");
static_assert(SNAP_DECK_PARAMS + 7 * 4 == SNAP_MIN_RUN, "snapshot layout");
static_assert(SNAP_MIN_RUN + 4 * MIN_RUN_TABLE_SIZE == SNAP_TIMING, "snapshot layout");
static_assert(SNAP_TIMING + 8 * 4 == SNAP_BOTTOM_CARDS, "snapshot layout");
static_assert(SNAP_BOTTOM_CARDS + 4 * MAX_BOTTOM_CARDS == SNAP_HANDS, "snapshot layout");
static_assert(SNAP_HANDS + 4 * MAX_CHAIRS * CARD_LIST_SIZE == SNAP_BID_COUNT, "snapshot layout");
static_assert(SNAP_BIDS + BID_RECORD_SIZE * MAX_BIDS == SNAP_AUCTION, "snapshot layout");
static_assert(SNAP_AUCTION + 5 * 4 == SNAP_CHAIR_LISTS, "snapshot layout");
static_assert(SNAP_CHAIR_LISTS + 4 * MAX_CHAIRS * CARD_LIST_SIZE == SNAP_CHAIR_CARD_WORDS, "snapshot layout");
static_assert(SNAP_CHAIR_CARD_WORDS + 4 * MAX_CHAIRS == SNAP_THROW_COUNTER, "snapshot layout");
static_assert(SNAP_THROW_COUNTER + 4 <= SNAPSHOT_CARD_SIZE, "snapshot layout");

// The bid request: RequestHead (chair in the fourth field), pass flag, value.
constexpr int BID_REQUEST_SIZE = 24;
// Byte offsets of four-byte fields; the last starts at 20 and ends at 24, the least size Bid
// accepts.
constexpr int BID_REQUEST_CHAIR = 12;
constexpr int BID_REQUEST_PASS = 16;
constexpr int BID_REQUEST_VALUE = 20;

// The result record's game-over count.
constexpr int RESULT_CARD_SIZE = 580;
constexpr int RESULT_GAME_OVER_COUNT = 560;

constexpr int TEST_DECK_TEXT_MAX = 4096;
constexpr int TEST_DECK_FIELDS_MAX = 514;

// A card id leads through m_indexOfCard to its record in m_deck, and a held record is mirrored by
// one count in m_faceCounts for its owner. Code that changes the status or owner of a held record
// must change that count too, because hand sizes are read from the counts while hand lists are
// read from the records.
class CCardTable : public CBaseTable
{
public:
    explicit CCardTable(const TableParams& params = TableParams());
    ~CCardTable() override;

    void Reset(int full) override;
    void PrepareGame() override;
    int EndRound(const uint8_t* result, int size) override;
    int GetTableSnapshotSize() override;
    int FillTableSnapshot(uint8_t* out, int size, int viewer, int watcherFlag) override;
    int GetGameResultSize() override;
    int UpdateSetCount(const uint8_t* result, int size) override;

    virtual int MakeDefaultThrow(uint8_t* request, int size);
    virtual int AssignBankerTeams();
    virtual int GetDealStartIndex();
    virtual int GetCutPosition();
    virtual int GetFlipCard();
    virtual int ChooseFirstDealChair();
    virtual int ChooseFirstPlayer();
    virtual int ChooseNextFirstDealChair(const uint8_t* result, int size);
    virtual int ChooseNextFirstPlayer(const uint8_t* result, int size);
    virtual int IsLeadTurn();
    virtual int NextChairWithCards(int chair);
    virtual void Shuffle();
    virtual int BuildDeck(const std::vector<int>& permutation);
    // The permutation is replaced only after every piece has passed, so a refused replay leaves it
    // as it was. With the shuffle 3, 0, 4, 1, 2 and a recorded Total of "2|0|", the deal order
    // becomes 2, 0, 3, 4, 1.
    virtual void LoadOrSaveTestDeck(std::vector<int>& permutation);
    virtual int LoadOrSaveTestValue(const char* key, int* value);
    virtual int GetCardsPerChair();
    virtual void Deal();
    virtual int CheckDeck();
    virtual int FindCard(int card);
    virtual int GetCardAt(int index);
    virtual int GetChairCardCount(int chair);
    virtual int ChairHoldsCard(int chair, int card);
    virtual int ValidateThrowCards(int chair, const int* list);
    virtual int ValidateCardList(int chair, const int* list, int n);
    virtual int GetChairCards(int chair, int* list, int n);
    virtual int GetFirstCardOfChair(int chair);
    virtual int GetCardOwner(int card);
    virtual int GetCardStatus(int card);
    virtual int SetCardStatus(int card, int status);
    virtual int SetCardOwner(int card, int chair);
    virtual int MoveCard(int card, int chair);
    virtual uint32_t RemoveCards(int chair, const int* list);
    virtual int DecFaceCountOfCard(int chair, int card);
    virtual int IncFaceCountOfCard(int chair, int card);
    virtual int DecFaceCount(int chair, int index);
    virtual int IncFaceCount(int chair, int index);
    virtual int IsFlipCardFace(int card);
    virtual int CountFaces(const int* list, int n, int* faces);
    virtual int SelectCardsByFaces(const int* faces, const int* list, int n, int* out);
    virtual int PickCardsForFaces(const int* faces, int* out, int chair);
    virtual int TakeCardOfFace(std::vector<CardRecord>& deck, int chair, int face);
    virtual int FindCardOfFace(int face);
    virtual int GetFaceIndex(int card);
    virtual int CountDistinctFaces(const int* faces);
    virtual int CountDistinctValues(const int* values);
    virtual int SumFaceCounts(const int* faces);
    virtual int SumValueCounts(const int* values);
    virtual int GetFirstFace(const int* faces);
    virtual int GetFirstValue(const int* values);
    virtual int GetCardSuit(int card);
    virtual int GetCardValue(int card);
    virtual int ReservedCardQuery();
    virtual int EqualsIgnoringBits(int a, int b, int mask);
    virtual int IsFaceRun(const int* faces, int length, int width);
    virtual int SetThrowingStatus();
    // Moves the turn itself, one chair at a time, whereas NextChairWithCards only looks and leaves
    // the current chair alone.
    virtual int AdvanceToChairWithCards();
    virtual int RecordThrow(int chair, const int* cards, int value);
    virtual int ClearThrow();
    virtual int GetPointsOfCards(const int* cards);
    virtual int ReservedPointsHookA();
    virtual int AddPointsInPlay(const int* cards);
    virtual int ReservedPointsHookB();
    // Scores by value: 4 gives 5 points, 9 and 12 give 10, other values nothing. With the default
    // GetCardValue, cards 3, 8 and 0 have values 4, 9 and 1, so together they are worth 15.
    virtual int GetCardPoints(int card);
    virtual int OnChairDone(int chair);
    // Answers 1 when the bid was recorded; whether the auction is over goes to decided, and
    // calling EndAuction is left to the caller. In a one-round auction of three chairs where the
    // highest wins, with a current bid of 0 and a limit of 3, the bids 1, 2, 2 make the third
    // chair banker at 2. If all pass, m_banker keeps its value and the default bid stands.
    virtual int Bid(const uint8_t* request, int size, int* decided);
    // Hands the turn to m_banker and derives the teams from it, so the banker must be settled
    // before this call.
    virtual int EndAuction();
    virtual int ReservedAuctionHook();
    // The limit is the turn time plus 2000 ticks of grace: 20 seconds give 22000, and exactly
    // 22000 is still in time. A negative turn time counts as 0.
    virtual int IsTurnTimedOut();
    virtual int ValidateThrow(const uint8_t* request, int size, const int* cards, int type, int* out);

    // The test-deal file. A shuffle consults it only when one is set; the
    // explicit calls fall back to the default.
    void SetTestDealFile(const std::string& path) { m_testDealFile = path; }
    const std::string& GetTestDealFile() const { return m_testDealFile; }
    // test.ini in the program's folder.
    static std::string DefaultTestDealFile();

    void SetChairCardList(int chair, const int* list);
    void SetChairCardWord(int chair, int value);

    int GetDeckSize() const { return static_cast<int>(m_deck.size()); }
    const CardRecord* GetDeckRecord(int index) const;
    const int* GetFaceCounts(int chair) const;
    int GetBottomCard(int i) const;
    int GetBidCount() const { return m_bidCount; }
    int GetCurrentBid() const { return m_currentBid; }
    int GetFirstDealChair() const { return m_firstDealChair; }
    int GetFirstPlayer() const { return m_firstPlayer; }
    int GetCutPositionValue() const { return m_cutPosition; }
    int GetFlipCardValue() const { return m_flipCard; }
    int GetPointsInPlay() const { return m_pointsInPlay; }
    int GetThrowCounter() const { return m_throwCounter; }

protected:
    // Checks both the configured slot count and the width of a row in m_faceCounts, since the face
    // is used to index that row. With 54 slots, face 53 passes and 54 does not.
    bool ValidFaceIndex(int face) const { return face >= 0 && face < m_faceSlots && face < CARD_LIST_SIZE; }
    int FirstIndexOf(int card) const;
    void ResetCardState();
    std::string TestDealPath() const;

    int m_totalCards;
    int m_decks;
    int m_maxHand;
    int m_bottomCards;
    int m_faceSlots;
    int m_valuesPerSuit;
    int m_valueSlots;
    int32_t m_minRun[MIN_RUN_TABLE_SIZE];
    int m_turnSeconds;
    // The snapshot sends m_timingA before m_timingB, the reverse of the order here.
    int m_timingB;
    int m_timingA;
    int m_maxBid;
    int m_minBid;
    int m_defaultBid;
    int m_firstDealChair;
    int m_firstPlayer;
    // The order is the deal order, and m_indexOfCard stores positions in it, so reordering the
    // records makes that index stale until it is rebuilt.
    std::vector<CardRecord> m_deck;
    int32_t m_faceCounts[MAX_CHAIRS][CARD_LIST_SIZE];
    int32_t m_bottom[MAX_BOTTOM_CARDS];
    int m_bidCount;
    BidRecord m_bids[MAX_BIDS];
    int m_currentBid;
    int m_dealStart;
    int m_cutPosition;
    int m_flipCard;
    int m_pointsInPlay;
    int32_t m_chairCardLists[MAX_CHAIRS][CARD_LIST_SIZE];
    int32_t m_chairCardWords[MAX_CHAIRS];
    uint32_t m_removalTick;
    int m_throwCounter;

    // Deck index of the first record of each id, -1 when absent.
    int m_indexOfCard[TOTAL_CARDS];
    std::string m_testDealFile;
};
