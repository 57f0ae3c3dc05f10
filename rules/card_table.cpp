// The card layer's state, the shuffle, the deck and the deal.
#include "rules/card_table.h"

#include "records/record_writer.h"

#include <algorithm>
#include <cstring>

namespace {

// Holds the deck and each chair's face counts, and carries a game from shuffle to deal.
// PrepareGame drives it: a random permutation becomes the deck records and their reverse index,
// the chairs draw from that deck in turn, and the cut, flip card and first player are settled
// afterwards. EndRound picks the next starting chairs, which survive a partial Reset but not a
// full one. Deck positions and card ids are different numbers here, with m_indexOfCard leading
// from an id back to its position.
int Clamp(int v, int lo, int hi)
{
    return std::min(std::max(v, lo), hi);
}

} // namespace

// Sizes that bound the fixed arrays are clamped to them, so an oversized parameter cannot index
// past their end. Values per suit is at least 1 because CheckDeck divides by it.
CCardTable::CCardTable(const TableParams& params)
    : CBaseTable(params),
      m_totalCards(Clamp(params.totalCards, 0, TOTAL_CARDS)),
      m_decks(params.decks),
      m_maxHand(params.maxHand),
      m_bottomCards(Clamp(params.bottomCards, 0, MAX_BOTTOM_CARDS)),
      m_faceSlots(Clamp(params.faceSlots, 0, CARD_LIST_SIZE)),
      m_valuesPerSuit(std::max(params.valuesPerSuit, 1)),
      m_valueSlots(Clamp(params.valueSlots, 0, CARD_LIST_SIZE)),
      m_turnSeconds(params.turnSeconds),
      m_timingB(params.timingB),
      m_timingA(params.timingA),
      m_maxBid(params.maxBid),
      m_minBid(params.minBid),
      m_defaultBid(params.defaultBid)
{
    // Without a table all widths stay 0, meaning no minimum run length; a given table must have
    // MIN_RUN_TABLE_SIZE entries and is copied, so it need not outlive the constructor.
    std::fill(std::begin(m_minRun), std::end(m_minRun), 0);
    if (params.minRunTable)
        std::copy(params.minRunTable, params.minRunTable + MIN_RUN_TABLE_SIZE, m_minRun);
    // ResetCardState leaves these two alone, so they need their own starting values.
    m_firstDealChair = NO_CHAIR;
    m_firstPlayer = NO_CHAIR;
    ResetCardState();
}

CCardTable::~CCardTable() = default;

void CCardTable::Reset(int full)
{
    CBaseTable::Reset(full);
    // A partial reset keeps the chairs chosen by EndRound for the next round; only a full one
    // forgets them.
    if (full)
    {
        m_firstDealChair = NO_CHAIR;
        m_firstPlayer = NO_CHAIR;
    }
    ResetCardState();
}

void CCardTable::ResetCardState()
{
    m_deck.clear();
    // The empty mark is -1 because 0 is a real deck position.
    std::fill(std::begin(m_indexOfCard), std::end(m_indexOfCard), -1);
    std::memset(m_faceCounts, 0, sizeof m_faceCounts);
    std::fill(std::begin(m_bottom), std::end(m_bottom), 0);
    m_bidCount = 0;
    std::fill(std::begin(m_bids), std::end(m_bids), BidRecord());
    std::memset(m_chairCardLists, 0, sizeof m_chairCardLists);
    std::fill(std::begin(m_chairCardWords), std::end(m_chairCardWords), 0);
    // Relies on m_defaultBid being set already, which the constructor's initialiser list ensures.
    m_currentBid = m_defaultBid;
    m_dealStart = 0;
    m_cutPosition = -1;
    m_flipCard = NO_CARD;
    m_pointsInPlay = 0;
    m_removalTick = 0;
    m_throwCounter = 0;
}

