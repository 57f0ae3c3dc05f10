// The vocabulary of the rules engine: card ids, suits, values, faces, the
// unit, deck and bid records, the status and flag words, the start codes.
#pragma once

#include <cstdint>
#include <vector>

#include "records/card_ids.h"

constexpr int DECK_COUNT = 3;
constexpr int FIRST_JOKER = 156;
constexpr int JOKER_SUIT = 4;
constexpr int SMALL_JOKER = 1;
constexpr int BIG_JOKER = 2;
constexpr int MAX_BIDS = 32;
constexpr int MAX_BOTTOM_CARDS = 32;
constexpr int MIN_RUN_TABLE_SIZE = 16;

// Faces: face = suit * VALUES_PER_SUIT + value. Suits 0..3 use 1..13, 15..27,
// 29..41, 43..55; small joker 57, big joker 58. Faces 0, 14, 28, 42, 56 unused.
constexpr int VALUES_PER_SUIT = 14;
constexpr int FACE_SLOTS = 59;
// Value slots: 1..13 the plain values, 15 small jokers, 16 big jokers.
constexpr int VALUE_SLOTS = 17;
constexpr int SMALL_JOKER_SLOT = 15;
constexpr int BIG_JOKER_SLOT = 16;

// Values in playing order.
enum CardValue
{
    VALUE_THREE = 1, VALUE_FOUR, VALUE_FIVE, VALUE_SIX, VALUE_SEVEN, VALUE_EIGHT,
    VALUE_NINE, VALUE_TEN, VALUE_JACK, VALUE_QUEEN, VALUE_KING, VALUE_ACE, VALUE_TWO
};

// The second argument is ignored (callers pass the table option bits).
inline int CardSuitOf(int card, int = 0)
{
    if (!IsValidCardId(card))
        return -1;
    return card < FIRST_JOKER ? card / 39 : JOKER_SUIT;
}

inline int CardValueOf(int card, int = 0)
{
    if (!IsValidCardId(card))
        return 0;
    return card < FIRST_JOKER ? card % 13 + 1 : (card & 1) + 1;
}

// Face index of a card, -1 for an id outside the deck.
inline int CardFaceOf(int card)
{
    if (!IsValidCardId(card))
        return -1;
    return CardSuitOf(card) * VALUES_PER_SUIT + CardValueOf(card);
}

inline bool IsValidFace(int face)
{
    return face > 0 && face < FACE_SLOTS && face % VALUES_PER_SUIT != 0;
}

// This game's card points: the five 5, the ten and the king 10.
inline int CardPointsOfValue(int value)
{
    switch (value)
    {
    case VALUE_FIVE: return 5;
    case VALUE_TEN:
    case VALUE_KING: return 10;
    default: return 0;
    }
}

// Card types (unit types), one bit each; 0 is no valid type.
constexpr int UNIT_SINGLE = 1;
constexpr int UNIT_PAIR = 2;
constexpr int UNIT_TRIPLE = 4;
constexpr int UNIT_STRAIGHT = 16;
constexpr int UNIT_PAIR_STRAIGHT = 32;
constexpr int UNIT_TRIPLE_STRAIGHT = 64;
constexpr int UNIT_BOMB = 256;
constexpr int UNIT_BOMB_RUN = 512;
constexpr int UNIT_ALL_JOKERS = 1024;
constexpr int UNIT_THREE_WITH_TWO = 4096;
constexpr int UNIT_TRIPLES_WITH_PAIRS = 8192;
constexpr int UNIT_ATOM = 0x4000;

// Card status in the deck.
constexpr int CARD_IN_DECK = 0;
constexpr int CARD_HELD = 1;
constexpr int CARD_PLAYED = -1;
constexpr int CARD_PICKED = -2;
constexpr int CARD_NOT_IN_DECK = -999999;

// Table status word.
constexpr int TS_PLAYING = 1;
constexpr int TS_BIDDING = 2;
constexpr int TS_THROWING = 0x100;
constexpr int TS_FOLLOWING = 0x200;
constexpr int TS_EXTRA = 0x1000;
constexpr int TS_WAITING_READY = 0x2000;

// Round-result flags (first word of the result record).
constexpr int RF_BANKER_WINS = 1;
constexpr int RF_DRAW = 2;
constexpr int RF_BANKER_LOSES = 4;
constexpr int RF_BANKER_LOSES_MARKED = 8;
constexpr int RF_THIRD_PARTNER_OF_FIRST = 0x10000;
constexpr int RF_PARTNERS_FIRST_TWO = 0x20000;
constexpr int RF_THIRD_PARTNER_OF_SECOND = 0x40000;
constexpr int RF_GAME_OVER = 0x80000;

