// The throw layer's state: the last throw, the finishing order, the status
// bits of play and the snapshot fields.
#include "rules/throw_card_table.h"

#include "records/record_writer.h"

#include <algorithm>

// The base table and the rules are both built from the same parameters before the body sets this
// layer's own fields.
CThrowCardTable::CThrowCardTable(const TableParams& params)
    : CCardTable(params),
      m_throwRules(params)
{
    ResetThrowFields();
}

CThrowCardTable::~CThrowCardTable() = default;

void CThrowCardTable::Reset(int full)
{
    // The base table is reset first, then the fields this layer adds.
    CCardTable::Reset(full);
    ResetThrowFields();
}

void CThrowCardTable::ResetThrowFields()
{
    // Wildcards belong to the state of a round here, so a reset drops them along with the last
    // throw and the finishing order.
    m_throwRules.ClearWildcards();
    m_lastThrower = NO_CHAIR;
    m_lastThrowValue = 0;
    std::fill(std::begin(m_lastThrowCards), std::end(m_lastThrowCards), NO_CARD);
    std::fill(std::begin(m_finishOrder), std::end(m_finishOrder), NO_CHAIR);
    m_finishCount = 0;
}

int CThrowCardTable::GetTableSnapshotSize()
{
    return SNAPSHOT_THROW_SIZE;
}

int CThrowCardTable::FillTableSnapshot(uint8_t* out, int size, int viewer, int watcherFlag)
{
    const int written = CCardTable::FillTableSnapshot(out, size, viewer, watcherFlag);
    // When the base wrote nothing there is no record to add to, and the writer below must not
    // touch the buffer.
    if (written == 0)
        return 0;
    // The writer gets the length the base reported, not the caller's buffer size.
    CRecordWriter w(out, static_cast<size_t>(written));
    w.Put32(SNAP_LAST_THROWER, m_lastThrower);
    w.Put32(SNAP_LAST_THROW_VALUE, m_lastThrowValue);
    w.PutInts(SNAP_LAST_THROW_CARDS, m_lastThrowCards, CARD_LIST_SIZE);
    w.PutInts(SNAP_FINISH_ORDER, m_finishOrder, MAX_CHAIRS);
    w.Put32(SNAP_FINISH_COUNT, m_finishCount);
    return written;
}

int CThrowCardTable::SetPlaying()
{
    return SetStatusBits(TS_PLAYING | TS_THROWING);
}

int CThrowCardTable::SetThrowingStatus()
{
    return SetStatusBits(TS_THROWING | TS_FOLLOWING);
}

int CThrowCardTable::ClearFollowingStatus()
{
    return ClearStatusBits(TS_FOLLOWING);
}

int CThrowCardTable::ResetPlayStatus()
{
    // TS_PLAYING is not named in either call: the throw is dropped while the table's playing bit
    // is left to others.
    ClearStatusBits(TS_THROWING);
    ClearStatusBits(TS_FOLLOWING);
    ClearThrow();
    return m_status;
}

int CThrowCardTable::RecordThrow(int chair, const int* cards, int value)
{
    // A null list changes nothing, so the previous throw and the counter stay.
    if (!cards)
        return 0;
    m_lastThrower = chair;
    m_lastThrowValue = value;
    // Copies a full list whatever the throw's size, so cards must point to CARD_LIST_SIZE entries.
    std::copy(cards, cards + CARD_LIST_SIZE, m_lastThrowCards);
    ++m_throwCounter;
    return 1;
}

int CThrowCardTable::ClearThrow()
{
    // Once the thrower is gone CreditPointsInPlay has nobody to credit, so points have to be
    // collected before this call.
    m_lastThrower = NO_CHAIR;
    m_lastThrowValue = 0;
    std::fill(std::begin(m_lastThrowCards), std::end(m_lastThrowCards), NO_CARD);
    return 1;
}

int CThrowCardTable::ResetThrowState()
{
    ClearThrow();
    // ClearThrow alone leaves the counter running; starting the count afresh takes this line.
    m_throwCounter = 0;
    return 1;
}

int CThrowCardTable::ReservedThrowHook()
{
    return 0;
}

// A chair that ran out of cards joins the finishing order once.
int CThrowCardTable::OnChairDone(int chair)
{
    // Cleared on every call, so the answer carries no flags from an earlier one.
    m_resultFlags = 0;
    // The count check also keeps the write below inside the array.
    if (!ValidIndex(chair) || GetChairCardCount(chair) > 0 || m_finishCount >= MAX_CHAIRS)
        return m_resultFlags;
    // Searches only the places already filled; a chair found there keeps its first place, however
    // often it is reported.
    if (std::find(m_finishOrder, m_finishOrder + m_finishCount, chair) != m_finishOrder + m_finishCount)
        return m_resultFlags;
    m_finishOrder[m_finishCount++] = chair;
    return m_resultFlags;
}

int CThrowCardTable::GetGameResultSize()
{
    return RESULT_THROW_SIZE;
}

int CThrowCardTable::FillGameResult(uint8_t* result, int size, int viewer)
{
    // The first finisher is added only after the base has filled its part; a failure there is
    // passed on as 0.
    if (!CCardTable::FillGameResult(result, size, viewer))
        return 0;
    CRecordWriter(result, static_cast<size_t>(size)).Put32(RESULT_FIRST_FINISHER, GetFinisher(0));
    return 1;
}

// Credits the points in play to the last thrower's points won, whatever a
// game adds to collecting them.
int CThrowCardTable::FinishTrick()
{
    CreditPointsInPlay();
    return 1;
}

int CThrowCardTable::CollectPointsInPlay()
{
    return CreditPointsInPlay();
}

// Without a recorded thrower the points stay in play.
int CThrowCardTable::CreditPointsInPlay()
{
    // The check also guards the array index below, since RecordThrow stores the chair without
    // testing it.
    if (!ValidIndex(m_lastThrower))
        return 0;
    const int points = m_pointsInPlay;
    m_pointsWon[m_lastThrower] += points;
    // Points are moved, not copied: with 30 in play the first call credits and answers 30, a
    // second one 0.
    m_pointsInPlay = 0;
    return points;
}

int CThrowCardTable::IsThrowTimedOut()
{
    // The qualified name calls the base version directly, past any override of IsTurnTimedOut.
    return CCardTable::IsTurnTimedOut();
}

int CThrowCardTable::IsFaceRun(const int* faces, int length, int width)
{
    int values[CARD_LIST_SIZE] = {};
    FoldFaceCounts(faces, values);
    // IsRun needs a place for this output, but the caller only learns whether there is a run.
    int low = 0;
    return IsRun(values, length, width, &low);
}