void CCardTable::PrepareGame()
{
    // The order matters: Deal needs the built deck, the start index and the first-deal chair;
    // GetFlipCard reads m_cutPosition; and ChooseFirstPlayer returns the banker drawn here.
    Shuffle();
    m_banker = GetRandomChair();
    m_dealStart = GetDealStartIndex();
    m_firstDealChair = ChooseFirstDealChair();
    Deal();
    m_cutPosition = GetCutPosition();
    m_flipCard = GetFlipCard();
    m_firstPlayer = ChooseFirstPlayer();
}

int CCardTable::EndRound(const uint8_t* result, int size)
{
    // Both choices are stored before the base layer ends the round, so they are made from the
    // table's state as the round left it.
    m_firstDealChair = ChooseNextFirstDealChair(result, size);
    m_firstPlayer = ChooseNextFirstPlayer(result, size);
    return CBaseTable::EndRound(result, size);
}

// The card layer's result is the table layer's, padded to its own size.
int CCardTable::GetGameResultSize()
{
    return RESULT_CARD_SIZE;
}

int CCardTable::UpdateSetCount(const uint8_t* result, int size)
{
    // The whole 4-byte word must fit in the result; a null or shorter one leaves the count
    // unchanged, and the current number is returned either way.
    if (result && size >= RESULT_GAME_OVER_COUNT + 4)
        m_setNumber += Get32(result + RESULT_GAME_OVER_COUNT);
    return m_setNumber;
}

int CCardTable::GetDealStartIndex()
{
    return 0;
}

int CCardTable::GetCutPosition()
{
    // With 162 cards the cut falls at position 81.
    return m_totalCards / 2;
}

int CCardTable::GetFlipCard()
{
    // Depends on m_cutPosition, which is -1 after a reset until PrepareGame sets it.
    return GetCardAt(m_cutPosition);
}

int CCardTable::ChooseFirstDealChair()
{
    return Random().RandomInt(m_chairCount);
}

int CCardTable::ChooseFirstPlayer()
{
    return m_banker;
}

int CCardTable::ChooseNextFirstDealChair(const uint8_t*, int)
{
    return Random().RandomInt(m_chairCount);
}

int CCardTable::ChooseNextFirstPlayer(const uint8_t*, int)
{
    return m_banker;
}

// The generator is seeded once per table source, so no per-call salt.
void CCardTable::Shuffle()
{
    std::vector<int> permutation;
    permutation.reserve(static_cast<size_t>(m_totalCards));
    MakeRandomPermutation(permutation, m_totalCards, Random());
    // Runs before BuildDeck, so an order changed by the test file goes through the same
    // permutation check as a random one.
    if (!m_testDealFile.empty())
        LoadOrSaveTestDeck(permutation);
    BuildDeck(permutation);
}

// Empties the deck and the hands first; a list that is not an order of
// 0..total-1 (an id out of range, twice, or missing) builds nothing.
int CCardTable::BuildDeck(const std::vector<int>& permutation)
{
    m_deck.clear();
    std::fill(std::begin(m_indexOfCard), std::end(m_indexOfCard), -1);
    std::memset(m_faceCounts, 0, sizeof m_faceCounts);
    std::fill(std::begin(m_bottom), std::end(m_bottom), 0);
    if (static_cast<int>(permutation.size()) != m_totalCards)
        return 0;
    // Growing from an empty vector gives fresh records, so each card starts as in the deck and
    // without an owner.
    m_deck.resize(permutation.size());
    for (size_t i = 0; i < permutation.size(); ++i)
    {
        const int card = permutation[i];
        // An index already set means the id came earlier: with four cards, {0, 2, 2, 3} fails at
        // the second 2. As the length was checked above, having no repeats and no id out of range
        // also proves that none is missing.
        if (card < 0 || card >= m_totalCards || m_indexOfCard[card] >= 0)
        {
            m_deck.clear();
            // The entries made before the failure must go as well, or they would point into the
            // emptied deck.
            std::fill(std::begin(m_indexOfCard), std::end(m_indexOfCard), -1);
            return 0;
        }
        m_indexOfCard[card] = static_cast<int>(i);
        CardRecord& record = m_deck[i];
        record.card = card;
        record.suit = GetCardSuit(card);
        record.value = GetCardValue(card);
    }
    return static_cast<int>(m_deck.size());
}

