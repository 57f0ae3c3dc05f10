/*
 * Plays whole games with CAutoPlayer on every chair of a CGameTable and checks the table's
 * bookkeeping along the way. PlaySelfGame starts rounds until one carries RF_GAME_OVER, and
 * PlaySelfGames adds up the summaries of consecutive seeds. Scores and team points are noted after
 * each start and before the first throw, because CheckRoundEnd compares the result with them.
 * Failures go through CGameCheck into the summary together with the seed, which also sets the
 * table's random source and the kind of game.
 */
#include "tools/selfplay/selfplay_game.h"

#include "tools/selfplay/auto_player.h"
#include "tools/selfplay/game_table.h"

#include "rules/game_result_info.h"

#include <sstream>

namespace {

// Limits the messages only; a failure beyond the tenth still marks its game as failed.
constexpr int MAX_FAILURES = 10;
// This and the next limit bound the loops of PlaySelfGame, so a game that would never end is
// reported as a failure instead of hanging.
constexpr int MAX_ROUNDS_PER_GAME = 200;
constexpr int MAX_ACTIONS_PER_ROUND = 2000;
// The amount by which team points must grow in a round not won by partners finishing first and
// second.
constexpr int DECK_POINTS = 300;

// Collects the failures of one game. It keeps a reference to the summary, which therefore has to
// outlive it.
class CGameCheck
{
public:
    CGameCheck(uint64_t seed, SelfPlaySummary& summary) : m_seed(seed), m_summary(summary) {}

