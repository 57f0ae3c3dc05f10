// The play area's part of a round: entering, getting ready, the start, the
// moves, the points, the result and the reset for the next round.
#include "framework/app/game_app.h"

#include "game/views/table_view.h"

#include "framework/net/common/request_head.h"
#include "game/app/card_game_app.h"
#include "support/le_int32.h"
#include "game/common/game_notify_records.h"
#include "game/views/table_view_state.h"
#include "game/net/card_game_connection.h"
#include "game/net/card_game_notify_handler.h"
#include "game/views/table_view_ids.h"
#include "rules/game_result_info.h"
#include "support/log.h"

namespace
{
// Room option bit 3: the table record survives a round; no automatic ready.
const int ROOM_KEEPS_RECORD = 0x8;
} // namespace

// There are two ways in. A watcher, or a player who joined a running game, gets cards, plates and
// places from the table information. Anyone else gets a full deck and either the waiting animation
// or the start button. The server is told last, when the view is already set up.
void CTableView::OnTableEntered()
{
    CGameApp* app = GetApp();
    TakeRoomSettings();
    m_plates.LoadSeatNames();
    const bool watching = IsWatching();
    m_cardArea.SetWatching(watching);
    if (app && (app->IsJoinedRunningGame() || watching))
    {
        m_cardArea.RestoreFromTableInfo(1);
        m_plates.RestorePlates();
        if (const GameTableInfo* info = GetTableInfo())
            m_flow.RestorePlaces(*info);
    }
    else
    {
        m_cardArea.FillDeck();
        // A room that seats its players makes them wait, unless the client
        // came back by a restart.
        const bool wait = app && app->HasRoomConfigBit1() && !app->IsRelaunched();
        if (wait)
            StartWaitAnimation();
        else
            m_wait.Set(false);
        // The button and the animation exclude each other: a player who is made to wait has
        // nothing to press.
        ShowControl(IDC_TV_START, !wait);
    }
    if (watching)
        ShowControl(IDC_TV_WATCH_REQUEST, true);
    // Past the stage before play, ready marks would have no meaning, so the flow may not show
    // them.
    if (!StateIsBeforePlay(m_state))
        m_flow.SetReadyMarksAllowed(false);
    Invalidate(true);
    if (m_connection)
        m_connection->SendTableEntered();
}

void CTableView::ArmNoStartCountdown()
{
    CGameTableView::ArmNoStartCountdown();
}

void CTableView::HighlightReadyChair(int chair)
{
    // Notices name chairs, the view draws seats counted from the own chair. A chair that has no
    // seat here is ignored.
    const int seat = ChairToSeat(GetOwnChair(), chair);
    if (seat == NO_SEAT)
        return;
    m_plates.HighlightSeat(seat);
    if (GetSafeHwnd())
    {
        Invalidate(false);
        UpdateWindow();
    }
}

void CTableView::OnPlayerSatDown(const PlayerEntry& entry)
{
    const int seat = ChairToSeat(GetOwnChair(), entry.GetChair());
    if (seat == NO_SEAT)
    {
        LogWrite("table view: a player sat down at chair %d", entry.GetChair());
        return;
    }
    m_plates.SetSeatName(seat, entry.GetName());
    m_plates.RepaintPlate(seat);
    // No leaver is passed, so the icons are decided afresh for the whole table.
    ShowMemberIcons(-1);
}

void CTableView::OnPlayerLeft(const PlayerEntry& entry)
{
    const int seat = ChairToSeat(GetOwnChair(), entry.GetChair());
    if (seat == NO_SEAT)
    {
        LogWrite("table view: a player left chair %d", entry.GetChair());
        return;
    }
    m_plates.SetSeatName(seat, "");
    // One player leaving clears the seat scores in the game state, not only the name on the plate.
    StateClearSeatScores(m_state);
    m_plates.RepaintPlate(seat);
    // The leaver's chair is passed because its entry may still carry the member flag.
    ShowMemberIcons(entry.GetChair());
}

// The first four bytes hold the user id, low byte first: 10 27 00 00 is user 10000.
void CTableView::OnMemberChanged(const unsigned char* body, int size)
{
    if (!body || size < 4)
    {
        LogWrite("table view: member change of %d bytes", size);
        return;
    }
    const int userId = static_cast<int>(GetInt32LE(body));
    if (CCardGameApp* app = GetCardGameApp())
        app->SetUserMember(userId);
    // The server is told here only during a game. Between games it waits for OnGameStart, which
    // sends the same notice.
    if (GetGameClockTimer())
        SendMemberNoticeIfMember();
}

