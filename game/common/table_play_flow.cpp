/*
 * Runs the own player's card play and applies the moves reported for the other seats. A throw goes
 * from the selection in the card model through the host to the server, and the hand, the points
 * and the turn change only once it is accepted. Own moves and notices pass the turn on through
 * MoveTurn, and a pass or a notice that brings it to the own seat continues in TurnReachedOwnSeat.
 * Cards and clock are reached through the host; the toggles, points in play, finishing places and
 * ready flags are kept here.
 */
#include "game/common/table_play_flow.h"

#include "game/common/card_area_model.h"
#include "game/common/game_notify_records.h"
#include "game/common/game_state_seats.h"
#include "game/common/turn_clock.h"
#include "rules/card_model.h"
#include "records/game_table_info.h"

namespace
{
// Stops at the first NO_CARD, or at n when the list is full and has no padding.
int CountListed(const int* list, int n)
{
    int count = 0;
    while (count < n && list[count] != NO_CARD)
        ++count;
    return count;
}

// A notification's cards as a -1 padded hand list; false when they do not fit.
bool ToHandList(const std::vector<std::int32_t>& cards, int* out)
{
    for (int i = 0; i < HAND_LIST_SIZE; ++i)
        out[i] = NO_CARD;
    // Tested before the copy, which would otherwise write past the end of out.
    if (cards.size() > static_cast<size_t>(HAND_LIST_SIZE))
        return false;
    for (size_t i = 0; i < cards.size(); ++i)
        out[i] = cards[i];
    return true;
}
} // namespace

CTablePlayFlow::CTablePlayFlow(CTablePlayHost* host) : m_host(host)
{
}

// Jokers and invalid ids score nothing, and the first NO_CARD ends the list. A 5, a 10 and a king
// give 5 + 10 + 10 = 25.
int CTablePlayFlow::ThrownPoints(const int* cards, int n)
{
    int points = 0;
    for (int i = 0; i < n && cards[i] != NO_CARD; ++i)
        if (IsValidCardId(cards[i]) && cards[i] < FIRST_JOKER)
            points += CardPointsOfValue(CardValueOf(cards[i]));
    return points;
}

int CTablePlayFlow::Seat(int chair)
{
    return ChairToSeat(m_host->GetOwnChair(), chair);
}

bool CTablePlayFlow::CanThrow()
{
    CTurnClock& clock = m_host->GetClock();
    return m_host->GetCardModel().IsValidThrow(clock.GetClockSeat(), clock.IsLead() != 0);
}

bool CTablePlayFlow::CanPass()
{
    return m_host->GetClock().IsLead() == 0;
}

void CTablePlayFlow::Throw()
{
    ThrowAttempt(0);
}

// One try at throwing the selection; tries counts the refusals before it. Throw starts with 0, so
// a refusal at tries 7 is the eighth (7 + 1 >= 8) and fetches the table instead of trying again.
void CTablePlayFlow::ThrowAttempt(int tries)
{
    if (m_host->IsWatching() || !CanThrow())
        return;
    CCardAreaModel& model = m_host->GetCardModel();
    int cards[HAND_LIST_SIZE];
    const int n = model.GetSelectedCards(SEAT_BOTTOM, cards);
    if (n == 0)
        return;
    m_host->SortCardList(cards, n);

    // Filled with NO_CARD so that an answer naming no cards counts as 0 below.
    int returned[HAND_LIST_SIZE];
    for (int& card : returned)
        card = NO_CARD;
    int nextChair = -1;
    const bool wasLead = m_host->GetClock().IsLead() != 0;
    int lead = wasLead ? 1 : 0;
    m_host->SendThrow(cards, returned, &nextChair, &lead);
    // A next chair is the sign of an accepted throw; the return value is not used.
    if (nextChair != -1)
    {
        AfterOwnThrow(cards, n, nextChair, lead, wasLead);
        return;
    }
    const int back = CountListed(returned, HAND_LIST_SIZE);
    // The server names the cards it wants thrown; a server that never
    // accepts gets a bounded number of tries, then the table is fetched anew.
    if (back == 0 || tries + 1 >= MAX_THROW_RETRIES || !model.SelectCards(SEAT_BOTTOM, returned, back))
    {
        m_host->Resync();
        return;
    }
    m_host->RepaintSeat(SEAT_BOTTOM);
    m_host->PlayGameSound(SOUND_REVEAL, 4);
    // Goes through the checks again and reads the new selection back from the model.
    ThrowAttempt(tries + 1);
}