    // Returns the result of this one check, so a caller can stop where going on makes no sense.
    // m_ok, in contrast, stays false after the first failure, whatever later checks give.
    bool Expect(bool ok, const std::string& what)
    {
        if (!ok && m_summary.failures.size() < MAX_FAILURES)
            m_summary.failures.push_back("seed " + std::to_string(m_seed) + ": " + what);
        m_ok = m_ok && ok;
        return ok;
    }
    bool Ok() const { return m_ok; }

private:
    uint64_t m_seed;
    SelfPlaySummary& m_summary;
    bool m_ok = true;
};

// Every card is held by one chair or has been played, never both or neither.
void CheckCards(CCardGameRules& rules, CGameCheck& check)
{
    // The deck records and the chairs' own counts are two separate books on the same cards; the
    // totals are taken from both and compared.
    int held = 0;
    int played = 0;
    for (int i = 0; i < rules.GetDeckSize(); ++i)
    {
        const CardRecord* record = rules.GetDeckRecord(i);
        if (record->status == CARD_HELD)
            ++held;
        else if (record->status == CARD_PLAYED)
            ++played;
    }
    int counted = 0;
    for (int c = 0; c < GAME_CHAIRS; ++c)
        counted += rules.GetChairCardCount(c);
    check.Expect(rules.GetDeckSize() == TOTAL_CARDS, "deck of " + std::to_string(rules.GetDeckSize()));
    // A card with any other status is in neither count and shows up here as lost.
    check.Expect(held + played == TOTAL_CARDS, "cards lost: " + std::to_string(held + played));
    check.Expect(counted == held, "hands hold " + std::to_string(counted) + ", deck " + std::to_string(held));
}

int TeamSum(CCardGameRules& rules)
{
    return rules.GetTeamTotal(0) + rules.GetTeamTotal(1);
}

// A chair other than the current one is refused, and so is a throw of
// cards the current chair does not hold.
void CheckOutOfTurn(CGameTable& table, CGameCheck& check)
{
    CCardGameRules& rules = table.Rules();
    const int current = rules.GetCurrentChair();
    for (int c = 0; c < GAME_CHAIRS; ++c)
    {
        // One probe per call is enough: the first other chair with cards is tried, then the
        // function returns.
        if (c == current || rules.GetChairCardCount(c) == 0)
            continue;
        std::vector<int> list = CAutoPlayer::Choose(rules, c);
        // Choose may answer with a pass, but the probe needs something to throw, so it takes the
        // first entry of the hand.
        if (list.empty())
        {
            int cards[CARD_LIST_SIZE];
            rules.GetChairCards(c, cards, CARD_LIST_SIZE);
            list.assign(CARD_LIST_SIZE, NO_CARD);
            list[0] = cards[0];
        }
        // Throw refuses before it reaches RemoveCards and RecordThrow, and Pass before AfterTurn,
        // so the round can go on after the probe.
        check.Expect(table.Throw(c, list.data()) == THROW_REFUSED, "chair " + std::to_string(c) + " threw out of turn");
        check.Expect(table.Pass(c) == THROW_REFUSED, "chair " + std::to_string(c) + " passed out of turn");
        return;
    }
}

// Compares the settled round with the values noted before its first throw. Without a readable
// result record the other checks have no basis, so it returns early. The score checks then depend
// on whether the game is over or the set goes on.
void CheckRoundEnd(CGameTable& table, bool oneRound, int teamSumBefore, int scoreTotalsBefore[GAME_CHAIRS],
                   int userScoresBefore[GAME_CHAIRS], CGameCheck& check, SelfPlaySummary& summary)
{
    CCardGameRules& rules = table.Rules();
    const RoundOutcome& outcome = table.GetLastOutcome();
    const int flags = outcome.flags;
    GameResultInfo result;
    std::string error;
    if (!check.Expect(ReadGameResultInfo(outcome.results[0].data(), GAME_RESULT_INFO_SIZE, &result, &error),
                      "result record: " + error))
        return;
    // The table fills one record per viewer, and all must be byte for byte the same.
    for (int v = 1; v < GAME_CHAIRS; ++v)
        check.Expect(outcome.results[v] == outcome.results[0], "result differs for viewer " + std::to_string(v));
    // Two finishers when partners come in first and second, three when the third one completes a
    // team.
    check.Expect(result.finishCount >= 2 && result.finishCount <= 3,
                 "round ended after " + std::to_string(result.finishCount) + " finishers");

    // Team points move by exactly the pattern's amount: the bonus of both
    // finishers, or every card point of the deck.
    int teamSumAfter = 0;
    for (int c = 0; c < GAME_CHAIRS; ++c)
        teamSumAfter += result.teamPoints[c];
    int expected = 0;
    if (flags & RF_PARTNERS_FIRST_TWO)
    {
        ++summary.partnersFirstTwo;
        expected = 2 * (oneRound ? FINISH_BONUS_ROUND : FINISH_BONUS_SET);
    }
    else
    {
        summary.thirdPartnerOfFirst += (flags & RF_THIRD_PARTNER_OF_FIRST) ? 1 : 0;
        summary.thirdPartnerOfSecond += (flags & RF_THIRD_PARTNER_OF_SECOND) ? 1 : 0;
        expected = DECK_POINTS;
        check.Expect(result.lastChair != NO_CHAIR, "no last chair");
    }
    check.Expect(teamSumAfter - teamSumBefore == expected,
                 "team points moved by " + std::to_string(teamSumAfter - teamSumBefore) + ", expected "
                     + std::to_string(expected));

    if (flags & RF_GAME_OVER)
    {
        // Settlement: the winners gain what the losers lose, and the totals
        // and the users move by the deltas.
        int64_t sum = 0;
        for (int c = 0; c < GAME_CHAIRS; ++c)
        {
            sum += result.scoreDeltas[c];
            // The lowest bit of the chair is its team: chairs 0 and 2 against 1 and 3. With
            // winningTeam 1, baseScore 10 and multiplier 2 the deltas must be -20, 20, -20, 20.
            const int sign = (c & 1) == result.winningTeam ? 1 : -1;
            check.Expect(result.scoreDeltas[c] == sign * result.baseScore * result.multiplier,
                         "score delta of chair " + std::to_string(c));
            check.Expect(rules.GetScoreTotal(c) == scoreTotalsBefore[c] + result.scoreDeltas[c], "score total");
            check.Expect(rules.GetLastScoreDelta(c) == result.scoreDeltas[c], "last score delta");
            check.Expect(result.teamTransfer[c] == result.scoreDeltas[c], "team transfer");
            check.Expect(rules.GetSeatUser(c)->score == userScoresBefore[c] + result.scoreDeltas[c], "user score");
        }
        check.Expect(sum == 0, "score deltas sum to " + std::to_string(sum));
        const int t0 = result.teamPoints[0] + result.teamPoints[2];
        const int t1 = result.teamPoints[1] + result.teamPoints[3];
        // Applies only to a game settled with the set's multiplier: one team must have reached the
        // winning points, a tie is a failure, and the team with more points must be the named
        // winner.
        if (result.multiplier == SET_MULTIPLIER)
            check.Expect(t0 != t1 && (t0 >= SET_WINNING_POINTS || t1 >= SET_WINNING_POINTS) && (t0 > t1 ? 0 : 1) == result.winningTeam,
                         "set ended at " + std::to_string(t0) + ":" + std::to_string(t1));
    }
    else
    {
        for (int c = 0; c < GAME_CHAIRS; ++c)
        {
            check.Expect(result.scoreDeltas[c] == 0, "score moved within a set");
            check.Expect(rules.GetSeatUser(c)->score == userScoresBefore[c], "user score moved within a set");
        }
    }
}

} // namespace

void SelfPlaySummary::Add(const SelfPlaySummary& o)
{
    games += o.games;
    rounds += o.rounds;
    throws += o.throws;
    passes += o.passes;
    partnersFirstTwo += o.partnersFirstTwo;
    thirdPartnerOfFirst += o.thirdPartnerOfFirst;
    thirdPartnerOfSecond += o.thirdPartnerOfSecond;
    // Counts are added in full, but messages stop at the limit, so those of the earliest seeds are
    // kept.
    for (const std::string& f : o.failures)
        if (failures.size() < MAX_FAILURES)
            failures.push_back(f);
}