void CTableView::SendMemberNoticeIfMember()
{
    CCardGameApp* app = GetCardGameApp();
    if (app && m_connection && app->IsChairMember(GetOwnChair()))
        m_connection->SendMemberNotice();
}

void CTableView::MarkPlayerReady(const unsigned char* body, int size)
{
    RequestHead head;
    std::string error;
    // A negative size is passed on as 0, so the reader sees an empty body instead of a huge
    // unsigned length.
    if (!ReadReadyNotice(body, static_cast<std::size_t>(size > 0 ? size : 0), &head, &error))
    {
        LogWrite("table view: ready notice refused: %s", error.c_str());
        return;
    }
    m_flow.MarkPlayerReady(head.chairNo);
    m_plates.MarkReady(head.chairNo);
    Invalidate(false);
}

void CTableView::OnClickStart()
{
    // The button's visibility is the gate. SendStart hides it on success, so a second click sends
    // nothing.
    CWnd* start = GetDlgItem(IDC_TV_START);
    if (IsWatching() || !start || !start->IsWindowVisible())
        return;
    // SendStart fills this record, and the same bytes then serve as the body of the own ready
    // notice below.
    unsigned char record[HEAD_RECORD_SIZE];
    if (!SendStart(record))
        return;
    PlayGameSound(SOUND_CLICK, SOUND_FLAGS);
    // The own readiness as if the server had told it: chat line and mark.
    CGameApp* app = GetApp();
    if (CCardGameNotifyHandler* handler = app ? dynamic_cast<CCardGameNotifyHandler*>(app->GetNotifyHandler()) : nullptr)
        handler->OnPlayerReady(record, static_cast<int>(sizeof record));
}

// The automatic variant used between rounds: no click sound, no own ready notice, and the outcome
// is left to SendStart, which deals with a refusal itself.
void CTableView::SendReadyAgain()
{
    unsigned char record[HEAD_RECORD_SIZE];
    SendStart(record);
}

// Returns false with the record unwritten for a watcher or without a connection, so a caller may
// read the record only after true.
bool CTableView::SendStart(unsigned char* record)
{
    CGameApp* app = GetApp();
    if (IsWatching() || !app || !m_connection)
        return false;
    RequestHead head;
    head.userId = app->GetUserId();
    head.roomId = app->GetRoomId();
    head.tableNo = app->GetTableNo();
    head.chairNo = app->GetChairNo();
    WriteHeadRecord(record, head);
    m_plates.HighlightSeat(SEAT_BOTTOM);
    CString text;
    if (!m_connection->SendStart(text, record))
    {
        AfxMessageBox(text, MB_ICONINFORMATION);
        // Posted rather than sent, so this call returns false to its caller before the main window
        // handles the close.
        if (CWnd* main = AfxGetMainWnd())
            main->PostMessage(WM_CLOSE);
        return false;
    }
    ShowControl(IDC_TV_START, false);
    return true;
}

void CTableView::OnGameStart()
{
    // A watcher may still look at the last result.
    if (IsWatching() && m_resultDlg->IsWindow() && m_resultDlg->IsWindowVisible())
    {
        m_resultDlg->ShowWindow(SW_HIDE);
        ResetForNextRound();
    }
    ShowControl(IDC_TV_START, false);
    SendMemberNoticeIfMember();
    if (IsWatching())
        m_flow.ClearPlaces();
    m_flow.SetReadyMarksShown(false);
    m_flow.SetReadyMarksAllowed(false);
    m_plates.OnGameStartPlates();
    StartGameClock();
    // Play and sort buttons are not shown yet; they wait for OnDealFinished.
    m_cardArea.StartDeal();
    Invalidate(false);
}

void CTableView::OnDealFinished()
{
    StateSetPlayStarted(m_state);
    // The clock must be placed first: the test below reads its seat to see whether the own player
    // leads. Only that player gets the play buttons, and a watcher never does, though the bottom
    // seat may have the turn.
    m_plates.StartClockForCurrentChair();
    ShowSortButtons(true);
    if (GetClock().GetClockSeat() == SEAT_BOTTOM && !IsWatching())
    {
        ShowPlayButtons(true);
        UpdatePlayButtons();
    }
    Invalidate(false);
}

