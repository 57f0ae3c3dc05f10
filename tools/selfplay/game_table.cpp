#include "tools/selfplay/game_table.h"

#include "records/record_writer.h"

#include <memory>

CGameTable::CGameTable(uint64_t seed, int chairFlags) : m_clock(1000), m_random(seed)
{
    m_rules.SetTickSource(&m_clock);
    m_rules.SetRandomSource(&m_random);
    for (int c = 0; c < GAME_CHAIRS; ++c)
        m_rules.SetChairFlags(c, chairFlags);
    m_values.baseScoreArg = 10;
    m_values.minScore = -1000000000;
    m_values.maxScore = 1000000000;
    m_values.userGameLimit = 1000000000;
    m_values.tableGameLimit = 1000000000;
}

int CGameTable::Seat(int chair, int userId, int score, int deposit, int userFlags)
{
    auto user = std::make_shared<CTableUser>();
    user->userId = userId;
    user->score = score;
    user->deposit = deposit;
    user->flags = userFlags;
    return m_rules.SeatUser(chair, user);
}

int CGameTable::Start(int* offender)
{
    m_outcome = RoundOutcome();
    return m_rules.StartGameEx(offender, m_values);
}

void CGameTable::SetAllReady()
{
    for (int c = 0; c < GAME_CHAIRS; ++c)
        m_rules.SetChairReady(c);
}

// The request as a client sends it, checked by the engine against turn,
// hand, type and the last throw.
ThrowAnswer CGameTable::Throw(int chair, const int* cards)
{
    if (!cards || !(m_rules.GetStatus() & TS_PLAYING))
        return THROW_REFUSED;
    CardUnit unit;
    const int type = m_rules.AnalyseCards(CARD_LIST_SIZE, cards, &unit);
    std::vector<uint8_t> request(THROW_RECORD_FULL_SIZE, 0);
    CRecordWriter w(request.data(), request.size());
    w.Put32(THROW_CHAIR, chair);
    w.Put32(THROW_TYPE, type);
    w.Put32(THROW_COUNT, CountCards(cards, CARD_LIST_SIZE));
    w.PutInts(THROW_CARDS, cards, CARD_LIST_SIZE);
    int accepted[CARD_LIST_SIZE];
    if (!m_rules.ValidateThrowCards(chair, cards)
        || !m_rules.ValidateThrow(request.data(), static_cast<int>(request.size()), cards, type, accepted))
        return THROW_REFUSED;

    m_rules.RemoveCards(chair, accepted);
    m_rules.AddPointsInPlay(accepted);
    m_rules.RecordThrow(chair, accepted, type);
    m_rules.SetThrowingStatus();
    m_outcome.flags = m_rules.OnChairDone(chair);
    if (m_outcome.flags & (RF_PARTNERS_FIRST_TWO | RF_THIRD_PARTNER_OF_FIRST | RF_THIRD_PARTNER_OF_SECOND))
    {
        EndRound();
        return THROW_ROUND_OVER;
    }
    AfterTurn();
    return THROW_ACCEPTED;
}

// Only a chair that follows may pass; the leader must throw.
ThrowAnswer CGameTable::Pass(int chair)
{
    if (!(m_rules.GetStatus() & TS_PLAYING) || chair != m_rules.GetCurrentChair()
        || !(m_rules.GetStatus() & TS_FOLLOWING) || chair == m_rules.GetLastThrower())
        return THROW_REFUSED;
    AfterTurn();
    return THROW_ACCEPTED;
}

// When the turn comes back to the last thrower the trick is over: its
// points go to that chair's team and the next throw leads.
void CGameTable::AfterTurn()
{
    int trickOver = 0;
    m_rules.NextThrower(&trickOver);
    if (trickOver)
    {
        m_rules.CollectPointsInPlay();
        m_rules.ClearThrow();
        m_rules.ClearFollowingStatus();
    }
}

// Settled once, filled for every viewer, then the round ends.
void CGameTable::EndRound()
{
    for (int viewer = 0; viewer < GAME_CHAIRS; ++viewer)
    {
        std::vector<uint8_t>& record = m_outcome.results[viewer];
        record.assign(GAME_RESULT_INFO_SIZE, 0);
        m_rules.SettleRound(record.data(), GAME_RESULT_INFO_SIZE, viewer, 0, LevelNameMap());
    }
    m_rules.EndRound(m_outcome.results[0].data(), GAME_RESULT_INFO_SIZE);
}
