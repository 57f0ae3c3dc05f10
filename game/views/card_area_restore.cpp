// Rebuilding the card area from the table record, and a hand the server
// shows.
#include "game/views/card_area.h"

#include <algorithm>
#include <cstdint>

#include "game/common/game_state_seats.h"
#include "game/views/seat_plate_overlay.h"
#include "records/game_table_info.h"
#include "support/log.h"

namespace
{
constexpr int ONLINE_AGAIN = 2;
constexpr int LAYOUT_CARDS_OFFSET = 4;

// Reads four bytes with the lowest first: 01 02 00 00 gives 1 + 2 * 256 = 513. Each byte is
// widened to unsigned before the shift, so a high top byte does not run into the sign of an int.
int ReadInt(const unsigned char* p)
{
    return static_cast<int>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8
                            | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}
}  // namespace

// Brings the card area to the state in the table record: last throw and hands first, then the deck
// or the running turn, then spacing and buttons. Without a window or a record nothing happens.
// Watchers get the cards and the clock but neither the play nor the sort buttons.
void CCardArea::RestoreFromTableInfo(int online)
{
    const GameTableInfo* info = m_canvas->GetTableInfo();
    if (!m_canvas->GetCanvasWnd() || !info)
        return;
    const int own = m_canvas->GetOwnChair();
    if (!IsWatching() && online == 1)
        m_canvas->SendOnlineStatus(ONLINE_AGAIN);
    const int clockSeat = ::ChairToSeat(own, info->currentChair);
    // The hands are tried only when the last throw was accepted. A refusal is logged and the steps
    // below still run.
    if (!RestoreLastThrow(*info, own) || !RestoreHands(*info, own))
        LogWrite("restore: table record refused (own chair %d)", own);
    // No status bit is set, so the full deck is laid out and the clock and buttons are left alone.
    if (info->status == 0)
    {
        m_deck.ResetDeckLayout();
        m_deck.FillDeck();
        RepaintDeckArea();
        return;
    }
    // With neither bit set the deal is brought to its end here.
    if (!(info->status & (TS_THROWING | TS_WAITING_READY)))
        FinishDeal();
    if (info->status & TS_THROWING)
    {
        if (CSeatPlateOverlay* plates = m_canvas->GetSeatPlates())
        {
            CTurnClock& clock = plates->GetClock();
            clock.Start(clockSeat, info->turnSeconds);
            clock.SetRunning(1);
            clock.SetCountdownSound(1);
            // A throw counter of 0 marks the player on turn as the one who leads.
            clock.SetLead(info->throwCounter == 0);
        }
        m_canvas->StartGameClock();
        SetTeams();
        if (clockSeat == SEAT_BOTTOM && !IsWatching())
            m_canvas->ShowPlayButtons();
    }
    RestoreHandSpacing(*info, own);
    if (!IsWatching())
        m_canvas->ShowSortButtons();
}

// Takes a message of a chair number followed by card ids, four bytes each, and replaces that
// seat's cards. All checks come before the first change, so a refused message leaves the table as
// it was.
bool CCardArea::LayoutSeatCards(const unsigned char* body, int size)
{
    if (!body || size < LAYOUT_CARDS_OFFSET)
    {
        LogWrite("table layout: %d bytes", size);
        return false;
    }
    const int chair = ReadInt(body);
    // The range is tested first, so that ChairToSeat is not asked about a chair outside the table.
    const int seat = chair >= 0 && chair < SEAT_COUNT ? ::ChairToSeat(m_canvas->GetOwnChair(), chair) : NO_SEAT;
    if (seat == NO_SEAT)
    {
        LogWrite("table layout: chair %d out of range", chair);
        return false;
    }
    int cards[HAND_LIST_SIZE];
    ClearCardList(cards, HAND_LIST_SIZE);
    // A message of 27 bytes holds (27 - 4) / 4 = 5 ids and its last 3 bytes are ignored. Longer
    // lists are cut at HAND_LIST_SIZE, and slots without an id stay as ClearCardList left them.
    const int n = std::min((size - LAYOUT_CARDS_OFFSET) / 4, HAND_LIST_SIZE);
    for (int i = 0; i < n; ++i)
        cards[i] = ReadInt(body + LAYOUT_CARDS_OFFSET + 4 * i);
    // A watcher's message is turned down without a log line, unsound ids with one.
    if (IsWatching() || !IsCardListSound(cards, HAND_LIST_SIZE))
    {
        if (!IsWatching())
            LogWrite("table layout: card ids of chair %d out of range", chair);
        return false;
    }
    // The cards on the table go first, while their rectangle is still known.
    ErasePlayedCards(seat);
    LayoutSeatCards(seat, cards, HAND_LIST_SIZE);
    RepaintPlayedCards(seat);
    RepaintSeat(seat);
    return true;
}
