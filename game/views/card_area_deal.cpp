// The deal: the dealt hands laid out from the table record, one card at a
// time from the deck into the hands, and the end of the deal.
#include "game/views/card_area.h"

#include <mmsystem.h>

#include "game/common/card_sort_orders.h"
#include "game/common/game_state_seats.h"
#include "records/game_table_info.h"
#include "game/common/throw_sound.h"
#include "support/log.h"

namespace
{
constexpr int DEAL_SOUND_FLAGS = 13;       // looped, asynchronous, from memory
constexpr int DEAL_DONE_SOUND_FLAGS = 5;

// A record's hand into a seat's slots; entries that are no card stay empty.
void LayOutDealtHand(CCardAreaModel& area, int seat, const int* hand)
{
    int refused = 0;
    for (int slot = 0; slot < HAND_LIST_SIZE; ++slot)
    {
        if (!area.SetHandSlotCard(seat, slot, hand[slot]))
        {
            area.SetHandSlotCard(seat, slot, NO_CARD);
            ++refused;
        }
    }
    if (refused)
        LogWrite("deal: %d card ids of seat %d out of range", refused, seat);
}
}  // namespace

void CCardArea::StartDeal()
{
    const GameTableInfo* info = m_canvas->GetTableInfo();
    if (!info)
        return;
    ResetPlayedLayout();
    ResetHandLayout();
    m_deck.ResetDeckLayout();
    m_deck.FillDeck();
    RepaintDeckArea();
    SetTeams();
    // A watcher's record carries no hands: the watched hand is dealt hidden,
    // card for card, so that the hand shown to him later fits it.
    if (!IsWatching())
    {
        LayOutDealtHand(*this, SEAT_BOTTOM, info->hand);
        if (GetRoomOptions() & ROOM_OPTION_PARTNER_FACE_UP)
            LayOutDealtHand(*this, SEAT_TOP, info->partnerHand);
    }
    PlayDealAnimation();
}

void CCardArea::PlayDealAnimation()
{
    const GameTableInfo* info = m_canvas->GetTableInfo();
    const int first = info ? ::ChairToSeat(m_canvas->GetOwnChair(), info->firstDealChair) : NO_SEAT;
    if (info && first == NO_SEAT)
        LogWrite("deal: first-deal chair %d out of range", info->firstDealChair);
    m_deck.BeginDeal(first);
    m_canvas->PlayGameSound(SOUND_DEAL, DEAL_SOUND_FLAGS);
    // No message is handled until the hands are dealt: a move that arrives
    // meanwhile finds the clock on the first player.
    for (int i = 0; i < DECK_SLOTS; ++i)
    {
        DealStep();
        ::Sleep(DEAL_STEP_MS);
    }
    ::PlaySoundA(nullptr, nullptr, 0);
    if (m_deck.IsDealDone())
        FinishDeal();
}

void CCardArea::DealStep()
{
    const DealStepResult step = m_deck.DealStep(*this);
    if (step.seat < 0)
        return;
    RepaintDeckCard(step.dealtCount);
    RepaintDealtCard(step.seat, step.slot);
}

void CCardArea::FinishDeal()
{
    m_deck.ClearDeck();
    m_deck.EndDeal();
    for (int seat = SEAT_LEFT; seat <= SEAT_RIGHT; ++seat)
        SortHand(seat);
    if (!SortHandByFlag(*this, SEAT_BOTTOM, m_canvas->GetSortFlag()))
        LogWrite("sort order %d unknown: the hand stays as dealt", m_canvas->GetSortFlag());
    m_canvas->PlayGameSound(SOUND_DEAL_DONE, DEAL_DONE_SOUND_FLAGS);
    m_canvas->OnDealFinished();
}