void CTableView::Throw()
{
    m_flow.Throw();
}

void CTableView::Pass()
{
    // Stopped before the move, so the timer cannot fire later for a turn that is already passed.
    m_driver.StopAutoPassTimer();
    m_flow.Pass();
}

int CTableView::SendThrow(const int* cards, int* returned, int* nextChair, int* leadFlag)
{
    // Without a connection the result is 0 and the three output arguments stay as the caller left
    // them.
    return m_connection ? m_connection->SendThrow(cards, returned, nextChair, leadFlag) : 0;
}

int CTableView::SendPass(int* nextChair, int* leadFlag)
{
    return m_connection ? m_connection->SendPass(nextChair, leadFlag) : 0;
}

void CTableView::SendTimeoutReport(int chair)
{
    if (m_connection)
        m_connection->SendTimeoutReport(1, chair);
}

void CTableView::SendAutoThrow(int chair)
{
    if (m_connection)
        m_connection->SendAutoThrow(chair);
}

void CTableView::SendAutoPass(int chair)
{
    if (m_connection)
        m_connection->SendAutoPass(chair);
}

// Called when the view and the server no longer agree. The table is emptied, then rebuilt from
// freshly requested information; if the request fails, the client is closed with the restart flag
// set.
void CTableView::Resync()
{
    ResetTable();
    if (m_connection && m_connection->RequestGameTableInfo())
    {
        m_cardArea.RestoreFromTableInfo(0);
        m_plates.RestorePlates();
        Invalidate(true);
        return;
    }
    // The table cannot be known again: the client starts anew and re-enters.
    if (CGameApp* app = GetApp())
    {
        // The flag must be set before the close is posted, since it is what turns the exit into a
        // restart.
        app->m_restartOnExit = TRUE;
        app->CloseConnection();
    }
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_CLOSE);
}

void CTableView::OnCardsThrown(const unsigned char* body, int size)
{
    CardsThrownNotice notice;
    std::string error;
    if (!ReadCardsThrown(body, static_cast<std::size_t>(size > 0 ? size : 0), &notice, &error))
    {
        LogWrite("table view: throw notice refused: %s", error.c_str());
        return;
    }
    // The driver hears of the move before the flow handles it. A notice that cannot be read has
    // returned above, so it changes neither of them.
    m_driver.OnOtherSeatThrew();
    m_flow.OnCardsThrown(notice);
}

void CTableView::OnPassed(const unsigned char* body, int size)
{
    PassedNotice notice;
    std::string error;
    if (!ReadPassed(body, static_cast<std::size_t>(size > 0 ? size : 0), &notice, &error))
    {
        LogWrite("table view: pass notice refused: %s", error.c_str());
        return;
    }
    m_driver.OnOtherSeatPassed();
    m_flow.OnPassed(notice);
}

void CTableView::OnPointsTaken(const unsigned char* body, int size)
{
    // If the plates refuse the record, the points in play stay on the counter. Otherwise they now
    // belong to a seat and the counter goes back to 0.
    if (!m_plates.SetScoresFromPoints(body, size))
        return;
    m_flow.SetPointsInPlay(0);
    RepaintPointsCounter();
    PlayGameSound(SOUND_POINTS, SOUND_FLAGS);
}

void CTableView::OnTableLayout(const unsigned char* body, int size)
{
    // The shown hand takes the place of the seat's played cards.
    m_cardArea.LayoutSeatCards(body, size);
}

void CTableView::SendOnlineStatus(int status)
{
    if (m_connection)
        m_connection->SendOnlineStatus(status);
}

// Ends the running play only: clocks, buttons and flow. The deck, the plates and the places are
// left to ResetForNextRound, which a result reaches later.
void CTableView::ResetTable()
{
    StopGameClock();
    m_driver.ResetTable();
    ShowPlayButtons(false);
    ShowSortButtons(false);
    m_flow.ResetTable();
}

