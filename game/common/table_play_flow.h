// The play area's play flow: selecting cards, the own throw (a refusal with
// cards selects them and throws again) and pass, the other seats' moves,
// the points in play, the finishing places and the ready marks. The table
// view owns one and implements its host.
#pragma once

#include "game/common/table_play_host.h"

struct CardsThrownNotice;
struct GameTableInfo;
struct PassedNotice;

// A refusal with cards is answered by throwing those cards; a server that
// keeps refusing gets this many tries before the table is resynchronised.
constexpr int MAX_THROW_RETRIES = 8;

// The selection buttons 1068..1072: singles, pairs, triples, bombs, atoms.
constexpr int SELECT_BUTTON_COUNT = 5;

class CTablePlayFlow
{
public:
    explicit CTablePlayFlow(CTablePlayHost* host);

    // The points of a list of cards (5s count 5, 10s and kings 10).
    static int ThrownPoints(const int* cards, int n);

    bool CanThrow();
    bool CanPass();

    // The own moves; nothing when they are not allowed now.
    void Throw();
    void Pass();
    // Another seat's move, from a checked notification.
    void OnCardsThrown(const CardsThrownNotice& notice);
    void OnPassed(const PassedNotice& notice);

    // Selection: a click on a card slot of the own hand, a double click, a
    // selection button (0..4), and clearing.
    void ClickCard(int slot);
    void DoubleClickCard(int slot);
    void ClickSelectButton(int index);
    void ClearSelection();

    void AddThrownPoints(const int* cards, int n);
    void SetFinishPlace(int chair, int cardsLeft);
    // The round's result names the chair that finished last.
    void SetLastPlace(int chair);
    void RestorePlaces(const GameTableInfo& info);
    void ClearPlaces();
    int GetFinishPlace(int chair) const;
    int GetPointsInPlay() const { return m_pointsInPlay; }
    void SetPointsInPlay(int points) { m_pointsInPlay = points; }

    // Ready marks: shown from the first ready player while allowed.
    void MarkPlayerReady(int chair);
    void SetReadyMarksAllowed(bool allowed) { m_readyAllowed = allowed; }
    void SetReadyMarksShown(bool shown) { m_readyShown = shown; }
    bool AreReadyMarksShown() const { return m_readyShown; }
    bool AreReadyMarksAllowed() const { return m_readyAllowed; }

    // The play flow's part of a table reset: toggles and points.
    void ResetTable();
    int GetSelectToggle(int index) const;

private:
    void ThrowAttempt(int tries);
    void AfterOwnThrow(const int* cards, int n, int nextChair, int lead, bool wasLead);
    void MoveTurn(int fromSeat, int nextChair, int lead);
    void TurnReachedOwnSeat(bool afterOtherSeat);
    int Seat(int chair);

    CTablePlayHost* m_host;
    int m_toggles[SELECT_BUTTON_COUNT] = {};
    bool m_readyShown = false;
    bool m_readyAllowed = true;
    int m_pointsInPlay = 0;
    int m_places[4] = {};
};