// Per-chair status word.
constexpr int CHAIR_SEATED = 1;
constexpr int CHAIR_READY = 2;

// Per-chair flag words, set by the server.
constexpr int CF_SHOW_PARTNER_HAND = 1;
constexpr int CF_FLAT_DEPOSIT_BASE = 2;
constexpr int CF_DEPOSIT_PLAY = 4;
constexpr int CF_ROUND_IS_GAME = 8;
constexpr int CF_ATOMS_BY_COUNT = 16;
constexpr int CF_NO_FORCE_QUIT = 0x4000;
constexpr int CF_BIT9 = 0x200;
constexpr int CF_BIT10 = 0x400;
constexpr int CF_BIT19 = 0x80000;
constexpr int CF_BIT20 = 0x100000;
constexpr int CF2_HIDE_LEVEL_TITLES = 1;

// Table option bits (construction parameter; 0 in this program).
constexpr int OPT_BOMB_PLUS_ONE = 2;
constexpr int OPT_LOW_RUNS = 4;
constexpr int OPT_NO_TWO_IN_RUNS = 8;
constexpr int OPT_AUCTION_ONE_ROUND = 0x100000;
constexpr int OPT_AUCTION_LOWEST = 0x200000;
constexpr int OPT_NO_DEPOSIT_CHECK = 0x400000;
constexpr int OPT_FLAG_24 = 0x1000000;
constexpr int OPT_LARGE_WIN_FLAG = 0x2000000;
constexpr int OPT_CLAMP_OWN_BALANCE = 0x4000000;

// Game-start codes; 1 means started.
constexpr int START_OK = 1;
constexpr int ERR_START_EMPTY_CHAIR = -10010;
constexpr int ERR_START_DEPOSIT_LOW = -10001;
constexpr int ERR_START_SCORE_LOW = -10100;
constexpr int ERR_START_SCORE_HIGH = -10200;
constexpr int ERR_START_USER_GAMES = -10300;
constexpr int ERR_START_TABLE_GAMES = -10400;

// The analysis of a selection.
struct CardUnit
{
    int32_t type = 0;         // UNIT_*, 0 when no valid unit
    int32_t wildcard = 0;     // 1 when matched with the help of wildcards
    int32_t rank = 0;         // orders units of one type
    int32_t reserved[4] = {0, 0, 0, 0};
};

// One deck entry.
struct CardRecord
{
    int32_t card = NO_CARD;
    int32_t suit = -1;
    int32_t value = 0;
    int32_t status = CARD_IN_DECK;
    int32_t owner = NO_CHAIR;
    int32_t reserved1 = -1;
    int32_t reserved2 = 0;
};

// One auction entry (28 bytes on the wire).
struct BidRecord
{
    int32_t chair = NO_CHAIR;
    int32_t passed = 0;
    int32_t value = 0;
    int32_t reserved[4] = {0, 0, 0, 0};
};
constexpr int BID_RECORD_SIZE = 28;
static_assert(BID_RECORD_SIZE == 7 * 4, "bid record layout");

// Width of a run (cards per value) -> fewest values it needs; 0 = no minimum.
constexpr int DEFAULT_MIN_RUN[MIN_RUN_TABLE_SIZE] = {0, 5, 3, 2, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0};

// The 21 construction parameters; every instance in this program uses the defaults.
struct TableParams
{
    int tableId = -1;
    int tableValue = -1;
    int levelScale = 1;
    int chairCount = 4;
    int options = 0;
    int reservedValue = 0;
    int chairCounterLimit = 3;
    int totalCards = TOTAL_CARDS;
    int decks = DECK_COUNT;
    int maxHand = 41;
    int bottomCards = 0;
    int faceSlots = FACE_SLOTS;
    int valuesPerSuit = VALUES_PER_SUIT;
    int valueSlots = VALUE_SLOTS;
    const int* minRunTable = DEFAULT_MIN_RUN;   // copied when given
    int turnSeconds = 30;
    int timingA = 4;
    int timingB = 2;
    int maxBid = 400;
    int minBid = 0;
    int defaultBid = 100;
};

// Small operations on card lists (plain int arrays padded with -1).
int CountCards(const int* list, int n);
int GetFirstCard(const int* list, int n);
int SumInts(const int* values, int n);
int AreCardsDistinct(const int* list, int n);
int CopyCardRecords(std::vector<CardRecord>& destination, const std::vector<CardRecord>& source);