void CTableView::OnGameResult(const unsigned char* body, int size)
{
    GameResultInfo result;
    std::string error;
    // The record is read completely before the table is touched, so a bad one leaves the running
    // game as it was.
    if (!ReadGameResultInfo(body, size, &result, &error))
    {
        LogWrite("table view: result record refused: %s", error.c_str());
        return;
    }
    ResetTable();
    m_driver.OnGameResult();
    CGameApp* app = GetApp();
    const int options = app ? app->GetRoomOptions() : 0;
    // The hands still held are laid open.
    const int holders[2] = {result.holderA, result.holderB};
    const int32_t* hands[2] = {result.holderHandA, result.holderHandB};
    for (int i = 0; i < 2; ++i)
    {
        const int seat = ChairToSeat(GetOwnChair(), holders[i]);
        if (seat == NO_SEAT)
            continue;
        int cards[HAND_LIST_SIZE];
        for (int k = 0; k < HAND_LIST_SIZE; ++k)
            cards[k] = hands[i][k];
        m_cardArea.SetSeatHandSpacing(seat, false);
        // Sorting and turning face up happen only if the hand was really replaced, so a refused
        // list does not open the old cards.
        if (m_cardArea.ReplaceHandCards(seat, cards, HAND_LIST_SIZE))
        {
            m_cardArea.SortHand(seat);
            m_cardArea.SetFaceDown(seat, false);
        }
        if (seat == SEAT_TOP)
        {
            // The partner's open hand takes the place of its played cards.
            m_cardArea.ErasePlayedArea(seat);
            // With the room option set the partner's hand needs no separate switch, so it is
            // turned on only without it.
            if (!(options & ROOM_OPTION_PARTNER_FACE_UP))
                m_cardArea.SetPartnerHandShown(true);
            m_cardArea.RepaintPlayedCards(seat);
        }
        m_cardArea.RepaintSeat(seat);
    }
    // The points are listed by chair and the plates by seat, hence the conversion for each of the
    // four.
    for (int chair = 0; chair < 4; ++chair)
        m_plates.SetPlateScore(ChairToSeat(GetOwnChair(), chair), result.pointsWon[chair]);
    // When the flag is set no last place is entered from this record.
    if (!(result.flags & RF_PARTNERS_FIRST_TWO))
        m_flow.SetLastPlace(result.lastChair);
    if (result.flags & RF_GAME_OVER)
    {
        PlayGameSound(SOUND_GAME_OVER, SOUND_FLAGS);
        // The game's figures; its button leads to the next game.
        m_resultDlg->ShowResult(result, m_viewWidth / 2, m_viewHeight / 2 + 80);
    }
    // Kept because the reset runs later, from the timer or the result dialog, when the record is
    // gone.
    m_lastResultFlags = result.flags;
    // Only an unfinished game in a room that does not keep its record goes on by itself, after 4
    // seconds. A finished one waits for the player.
    if (!(result.flags & RF_GAME_OVER) && !(options & ROOM_KEEPS_RECORD))
        SetTimer(TIMER_NEXT_ROUND, NEXT_ROUND_MS);
    Invalidate(false);
}

void CTableView::ResetForNextRound()
{
    // A new game has already begun.
    if (GetGameClockTimer())
        return;
    // A window timer repeats until it is killed, so without this the reset would run again every 4
    // seconds.
    KillTimer(TIMER_NEXT_ROUND);
    if (m_resultDlg->IsWindow() && m_resultDlg->IsWindowVisible())
        m_resultDlg->ShowWindow(SW_HIDE);
    CGameApp* app = GetApp();
    const int options = app ? app->GetRoomOptions() : 0;
    m_cardArea.ResetDeckLayout();
    m_cardArea.FillDeck();
    m_cardArea.ResetPlayedLayout();
    m_cardArea.ResetHandLayout();
    m_cardArea.ResetCardArea();
    const bool gameOver = (m_lastResultFlags & RF_GAME_OVER) != 0;
    // Works from the flags of the last result, so they may not be cleared before this call.
    StateResetRound(m_state, m_lastResultFlags, options);
    m_plates.ClearClock();
    m_plates.ResetPlatesForRound();
    if (gameOver)
    {
        m_plates.ClearScores();
        m_flow.SetReadyMarksAllowed(true);
    }
    m_flow.ClearPlaces();
    Invalidate(true);
    // A finished game brings back the start button. Otherwise readiness is sent automatically
    // unless option bit 3 is set: options 0x4 send it, options 0xC do not, as 0xC & 0x8 is 8. A
    // watcher does neither.
    if (!IsWatching())
    {
        if (gameOver)
            ShowControl(IDC_TV_START, true);
        else if (!(options & ROOM_KEEPS_RECORD))
            SendReadyAgain();
    }
    // Cleared last, after its readers above, so a later reset without a new result is not taken
    // for the end of a game.
    m_lastResultFlags = 0;
}
