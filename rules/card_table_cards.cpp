// Card and face queries, and the moves that keep a hand's records and its
// face counts in step. Ids and faces are range-checked before they index.
#include "rules/card_table.h"

#include <algorithm>

// Answers questions about cards, hands and faces, and carries out the changes of owner and status.
// An id is turned into a deck index by FirstIndexOf, and the record found there supplies status,
// owner, suit and value, while the size of a hand is summed from m_faceCounts. The four methods
// that change a record pair the change with DecFaceCount or IncFaceCount whenever a held card is
// involved. The remaining helpers convert between card lists and arrays of counts per face. Both
// the deck and its index must be filled before these calls find anything.
int CCardTable::FirstIndexOf(int card) const
{
    return card >= 0 && card < TOTAL_CARDS ? m_indexOfCard[card] : -1;
}

int CCardTable::IsLeadTurn()
{
    return (m_status & TS_FOLLOWING) == 0;
}

int CCardTable::NextChairWithCards(int chair)
{
    if (!ValidIndex(chair))
        return NO_CHAIR;
    // The starting chair itself is not tested, so NO_CHAIR is also the answer when it is the only
    // one with cards. The loop ends only because GetNextChair comes back round to it.
    for (int c = GetNextChair(chair); c != chair; c = GetNextChair(c))
        if (GetChairCardCount(c) > 0)
            return c;
    return NO_CHAIR;
}

int CCardTable::FindCard(int card)
{
    return FirstIndexOf(card);
}

int CCardTable::GetCardAt(int index)
{
    const CardRecord* record = GetDeckRecord(index);
    return record ? record->card : NO_CARD;
}

int CCardTable::GetChairCardCount(int chair)
{
    return ValidIndex(chair) ? SumFaceCounts(m_faceCounts[chair]) : 0;
}

int CCardTable::ChairHoldsCard(int chair, int card)
{
    // An unknown id gives index -1 and no record, so it answers 0 instead of reading outside the
    // deck.
    const CardRecord* record = GetDeckRecord(FirstIndexOf(card));
    return record && ValidIndex(chair) && record->status == CARD_HELD && record->owner == chair;
}

int CCardTable::ValidateThrowCards(int chair, const int* list)
{
    return ValidateCardList(chair, list, CARD_LIST_SIZE);
}

int CCardTable::ValidateCardList(int chair, const int* list, int n)
{
    // The distinct check matters because a card listed twice would pass ChairHoldsCard both times.
    // A list with no card in it is refused as well.
    if (!list || n < 1 || CountCards(list, n) < 1 || !AreCardsDistinct(list, n))
        return 0;
    // NO_CARD entries may stand anywhere in the list, so gaps between cards are accepted.
    for (int i = 0; i < n; ++i)
        if (list[i] != NO_CARD && !ChairHoldsCard(chair, list[i]))
            return 0;
    return 1;
}

int CCardTable::GetChairCards(int chair, int* list, int n)
{
    if (!list || n < 1)
        return 0;
    // Clearing first leaves the entries behind the last card empty, so callers can read the full
    // list without using the count.
    ClearCardList(list, n);
    int count = 0;
    for (const CardRecord& record : m_deck)
    {
        // A hand larger than n is cut off here, and the answer is then n, not the size of the
        // hand.
        if (count >= n)
            break;
        if (record.status == CARD_HELD && record.owner == chair && ValidIndex(chair))
            list[count++] = record.card;
    }
    return count;
}

int CCardTable::GetFirstCardOfChair(int chair)
{
    for (const CardRecord& record : m_deck)
        if (record.status == CARD_HELD && record.owner == chair && ValidIndex(chair))
            return record.card;
    return NO_CARD;
}

int CCardTable::GetCardOwner(int card)
{
    const CardRecord* record = GetDeckRecord(FirstIndexOf(card));
    return record ? record->owner : NO_CHAIR;
}

int CCardTable::GetCardStatus(int card)
{
    const CardRecord* record = GetDeckRecord(FirstIndexOf(card));
    return record ? record->status : CARD_NOT_IN_DECK;
}