std::string SelfPlaySummary::Text() const
{
    std::ostringstream out;
    out << games << " games, " << rounds << " rounds, " << throws << " throws, " << passes << " passes; "
        << "patterns: partners first " << partnersFirstTwo << ", third partner of first " << thirdPartnerOfFirst
        << ", third partner of second " << thirdPartnerOfSecond << "; invariants "
        << (failures.empty() ? "hold" : "BROKEN");
    for (const std::string& f : failures)
        out << "\n  " << f;
    return out.str();
}

// games becomes 1 only when the game reaches its end; one cut short by a failed check leaves it at
// 0, though its rounds and throws still count. last may be null.
SelfPlaySummary PlaySelfGame(uint64_t seed, GameResultInfo* last)
{
    SelfPlaySummary summary;
    CGameCheck check(seed, summary);
    // Odd seeds play a game of one round and even seeds a set, so consecutive seeds cover both
    // kinds in turn.
    const bool oneRound = (seed & 1) != 0;
    CGameTable table(seed, oneRound ? CF_ROUND_IS_GAME : 0);
    for (int c = 0; c < GAME_CHAIRS; ++c)
        table.Seat(c, 1000 + c, 500, 5000);
    CCardGameRules& rules = table.Rules();

    for (int round = 0; round < MAX_ROUNDS_PER_GAME; ++round)
    {
        int offender = NO_CHAIR;
        if (!check.Expect(table.Start(&offender) == START_OK, "start refused"))
            return summary;
        ++summary.rounds;
        CheckCards(rules, check);
        // Noted after Start, so the check at the end measures only what this round moved.
        const int teamSumBefore = TeamSum(rules);
        int scoreTotals[GAME_CHAIRS];
        int userScores[GAME_CHAIRS];
        for (int c = 0; c < GAME_CHAIRS; ++c)
        {
            scoreTotals[c] = rules.GetScoreTotal(c);
            userScores[c] = rules.GetSeatUser(c)->score;
        }

        bool over = false;
        for (int action = 0; action < MAX_ACTIONS_PER_ROUND && !over; ++action)
        {
            const int chair = rules.GetCurrentChair();
            if (!check.Expect(chair >= 0 && chair < GAME_CHAIRS && rules.GetChairCardCount(chair) > 0,
                              "turn at chair " + std::to_string(chair) + " without cards"))
                return summary;
            // Runs on actions 0, 16, 32 and so on, which includes the opening throw of each round.
            if (action % 16 == 0)
                CheckOutOfTurn(table, check);
            // Finishing a trick moves points from play to a team, so the sum must not fall: totals
            // of 30 with 10 in play become 40 with 0. A throw may raise it by bringing points out
            // of a hand.
            const int pointsBefore = TeamSum(rules) + rules.GetPointsInPlay();
            const std::vector<int> list = CAutoPlayer::Choose(rules, chair);
            ThrowAnswer answer;
            if (list.empty())
            {
                answer = table.Pass(chair);
                ++summary.passes;
            }
            else
            {
                answer = table.Throw(chair, list.data());
                ++summary.throws;
            }
            // A refusal leaves the turn where it was, so going on would only offer the same choice
            // again.
            if (!check.Expect(answer != THROW_REFUSED, "the player's own choice was refused"))
                return summary;
            over = answer == THROW_ROUND_OVER;
            // After the last throw the round is already settled, and CheckRoundEnd takes over.
            if (!over)
            {
                CheckCards(rules, check);
                check.Expect(TeamSum(rules) + rules.GetPointsInPlay() >= pointsBefore, "points lost in a trick");
            }
        }
        // False here means that the action limit ran out.
        if (!check.Expect(over, "round did not end"))
            return summary;
        CheckRoundEnd(table, oneRound, teamSumBefore, scoreTotals, userScores, check, summary);
        // Filled before the test below, so a caller can get the result of a failed round too.
        if (last)
            ReadGameResultInfo(table.GetLastOutcome().results[0].data(), GAME_RESULT_INFO_SIZE, last, nullptr);
        // Checks that did not stop the game where they failed, such as those in CheckCards, end it
        // here.
        if (!check.Ok())
            return summary;
        if (table.GetLastOutcome().flags & RF_GAME_OVER)
        {
            ++summary.games;
            check.Expect(!rules.IsPlaying() && rules.IsIdle(), "table not idle after the game");
            return summary;
        }
        check.Expect(rules.IsPlaying() && (rules.GetStatus() & TS_WAITING_READY), "set not waiting for readiness");
        table.SetAllReady();
    }
    // Reached only when all rounds were played without the game ending.
    check.Expect(false, "game did not end");
    return summary;
}

// firstSeed 5 with count 3 plays seeds 5, 6 and 7. A failed game does not stop the run, and a
// count of 0 gives an empty summary.
SelfPlaySummary PlaySelfGames(uint64_t firstSeed, int count)
{
    SelfPlaySummary total;
    for (int i = 0; i < count; ++i)
        total.Add(PlaySelfGame(firstSeed + static_cast<uint64_t>(i)));
    return total;
}
