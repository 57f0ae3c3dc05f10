// What the play area's flow needs from the table view: the requests, the
// screen (repaints, buttons, sounds) and the card area's drawing steps. The
// table view implements it; the flow itself decides and keeps its state.
#pragma once

#include "game/common/game_sounds.h"

class CCardAreaModel;
class CTurnClock;

// Sounds of the play flow (played with flags 5 unless said otherwise).
constexpr int SOUND_CLICK = 29010;
constexpr int SOUND_POINTS = 2011;
constexpr int SOUND_SHOW_HAND = 2028;
constexpr int SOUND_WATCH_REFUSED = 2009;
constexpr int SOUND_GAME_OVER = 2014;
constexpr int SOUND_REVEAL = 2005;
constexpr int SOUND_FLAGS = 5;

class CTablePlayHost
{
public:
    virtual ~CTablePlayHost() = default;

    virtual CCardAreaModel& GetCardModel() = 0;
    virtual CTurnClock& GetClock() = 0;
    virtual bool IsWatching() = 0;
    virtual int GetOwnChair() = 0;
    virtual bool IsThrowing() = 0;
    virtual int GetTurnSeconds() = 0;
    virtual int GetSortFlag() = 0;
    virtual bool IsSelectSame() = 0;

    // The own throw and pass: 1 with the next chair and lead flag; on a
    // refusal with cards, those cards (41 entries, -1 padded) in returned.
    virtual int SendThrow(const int* cards, int* returned, int* nextChair, int* leadFlag) = 0;
    virtual int SendPass(int* nextChair, int* leadFlag) = 0;
    // The whole table again from the server (after a failed move).
    virtual void Resync() = 0;

    virtual void PlayGameSound(int soundId, int flags) = 0;
    virtual void RepaintSeat(int seat) = 0;
    virtual void RepaintPlayedCards(int seat) = 0;
    virtual void ErasePlayedArea(int seat) = 0;
    virtual void ErasePlayedCards(int seat) = 0;
    virtual void ClearPlayedExcept(int seat) = 0;
    virtual void RepaintPlate(int seat) = 0;
    virtual void StartClock(int seat) = 0;
    virtual void EraseClock(int seat) = 0;
    virtual void RepaintPointsCounter() = 0;
    virtual void RepaintPlace(int chair) = 0;
    virtual void RepaintReadyMarks() = 0;

    // Card area steps that draw or sort (the Windows card area).
    virtual void SortCardList(int* list, int n) = 0;
    virtual void SortHandByCount(int seat) = 0;
    virtual void ArrangeThrownGroup(int seat, int* list, int n) = 0;
    virtual void PlayThrowSound(const int* list, int n, int flags) = 0;

    // Buttons.
    virtual void ShowPlayButtons(bool show) = 0;
    virtual void EnableThrowButton(bool enable) = 0;
    virtual void UpdatePlayButtons() = 0;

    // The turn came to the own seat after another seat's move or the own
    // pass: automatic play, and when armAutoPass (another seat moved and the
    // own seat follows) the automatic pass check (the turn clock driver).
    virtual void OnTurnToOwnSeat(bool armAutoPass) = 0;
    // Another seat's throw from a face-up hand: the raised cards stay this
    // long before they go.
    virtual void PauseAfterRaisedCards(int milliseconds) = 0;
};
