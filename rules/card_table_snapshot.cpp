// The card layer's part of the table snapshot.
#include "rules/card_table.h"

#include "records/record_writer.h"

// Writes the card state behind the base layer's part of the snapshot, at the fixed SNAP_ offsets.
// The base fill runs first and its result decides whether anything more is written. The viewer and
// watcher flag then determine which hand and bottom cards are revealed, while bids, auction values
// and chair lists are the same for everyone.
int CCardTable::GetTableSnapshotSize()
{
    return SNAPSHOT_CARD_SIZE;
}

int CCardTable::FillTableSnapshot(uint8_t* out, int size, int viewer, int watcherFlag)
{
    const int written = CBaseTable::FillTableSnapshot(out, size, viewer, watcherFlag);
    if (written == 0)
        return 0;
    CRecordWriter w(out, static_cast<size_t>(written));
    const int32_t deckParams[] = {m_totalCards, m_decks, m_maxHand, m_bottomCards,
                                  m_faceSlots, m_valuesPerSuit, m_valueSlots};
    w.PutInts(SNAP_DECK_PARAMS, deckParams, 7);
    w.PutInts(SNAP_MIN_RUN, m_minRun, MIN_RUN_TABLE_SIZE);
    // The order of these values is the layout itself, so a new one cannot be slipped in without
    // moving the fields behind it.
    const int32_t timing[] = {m_turnSeconds, m_timingA, m_timingB, m_maxBid,
                              m_minBid, m_defaultBid, m_firstDealChair, m_firstPlayer};
    w.PutInts(SNAP_TIMING, timing, 8);

    for (int i = 0; i < MAX_BOTTOM_CARDS; ++i)
    {
        // Only a viewer who is the banker sees the bottom cards; for others, and in slots beyond
        // m_bottomCards, NO_CARD is sent.
        const bool shown = viewer == m_banker && ValidIndex(viewer) && i < m_bottomCards;
        w.Put32(SNAP_BOTTOM_CARDS + 4 * i, shown ? m_bottom[i] : NO_CARD);
    }

    int hand[CARD_LIST_SIZE];
    for (int chair = 0; chair < MAX_CHAIRS; ++chair)
    {
        ClearCardList(hand, CARD_LIST_SIZE);
        // Other chairs' rows stay cleared, and a watcher gets no hand at all, not even that of the
        // chair being watched.
        if (chair == viewer && !watcherFlag)
            GetChairCards(chair, hand, CARD_LIST_SIZE);
        w.PutInts(SNAP_HANDS + chair * CARD_LIST_SIZE * 4, hand, CARD_LIST_SIZE);
    }

    w.Put32(SNAP_BID_COUNT, m_bidCount);
    // All slots are written, not just the first m_bidCount, so readers must go by the count.
    for (int i = 0; i < MAX_BIDS; ++i)
    {
        const BidRecord& b = m_bids[i];
        const size_t at = SNAP_BIDS + static_cast<size_t>(BID_RECORD_SIZE) * i;
        w.Put32(at, b.chair);
        w.Put32(at + 4, b.passed);
        w.Put32(at + 8, b.value);
        w.PutInts(at + 12, b.reserved, 4);
    }
    const int32_t auction[] = {m_currentBid, m_dealStart, m_cutPosition, m_flipCard, m_pointsInPlay};
    w.PutInts(SNAP_AUCTION, auction, 5);
    for (int chair = 0; chair < MAX_CHAIRS; ++chair)
        w.PutInts(SNAP_CHAIR_LISTS + chair * CARD_LIST_SIZE * 4, m_chairCardLists[chair], CARD_LIST_SIZE);
    w.PutInts(SNAP_CHAIR_CARD_WORDS, m_chairCardWords, MAX_CHAIRS);
    w.Put32(SNAP_THROW_COUNTER, m_throwCounter);
    return written;
}
