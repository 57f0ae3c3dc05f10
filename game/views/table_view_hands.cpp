// Hands made known on the play area: a hand shown to a watcher, a hand laid
// open at the round's end, and a watcher's request to see the cards.
#include "framework/app/game_app.h"

#include "game/views/table_view.h"

#include <cstdio>

#include "framework/views/common/chat_plain_text.h"
#include "game/common/game_notify_records.h"
#include "game/common/game_req_records.h"
#include "game/net/card_game_connection.h"
#include "game/views/table_view_ids.h"
#include "support/log.h"

namespace
{
const int WATCH_REQUEST_COLOUR = 2906200;

// Spreads the cards over a full hand list: 5 cards fill slots 0 to 4 and the rest hold NO_CARD.
// More than HAND_LIST_SIZE cards are refused before anything is copied, which keeps the writes
// inside the caller's array.
bool ToList(const std::vector<std::int32_t>& cards, int* out)
{
    for (int i = 0; i < HAND_LIST_SIZE; ++i)
        out[i] = NO_CARD;
    if (cards.size() > static_cast<size_t>(HAND_LIST_SIZE))
        return false;
    for (size_t i = 0; i < cards.size(); ++i)
        out[i] = cards[i];
    return true;
}

std::size_t SizeOf(int size)
{
    // Cast directly, -1 would become the largest std::size_t and let a reader run past the body.
    return static_cast<std::size_t>(size > 0 ? size : 0);
}
} // namespace

void CTableView::OnHandShown(const unsigned char* body, int size)
{
    HandShownNotice notice;
    std::string error;
    int cards[HAND_LIST_SIZE];
    // The order matters: the list is converted only after the notice was read successfully.
    if (!ReadHandShown(body, SizeOf(size), &notice, &error) || !ToList(notice.cards, cards))
    {
        LogWrite("table view: shown hand refused: %s", error.c_str());
        return;
    }
    const int seat = ChairToSeat(GetOwnChair(), notice.chair);
    const int n = static_cast<int>(notice.cards.size());
    // Only a hand of the size the view holds is replaced.
    if (seat == NO_SEAT || m_cardArea.GetHandCount(seat) != n || !m_cardArea.ReplaceHandCards(seat, cards, n))
        return;
    m_cardArea.SortHand(seat);
    m_cardArea.SetSeatHandSpacing(seat, false);
    m_cardArea.SetFaceDown(seat, false);
    // Painted last, when order, spacing and face are all settled.
    m_cardArea.RepaintSeat(seat);
    ShowSortButtons(true);
    PlayGameSound(SOUND_SHOW_HAND, SOUND_FLAGS);
}

void CTableView::OnCardsRevealed(const unsigned char* body, int size)
{
    CardsRevealedNotice notice;
    std::string error;
    int cards[HAND_LIST_SIZE];
    if (!ReadCardsRevealed(body, SizeOf(size), &notice, &error) || !ToList(notice.cards, cards))
    {
        LogWrite("table view: revealed cards refused: %s", error.c_str());
        return;
    }
    const int seat = ChairToSeat(GetOwnChair(), notice.chair);
    if (seat == NO_SEAT)
        return;
    const int n = static_cast<int>(notice.cards.size());
    // The revealed cards go into the seat's played area, not its hand. The other seats' played
    // cards are cleared, and this seat's old ones are erased before the new list replaces them.
    m_cardArea.ClearPlayedExcept(seat);
    m_cardArea.ErasePlayedArea(seat);
    m_cardArea.SetPlayedCards(seat, n, cards, n);
    m_cardArea.RepaintPlayedCards(seat);
    PlayGameSound(SOUND_REVEAL, SOUND_FLAGS);
    // Holds the cards in view for 2 seconds, so it has to follow the repaint.
    PauseAfterRaisedCards(2000);
}

void CTableView::OnClickWatchRequest()
{
    // Asking makes sense only for a watcher, while the bottom seat holds cards that still lie face
    // down.
    if (!IsWatching() || m_cardArea.GetHandCount(SEAT_BOTTOM) == 0 || m_cardArea.IsHandFaceUp(SEAT_BOTTOM))
        return;
    PlayGameSound(SOUND_CLICK, SOUND_FLAGS);
    // The timer runs for 15 seconds. The button is disabled with it, so repeated clicks do not
    // send more requests.
    SetTimer(TIMER_WATCH_REQUEST, WATCH_REQUEST_MS);
    if (CWnd* button = GetDlgItem(IDC_TV_WATCH_REQUEST))
        button->EnableWindow(false);
    if (m_connection)
        m_connection->SendWatchRequest();
    CGameApp* app = GetApp();
    const CString name = app ? app->GetChairDisplayName(GetOwnChair()) : CString();
    char line[256];
    // The line carries a colour tag, so the name goes through ChatPlainText first. A very long
    // name is cut to fit the 256 bytes, terminator included.
    std::snprintf(line, sizeof line, " <c=%d>请求%s给我看牌\r\n", WATCH_REQUEST_COLOUR,
                  ChatPlainText(name.GetString()).c_str());
    ::AppendChatText(line);
}

void CTableView::OnWatchPermission(const unsigned char* body, int size)
{
    WatchPermissionRecord record;
    std::string error;
    CGameApp* app = GetApp();
    if (!app || !IsWatching() || !ReadWatchPermission(body, SizeOf(size), &record, &error))
        return;
    // Only a refusal meant for this user, while the hand is open, has an effect. A permission
    // changes nothing here; the cards themselves arrive through OnHandShown.
    if (record.watcherUserId != app->GetUserId() || record.allow != 0 || !m_cardArea.IsHandFaceUp(SEAT_BOTTOM))
        return;
    m_cardArea.SetFaceDown(SEAT_BOTTOM, true);
    // Selected cards are put back too, so no choice made on the open hand remains once it is
    // covered.
    m_cardArea.SetAllSelected(SEAT_BOTTOM, false);
    m_cardArea.RepaintSeat(SEAT_BOTTOM);
    PlayGameSound(SOUND_WATCH_REFUSED, SOUND_FLAGS);
    ShowSortButtons(false);
}