// A change of status or owner moves the card's face count with it, so the
// two views of a hand never disagree; a card is never held outside the
// table's chairs (such a change is refused and the old value answered).
int CCardTable::SetCardStatus(int card, int status)
{
    const int index = FirstIndexOf(card);
    if (index < 0)
        return 0;
    CardRecord& record = m_deck[static_cast<size_t>(index)];
    const int old = record.status;
    // Without this refusal a card whose owner is not a chair would become held with no count to
    // match, since IncFaceCount ignores such a chair.
    if (status == CARD_HELD && old != CARD_HELD && !ValidIndex(record.owner))
        return old;
    if (old == CARD_HELD && status != CARD_HELD)
        DecFaceCount(record.owner, index);
    if (old != CARD_HELD && status == CARD_HELD)
        IncFaceCount(record.owner, index);
    record.status = status;
    return old;
}

int CCardTable::SetCardOwner(int card, int chair)
{
    const int index = FirstIndexOf(card);
    if (index < 0)
        return 0;
    CardRecord& record = m_deck[static_cast<size_t>(index)];
    const int old = record.owner;
    if (record.status == CARD_HELD && !ValidIndex(chair))
        return old;
    // Only held cards are counted, so the owner of a played card changes without touching the
    // counts.
    if (record.status == CARD_HELD && old != chair)
    {
        DecFaceCount(old, index);
        IncFaceCount(chair, index);
    }
    record.owner = chair;
    return old;
}

// Unlike SetCardOwner it answers whether the card moved: 0 for an unknown or unheld card, a bad
// chair, or a card already with that chair.
int CCardTable::MoveCard(int card, int chair)
{
    const int index = FirstIndexOf(card);
    if (index < 0 || !ValidIndex(chair))
        return 0;
    CardRecord& record = m_deck[static_cast<size_t>(index)];
    if (record.status != CARD_HELD || record.owner == chair || !ValidIndex(record.owner))
        return 0;
    DecFaceCount(record.owner, index);
    IncFaceCount(chair, index);
    record.owner = chair;
    return 1;
}

// Only cards the chair holds leave its hand; other entries are skipped.
uint32_t CCardTable::RemoveCards(int chair, const int* list)
{
    if (list && ValidIndex(chair))
    {
        for (int i = 0; i < CARD_LIST_SIZE; ++i)
        {
            // Also covers a card listed twice: the first pass marks it CARD_PLAYED, so the second
            // is skipped and the count drops once.
            if (!ChairHoldsCard(chair, list[i]))
                continue;
            const int index = FirstIndexOf(list[i]);
            DecFaceCount(chair, index);
            m_deck[static_cast<size_t>(index)].status = CARD_PLAYED;
        }
    }
    // Stamped on each call, even when no card left the hand.
    m_removalTick = Now();
    return m_removalTick;
}

int CCardTable::DecFaceCountOfCard(int chair, int card)
{
    return DecFaceCount(chair, FirstIndexOf(card));
}

int CCardTable::IncFaceCountOfCard(int chair, int card)
{
    return IncFaceCount(chair, FirstIndexOf(card));
}

int CCardTable::DecFaceCount(int chair, int index)
{
    const CardRecord* record = GetDeckRecord(index);
    if (!record || !ValidIndex(chair))
        return 0;
    // Uses the suit and value stored in the record, whereas GetFaceIndex asks the virtual queries;
    // both must give the same face for counts and card lists to agree. With 13 values per suit,
    // suit 2 and value 5 give face 31.
    const int face = record->suit * m_valuesPerSuit + record->value;
    if (!ValidFaceIndex(face) || m_faceCounts[chair][face] <= 0)
        return 0;
    --m_faceCounts[chair][face];
    return 1;
}

int CCardTable::IncFaceCount(int chair, int index)
{
    const CardRecord* record = GetDeckRecord(index);
    if (!record || !ValidIndex(chair))
        return 0;
    const int face = record->suit * m_valuesPerSuit + record->value;
    if (!ValidFaceIndex(face))
        return 0;
    ++m_faceCounts[chair][face];
    return 1;
}

int CCardTable::IsFlipCardFace(int card)
{
    if (!IsValidCardId(card) || !IsValidCardId(m_flipCard))
        return 0;
    return GetCardSuit(card) == GetCardSuit(m_flipCard) && GetCardValue(card) == GetCardValue(m_flipCard);
}

// Entries outside the deck or with a face outside the slots are not counted.
int CCardTable::CountFaces(const int* list, int n, int* faces)
{
    if (!list || !faces)
        return 0;
    int count = 0;
    for (int i = 0; i < n; ++i)
    {
        const int face = GetFaceIndex(list[i]);
        if (!ValidFaceIndex(face))
            continue;
        // Adds to what the array already holds, so the caller must clear it for a fresh count;
        // repeated calls can gather several lists.
        ++faces[face];
        ++count;
    }
    return count;
}