// Applies an accepted throw. The hand must be reduced while the thrown cards are still selected,
// since the cards that stay are found as the unselected ones.
void CTablePlayFlow::AfterOwnThrow(const int* cards, int n, int nextChair, int lead, bool wasLead)
{
    CCardAreaModel& model = m_host->GetCardModel();
    m_host->ShowPlayButtons(false);
    AddThrownPoints(cards, n);

    int rest[HAND_LIST_SIZE];
    const int left = model.GetUnselectedCards(SEAT_BOTTOM, rest);
    model.SetHandCards(SEAT_BOTTOM, left, rest, HAND_LIST_SIZE);
    if (m_host->GetSortFlag() == 2)
        m_host->SortHandByCount(SEAT_BOTTOM);
    m_host->RepaintSeat(SEAT_BOTTOM);
    m_host->RepaintPlate(SEAT_BOTTOM);

    // A leading throw opens a new trick, so the other seats' played cards go.
    if (wasLead)
        m_host->ClearPlayedExcept(SEAT_BOTTOM);
    // Keeps the type the model already holds, while OnCardsThrown takes it from the notice.
    model.SetLastThrow(SEAT_BOTTOM, cards, n, model.GetLastThrowType());
    // Erased here, before the played cards are painted, which is why MoveTurn gets -1 below.
    m_host->EraseClock(SEAT_BOTTOM);

    // ArrangeThrownGroup takes a writable list, so it gets a padded copy of cards.
    int shown[HAND_LIST_SIZE];
    for (int i = 0; i < HAND_LIST_SIZE; ++i)
        shown[i] = i < n ? cards[i] : NO_CARD;
    m_host->ArrangeThrownGroup(SEAT_BOTTOM, shown, n);
    model.SetPlayedCards(SEAT_BOTTOM, n, shown, n);
    m_host->RepaintPlayedCards(SEAT_BOTTOM);
    m_host->PlayThrowSound(shown, n, 1);
    m_host->RepaintPlate(SEAT_BOTTOM);

    MoveTurn(-1, nextChair, lead);
    // Relies on the hand count set above: 0 means this throw emptied the hand.
    SetFinishPlace(m_host->GetOwnChair(), model.GetHandCount(SEAT_BOTTOM));
}

// The clock leaves fromSeat (-1: already erased) for the next chair's seat,
// whose earlier played cards go.
void CTablePlayFlow::MoveTurn(int fromSeat, int nextChair, int lead)
{
    if (fromSeat != -1)
        m_host->EraseClock(fromSeat);
    // When the next chair has no seat, no clock starts and the lead flag stays as it was.
    const int next = Seat(nextChair);
    if (next == NO_SEAT)
        return;
    m_host->StartClock(next);
    m_host->GetClock().SetLead(lead);
    m_host->ErasePlayedCards(next);
}

void CTablePlayFlow::Pass()
{
    CTurnClock& clock = m_host->GetClock();
    if (!m_host->IsThrowing() || m_host->IsWatching() || clock.GetClockSeat() != SEAT_BOTTOM || clock.IsLead())
        return;
    int nextChair = -1;
    int lead = 0;
    m_host->SendPass(&nextChair, &lead);
    // No next chair means the pass failed, so the table is fetched again and nothing is changed
    // here.
    if (nextChair == -1)
    {
        m_host->Resync();
        return;
    }
    m_host->ShowPlayButtons(false);
    m_host->PlayGameSound(SOUND_CLICK, SOUND_FLAGS);
    MoveTurn(SEAT_BOTTOM, nextChair, lead);
    // The turn can come straight back to the own seat. Since clock is a reference, it already
    // shows the seat MoveTurn set.
    if (clock.GetClockSeat() == SEAT_BOTTOM && !m_host->IsWatching())
    {
        TurnReachedOwnSeat(false);
        return;
    }
    m_host->PlayGameSound(SOUND_PASS, SOUND_FLAGS);
}

void CTablePlayFlow::TurnReachedOwnSeat(bool afterOtherSeat)
{
    m_host->ShowPlayButtons(true);
    m_host->UpdatePlayButtons();
    // The automatic pass is armed only when following another seat's move; a leader cannot pass.
    m_host->OnTurnToOwnSeat(afterOtherSeat && m_host->GetClock().IsLead() == 0);
    // Automatic play makes the move that the own pass brought back.
    if (!afterOtherSeat && m_host->GetClock().IsAutoPlay())
        m_host->ShowPlayButtons(false);
}