int CCardTable::GetCardsPerChair()
{
    // Integer division: 162 cards without bottom cards give 40 to each of four chairs, and the
    // last two are not dealt to anyone.
    return (m_totalCards - m_bottomCards) / m_chairCount;
}

// Round by round, each chair from the first-deal chair on in turn order
// takes one card; every record is dealt at most once.
void CCardTable::Deal()
{
    const int deckSize = static_cast<int>(m_deck.size());
    // The empty deck is turned away before its size is used as a divisor.
    if (deckSize == 0 || !ValidIndex(m_firstDealChair))
        return;
    const int rounds = GetCardsPerChair();
    int dealt = 0;
    // Adding the deck size and reducing again brings a negative start into range: -5 with 162
    // cards becomes 157.
    int index = (m_dealStart % deckSize + deckSize) % deckSize;
    auto advance = [&] {
        ++dealt;
        // Wraps at the end of the deck, so a start in the middle still reaches the cards before
        // it.
        if (++index == deckSize)
            index = 0;
    };
    for (int round = 0; round < rounds && dealt < deckSize; ++round)
    {
        int chair = m_firstDealChair;
        for (int k = 0; k < m_chairCount && dealt < deckSize; ++k, advance())
        {
            CardRecord& record = m_deck[static_cast<size_t>(index)];
            record.status = CARD_HELD;
            record.owner = chair;
            // Takes the deck position, not the card id, and must run before advance moves the
            // position on.
            IncFaceCount(chair, index);
            chair = GetNextChair(chair);
        }
    }
    // Bottom cards continue where the hands stopped. Only their ids are copied; the records keep
    // the in-deck status and no owner.
    for (int i = 0; i < m_bottomCards && dealt < deckSize; ++i, advance())
        m_bottom[i] = m_deck[static_cast<size_t>(index)].card;
}

int CCardTable::CheckDeck()
{
    int faces[CARD_LIST_SIZE] = {};
    for (const CardRecord& record : m_deck)
    {
        int face = record.suit * m_valuesPerSuit + record.value;
        if (!ValidFaceIndex(face))
            return 0;
        ++faces[face];
    }
    for (int face = 0; face < m_faceSlots; ++face)
    {
        // Multiples of the suit width are gaps in the face numbering and must stay empty. With 59
        // slots of width 14 that leaves 54 real faces, and three copies of each make 162 cards.
        bool used = face % m_valuesPerSuit != 0;
        if (used && faces[face] != m_decks)
            return 0;
        if (!used && faces[face] != 0)
            return 0;
    }
    return 1;
}

void CCardTable::SetChairCardList(int chair, const int* list)
{
    // Copies CARD_LIST_SIZE entries, so the list must be that long even when it holds few cards; a
    // bad chair or null list is ignored.
    if (chair >= 0 && chair < MAX_CHAIRS && list)
        std::copy(list, list + CARD_LIST_SIZE, m_chairCardLists[chair]);
}

void CCardTable::SetChairCardWord(int chair, int value)
{
    if (chair >= 0 && chair < MAX_CHAIRS)
        m_chairCardWords[chair] = value;
}

const CardRecord* CCardTable::GetDeckRecord(int index) const
{
    // The pointer leads into m_deck and is valid only until the deck is next cleared or rebuilt.
    return index >= 0 && index < static_cast<int>(m_deck.size()) ? &m_deck[static_cast<size_t>(index)] : nullptr;
}

const int* CCardTable::GetFaceCounts(int chair) const
{
    // Gives the live table of the chair, not a snapshot, so later deals and resets show through
    // it.
    return chair >= 0 && chair < MAX_CHAIRS ? m_faceCounts[chair] : nullptr;
}

int CCardTable::GetBottomCard(int i) const
{
    return i >= 0 && i < MAX_BOTTOM_CARDS ? m_bottom[i] : NO_CARD;
}