// A nonzero count selects a face and is not a limit: with faces[5] at 1 and two cards of face 5 in
// the list, both come out. The result is ordered by face, and out needs room for n entries and
// must not be the list itself, as it is cleared first.
int CCardTable::SelectCardsByFaces(const int* faces, const int* list, int n, int* out)
{
    if (!faces || !list || !out || n < 1)
        return 0;
    ClearCardList(out, n);
    int count = 0;
    for (int face = 0; face < m_faceSlots; ++face)
    {
        if (faces[face] == 0)
            continue;
        for (int i = 0; i < n && count < n; ++i)
            if (list[i] >= 0 && GetFaceIndex(list[i]) == face)
                out[count++] = list[i];
    }
    return count;
}

int CCardTable::PickCardsForFaces(const int* faces, int* out, int chair)
{
    if (!faces || !out)
        return 0;
    ClearCardList(out, CARD_LIST_SIZE);
    std::vector<CardRecord> deck;
    // Picking marks records as taken, and doing so on a copy keeps one card from being picked
    // twice while the table's own deck stays unchanged.
    CopyCardRecords(deck, m_deck);
    int count = 0;
    for (int face = 0; face < m_faceSlots; ++face)
    {
        for (int k = 0; k < faces[face] && count < CARD_LIST_SIZE; ++k)
        {
            const int card = TakeCardOfFace(deck, chair, face);
            // A shortage ends only this face: asking for three where the chair holds two yields
            // two, and the next face follows. The caller sees it only in the returned count.
            if (card == NO_CARD)
                break;
            out[count++] = card;
        }
    }
    return count;
}

int CCardTable::TakeCardOfFace(std::vector<CardRecord>& deck, int chair, int face)
{
    for (CardRecord& record : deck)
    {
        if (record.status == CARD_HELD && record.owner == chair &&
            record.suit * m_valuesPerSuit + record.value == face)
        {
            // Changes the deck passed in but no face counts, so passing m_deck itself would put
            // records and counts out of step.
            record.status = CARD_PICKED;
            return record.card;
        }
    }
    return NO_CARD;
}

// Looks at neither status nor owner, so the card found may already have been played.
int CCardTable::FindCardOfFace(int face)
{
    for (const CardRecord& record : m_deck)
        if (record.suit * m_valuesPerSuit + record.value == face)
            return record.card;
    return NO_CARD;
}

int CCardTable::GetFaceIndex(int card)
{
    if (card < 0 || card >= m_totalCards)
        return -1;
    return GetCardSuit(card) * m_valuesPerSuit + GetCardValue(card);
}

int CCardTable::CountDistinctFaces(const int* faces)
{
    int count = 0;
    for (int i = 0; i < m_faceSlots; ++i)
        if (faces[i] != 0)
            ++count;
    return count;
}

int CCardTable::CountDistinctValues(const int* values)
{
    int count = 0;
    for (int i = 0; i < m_valueSlots; ++i)
        if (values[i] != 0)
            ++count;
    return count;
}

int CCardTable::SumFaceCounts(const int* faces)
{
    return SumInts(faces, m_faceSlots);
}

int CCardTable::SumValueCounts(const int* values)
{
    return SumInts(values, m_valueSlots);
}

int CCardTable::GetFirstFace(const int* faces)
{
    for (int i = 0; i < m_faceSlots; ++i)
        if (faces[i] != 0)
            return i;
    return -1;
}

int CCardTable::GetFirstValue(const int* values)
{
    for (int i = 0; i < m_valueSlots; ++i)
        if (values[i] != 0)
            return i;
    return -1;
}

int CCardTable::GetCardSuit(int)
{
    return 0;
}

// With the default suit of 0 the face equals the value: card 9 has face 10, so ten cards use faces
// 1 to 10 and need at least 11 slots to be counted.
int CCardTable::GetCardValue(int card)
{
    return card + 1;
}

int CCardTable::ReservedCardQuery()
{
    return -1;
}

// Bits set in mask are left out of the comparison: 0x13 and 0x23 with mask 0x30 both reduce to
// 0x03 and count as equal.
int CCardTable::EqualsIgnoringBits(int a, int b, int mask)
{
    return (a & ~mask) == (b & ~mask);
}

int CCardTable::IsFaceRun(const int*, int, int)
{
    return 1;
}