// Shows another seat's throw. The notice is tested before anything changes, and the turn moves
// early, so the last test reads the new clock seat.
void CTablePlayFlow::OnCardsThrown(const CardsThrownNotice& notice)
{
    CCardAreaModel& model = m_host->GetCardModel();
    const int seat = Seat(notice.chair);
    int cards[HAND_LIST_SIZE];
    if (seat == NO_SEAT || !ToHandList(notice.cards, cards))
        return;
    const int n = static_cast<int>(notice.cards.size());
    m_host->ShowPlayButtons(false);
    MoveTurn(seat, notice.nextChair, notice.leadFlag);
    model.SetLastThrow(seat, cards, n, notice.type);

    int hand[HAND_LIST_SIZE];
    // In a face-up hand the thrown cards are raised and held for 300 ms before they leave. The
    // remaining cards are worked out first and stored only after the pause.
    if (model.IsHandFaceUp(seat))
    {
        model.GetRemainingCards(seat, hand, cards, n);
        model.SelectCards(seat, cards, n);
        m_host->RepaintSeat(seat);
        m_host->PauseAfterRaisedCards(300);
    }
    else
        model.MakeHiddenHand(seat, hand, cards, n);
    model.SetHandCards(seat, notice.cardsLeft, hand, HAND_LIST_SIZE);
    // With 10 cards left the spacing is switched off; with 11 it stays as it is.
    if (notice.cardsLeft <= 10)
        model.SetSeatHandSpacing(seat, false);
    model.SortHand(seat);
    m_host->RepaintSeat(seat);

    if (notice.newTrick == 1)
        m_host->ClearPlayedExcept(seat);
    // Set, not added: the notice's value replaces the sum that AddThrownPoints built up.
    m_pointsInPlay = notice.pointsInPlay;
    m_host->RepaintPointsCounter();
    m_host->ErasePlayedArea(seat);
    model.SetPlayedCards(seat, n, cards, n);
    m_host->RepaintPlayedCards(seat);
    m_host->PlayThrowSound(cards, n, 1);
    m_host->RepaintPlate(seat);
    SetFinishPlace(notice.chair, notice.cardsLeft);

    if (m_host->GetClock().GetClockSeat() == SEAT_BOTTOM && !m_host->IsWatching())
        TurnReachedOwnSeat(true);
}

void CTablePlayFlow::OnPassed(const PassedNotice& notice)
{
    const int seat = Seat(notice.chair);
    if (seat == NO_SEAT)
        return;
    m_host->PlayGameSound(SOUND_PASS, SOUND_FLAGS);
    MoveTurn(seat, notice.nextChair, notice.leadFlag);
    if (m_host->GetClock().GetClockSeat() == SEAT_BOTTOM && !m_host->IsWatching())
        TurnReachedOwnSeat(true);
}

void CTablePlayFlow::ClickCard(int slot)
{
    CCardAreaModel& model = m_host->GetCardModel();
    if (!CCardAreaModel::ValidSlot(slot) || !model.GetHandSlot(SEAT_BOTTOM, slot) ||
        !model.GetHandSlot(SEAT_BOTTOM, slot)->present)
        return;
    // A selected card is deselected alone, even when select-same is on.
    if (model.IsSelected(SEAT_BOTTOM, slot))
        model.SetSelected(SEAT_BOTTOM, slot, false);
    else if (m_host->IsSelectSame())
        model.SelectSameGroup(SEAT_BOTTOM, slot);
    else
        model.SetSelected(SEAT_BOTTOM, slot, true);
    m_host->PlayGameSound(SOUND_CLICK, SOUND_FLAGS);
    m_host->RepaintSeat(SEAT_BOTTOM);
    m_host->EnableThrowButton(CanThrow());
}

void CTablePlayFlow::DoubleClickCard(int slot)
{
    CCardAreaModel& model = m_host->GetCardModel();
    const CardSlot* s = CCardAreaModel::ValidSlot(slot) ? model.GetHandSlot(SEAT_BOTTOM, slot) : nullptr;
    if (!s || !s->present)
        return;
    model.SelectValue(SEAT_BOTTOM, CardKeyOf(s->card));
    m_host->PlayGameSound(SOUND_CLICK, SOUND_FLAGS);
    m_host->RepaintSeat(SEAT_BOTTOM);
    m_host->EnableThrowButton(CanThrow());
}

