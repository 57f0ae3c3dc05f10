// The card layer's play hooks, points and the auction for the banker.
#include "rules/card_table.h"

#include "records/record_writer.h"

#include <algorithm>

int CCardTable::MakeDefaultThrow(uint8_t*, int)
{
    return 1;
}

int CCardTable::AssignBankerTeams()
{
    for (int chair = 0; chair < m_chairCount; ++chair)
        m_teams[chair] = chair == m_banker ? 0 : 1;
    return 2;
}

int CCardTable::SetThrowingStatus()
{
    return SetStatusBits(TS_THROWING);
}

// At most one round of chairs: with no cards anywhere the turn comes back
// to where it started.
int CCardTable::AdvanceToChairWithCards()
{
    for (int step = 0; step < m_chairCount; ++step)
    {
        SetCurrentChair(GetNextChair(m_currentChair));
        if (GetChairCardCount(m_currentChair) > 0)
            break;
    }
    return m_currentChair;
}

int CCardTable::RecordThrow(int, const int*, int)
{
    return 1;
}

int CCardTable::ClearThrow()
{
    return 1;
}

int CCardTable::GetPointsOfCards(const int* cards)
{
    if (!cards)
        return 0;
    int points = 0;
    for (int i = 0; i < CARD_LIST_SIZE; ++i)
        if (cards[i] >= 0)
            points += GetCardPoints(cards[i]);
    return points;
}

int CCardTable::ReservedPointsHookA()
{
    return 0;
}

int CCardTable::AddPointsInPlay(const int* cards)
{
    m_pointsInPlay += GetPointsOfCards(cards);
    return 0;
}

int CCardTable::ReservedPointsHookB()
{
    return 0;
}

int CCardTable::GetCardPoints(int card)
{
    if (card < 0 || card >= m_totalCards)
        return 0;
    switch (GetCardValue(card))
    {
    case 4: return 5;
    case 9:
    case 12: return 10;
    default: return 0;
    }
}

int CCardTable::OnChairDone(int)
{
    m_resultFlags = 0;
    return 0;
}

// A bid from a chair out of range, a short request or a bid beyond the
// list's room is refused (0) and changes nothing.
int CCardTable::Bid(const uint8_t* request, int size, int* decided)
{
    int dummy = 0;
    int& done = decided ? *decided : dummy;
    done = 0;
    if (!request || size < BID_REQUEST_SIZE || m_bidCount >= MAX_BIDS)
        return 0;
    const int chair = Get32(request + BID_REQUEST_CHAIR);
    if (!ValidIndex(chair))
        return 0;
    BidRecord& bid = m_bids[m_bidCount++];
    bid = BidRecord();
    bid.chair = chair;
    bid.passed = Get32(request + BID_REQUEST_PASS);
    bid.value = Get32(request + BID_REQUEST_VALUE);

    const bool lowest = (m_options & OPT_AUCTION_LOWEST) != 0;
    // A bid at the limit wins at once.
    if (!bid.passed && (lowest ? bid.value <= m_minBid : bid.value >= m_maxBid))
    {
        m_currentBid = bid.value;
        m_banker = chair;
        done = 1;
    }
    else if ((m_options & OPT_AUCTION_ONE_ROUND) && m_bidCount >= m_chairCount)
    {
        // One round decides: the best bid stands, a later equal bid wins.
        done = 1;
        bool allPassed = true;
        for (int i = 0; i < m_chairCount; ++i)
        {
            const BidRecord& b = m_bids[i];
            if (b.passed)
                continue;
            allPassed = false;
            if (lowest ? b.value <= m_currentBid : b.value >= m_currentBid)
            {
                m_currentBid = b.value;
                m_banker = b.chair;
            }
        }
        if (allPassed)
            m_currentBid = m_defaultBid;
    }
    if (!done)
        SetCurrentChair(GetNextChair(chair));
    return 1;
}

int CCardTable::EndAuction()
{
    ClearStatusBits(TS_BIDDING);
    SetCurrentChair(m_banker);
    AssignBankerTeams();
    return 1;
}

int CCardTable::ReservedAuctionHook()
{
    return 1;
}

int CCardTable::IsTurnTimedOut()
{
    const uint32_t limit = static_cast<uint32_t>(std::max(m_turnSeconds, 0)) * 1000u + 2000u;
    return TicksSince(Now(), m_turnTick) > limit;
}

int CCardTable::ValidateThrow(const uint8_t*, int, const int* cards, int, int* out)
{
    if (!cards || !out)
        return 0;
    std::copy(cards, cards + CARD_LIST_SIZE, out);
    return 1;
}