// Each button is a toggle: the first press selects its groups, the second only clears. The earlier
// selection goes in both cases.
void CTablePlayFlow::ClickSelectButton(int index)
{
    if (index < 0 || index >= SELECT_BUTTON_COUNT)
        return;
    CCardAreaModel& model = m_host->GetCardModel();
    m_host->PlayGameSound(SOUND_CLICK, SOUND_FLAGS);
    model.SetAllSelected(SEAT_BOTTOM, false);
    if (m_toggles[index] == 0)
    {
        switch (index)
        {
        case 0:
        case 1:
        case 2:
            // Buttons 0, 1 and 2 ask for counts of 1, 2 and 3.
            model.SelectByCount(SEAT_BOTTOM, index + 1);
            break;
        case 3:
            model.SelectBombs(SEAT_BOTTOM);
            break;
        default:
            model.SelectIdenticalTriples(SEAT_BOTTOM);
            break;
        }
        // Keeps at most one toggle on, as each press replaces the selection of the one before.
        for (int i = 0; i < SELECT_BUTTON_COUNT; ++i)
            if (i != index)
                m_toggles[i] = 0;
    }
    m_host->RepaintSeat(SEAT_BOTTOM);
    m_toggles[index] = m_toggles[index] ? 0 : 1;
    m_host->EnableThrowButton(CanThrow());
}

void CTablePlayFlow::ClearSelection()
{
    CCardAreaModel& model = m_host->GetCardModel();
    // No list is needed here, only the count.
    if (model.GetSelectedCards(SEAT_BOTTOM, nullptr) > 0)
    {
        m_host->PlayGameSound(SOUND_CLICK, SOUND_FLAGS);
        model.SetAllSelected(SEAT_BOTTOM, false);
        m_host->RepaintSeat(SEAT_BOTTOM);
        m_host->EnableThrowButton(false);
    }
    for (int& toggle : m_toggles)
        toggle = 0;
}

void CTablePlayFlow::AddThrownPoints(const int* cards, int n)
{
    m_pointsInPlay += ThrownPoints(cards, n);
    m_host->RepaintPointsCounter();
}

// Gives a chair its place once, when its hand is empty. The place follows those already given:
// with two chairs placed, the next gets 2 + 1 = 3.
void CTablePlayFlow::SetFinishPlace(int chair, int cardsLeft)
{
    if (cardsLeft != 0 || chair < 0 || chair >= 4 || m_places[chair] != 0)
        return;
    int placed = 0;
    for (int place : m_places)
        if (place)
            ++placed;
    m_places[chair] = placed + 1;
    m_host->RepaintPlace(chair);
}

void CTablePlayFlow::SetLastPlace(int chair)
{
    if (chair < 0 || chair >= 4)
        return;
    m_places[chair] = 4;
    m_host->RepaintPlace(chair);
}

// The position in finishOrder is the place: chairs 2, 0 with a count of 2 give chair 2 place 1 and
// chair 0 place 2. The count is held to 0..4, and chairs outside 0..3 are skipped so that m_places
// is not overrun.
void CTablePlayFlow::RestorePlaces(const GameTableInfo& info)
{
    m_pointsInPlay = info.pointsInPlay;
    ClearPlaces();
    const int count = info.finishCount < 0 ? 0 : (info.finishCount > 4 ? 4 : info.finishCount);
    for (int i = 0; i < count; ++i)
    {
        const int chair = info.finishOrder[i];
        if (chair >= 0 && chair < 4)
            m_places[chair] = i + 1;
    }
}

void CTablePlayFlow::ClearPlaces()
{
    for (int& place : m_places)
        place = 0;
}

int CTablePlayFlow::GetFinishPlace(int chair) const
{
    return chair >= 0 && chair < 4 ? m_places[chair] : 0;
}

// All marks are repainted together, so the chair is not used. Once shown, they stay shown until
// SetReadyMarksShown changes that.
void CTablePlayFlow::MarkPlayerReady(int chair)
{
    if (!m_readyShown && m_readyAllowed)
        m_readyShown = true;
    (void)chair;
    m_host->RepaintReadyMarks();
}

// Leaves the finishing places and the ready flags alone; ClearPlaces resets the places.
void CTablePlayFlow::ResetTable()
{
    for (int& toggle : m_toggles)
        toggle = 0;
    m_pointsInPlay = 0;
}

int CTablePlayFlow::GetSelectToggle(int index) const
{
    return index >= 0 && index < SELECT_BUTTON_COUNT ? m_toggles[index] : 0;
}
