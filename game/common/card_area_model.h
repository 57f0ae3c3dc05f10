// The cards on the table as the client shows them: per seat a row of hand
// slots and a row of played slots, the last throw, the team numbers and the
// hand spacing, with the selection rules, the validity test of a selection
// and the hints that look for a group beating the last throw. The Windows
// card area draws from it; it draws nothing itself.
//
// Card lists from outside (the server's records, the table view) are
// checked: an id outside 0..161 that is not -1 refuses the whole list and
// leaves the model as it was.
#pragma once

#include "game/common/card_slot.h"

struct GameTableInfo;

#include <functional>

// Room option bits the card area looks at.
constexpr int ROOM_OPTION_PARTNER_FACE_UP = 1;
constexpr int ROOM_OPTION_ATOMS_BY_COUNT = 0x10;

constexpr int CARD_WIDTH = 71;
constexpr int CARD_HEIGHT = 96;

// Pixels relative to the table view; right and bottom lie outside.
struct CardAreaRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class CCardAreaModel
{
public:
    // The table view's throw check, asked for every hint candidate.
    using ThrowCheck = std::function<bool()>;

    CCardAreaModel();

    // The room and view facts that the layout and the tests depend on.
    void SetRoomOptions(int options) { m_roomOptions = options; }
    void SetWatching(bool watching) { m_watching = watching; }
    void SetSmallScreen(bool small) { m_smallScreen = small; }
    int GetRoomOptions() const { return m_roomOptions; }
    bool IsWatching() const { return m_watching; }
    bool IsSmallScreen() const { return m_smallScreen; }

    // Hands.
    bool SetHandCards(int seat, int count, const int* list, int n);
    bool ReplaceHandCards(int seat, const int* list, int n);
    int GetHandCards(int seat, int* out) const;
    int GetSelectedCards(int seat, int* out) const;
    int GetUnselectedCards(int seat, int* out) const;
    int GetRemainingCards(int seat, int* out, const int* removed, int n) const;
    int MakeHiddenHand(int seat, int* out, const int* removed, int n) const;
    int GetHandCount(int seat) const;
    int GetFirstSlot(int seat) const;
    int GetLastSlot(int seat) const;
    int FindHandSlot(int seat, int card) const;
    int FindPresentSlot(int seat, int card) const { return FindHandSlot(seat, card); }
    void SetAllPresent(int seat, bool present);
    void SetFaceDown(int seat, bool down);
    bool IsHandFaceUp(int seat) const;
    int HitTestHand(int x, int y) const;

    // Played cards.
    bool SetPlayedCards(int seat, int count, const int* list, int n);
    void ClearPlayedCards(int seat);
    int GetPlayedCount(int seat) const;

    // Selection.
    void SetSelected(int seat, int slot, bool on);
    bool IsSelected(int seat, int slot) const;
    void SetAllSelected(int seat, bool on);
    bool SelectCards(int seat, const int* list, int n);
    void SelectValue(int seat, int key);
    void SelectByCount(int seat, int count);
    void SelectBombs(int seat);
    void SelectIdenticalTriples(int seat);
    int SelectSameGroup(int seat, int slot);
    void SelectLastCard(int seat);
    void SelectNOfValue(int seat, int n, int key);
    int CountSameValue(int seat, int card) const;
    int CountValueKey(int seat, int key) const;
    int CountFace(int seat, int face) const;

    // The last throw on the table.
    bool SetLastThrow(int seat, const int* list, int n, int type);
    int GetLastThrow(int* out) const;
    int GetLastThrowType() const { return m_lastThrowType; }
    int GetLastThrower() const { return m_lastThrower; }

    // Tests, hints and automatic choices. A found group is left selected on
    // the own hand and its ids written to out (HAND_LIST_SIZE entries).
    bool IsValidThrow(int seat, bool lead) const;
    static bool IsBombGroup(const int* list, int n);
    static bool IsAtomGroup(const int* list, int n);
    bool HintBeatingGroup(int* out, const ThrowCheck& canThrow);
    bool FindBeatingSingle(int* out, const ThrowCheck& canThrow);
    bool FindBeatingPair(int* out, const ThrowCheck& canThrow);
    bool FindBeatingTriple(int* out, const ThrowCheck& canThrow);
    bool FindBeatingBomb(int* out, const ThrowCheck& canThrow);
    bool AutoSelectLead(int* out, const ThrowCheck& canThrow);
    bool ShouldAutoPass() const;

    // Large to small: key descending, equal keys by suit descending.
    void SortHand(int seat);

    // Rebuilding from the table record, for the own chair 0..3; false when
    // the chair or the record's cards do not fit, with nothing changed.
    bool RestoreHands(const GameTableInfo& info, int ownChair);
    bool RestoreLastThrow(const GameTableInfo& info, int ownChair);
    // Hands of 10 cards or fewer, and a partner's hand that is known, spread.
    void RestoreHandSpacing(const GameTableInfo& info, int ownChair);
    // A seat's hand made known by the server.
    bool LayoutSeatCards(int seat, const int* list, int n);

    // Teams and layout.
    void SetTeams();
    int GetTeam(int seat) const { return ValidSeat(seat) ? m_teams[seat] : 0; }
    void SetPartnerHandShown(bool shown) { m_partnerHandShown = shown; }
    bool IsPartnerHandShown() const { return m_partnerHandShown; }
    void SetSeatHandSpacing(int seat, bool compact);
    int GetCardStep(int seat) const { return ValidSeat(seat) ? m_cardStep[seat] : 0; }
    bool IsCompact(int seat) const { return ValidSeat(seat) && m_compact[seat]; }
    // Where a seat's hand and played cards lie in a view of w by h pixels;
    // empty for a seat outside 0..3.
    int GetHandLength(int seat) const;
    CardAreaRect GetHandArea(int seat, int w, int h) const;
    CardAreaRect GetPlayedArea(int seat, int w, int h) const;
    void ResetCardArea();
    void ResetHandLayout();
    void ResetPlayedLayout();

    const CardSlot* GetHandSlot(int seat, int slot) const;
    const CardSlot* GetPlayedSlot(int seat, int slot) const;
    // One hand slot's card and presence, for the deal and the sort orders;
    // a card outside the deck or a slot outside the row changes nothing.
    bool SetHandSlotCard(int seat, int slot, int card);
    void SetHandSlotPresent(int seat, int slot, bool present);

    static bool ValidSeat(int seat) { return seat >= 0 && seat < SEAT_COUNT; }
    static bool ValidSlot(int slot) { return slot >= 0 && slot < HAND_LIST_SIZE; }

private:
    // Places a seat's hand slots with its current card step.
    void PlaceHandSlots(int seat);
    void PlaceOwnSlot(int slot);
    bool HandHasKey(int seat, int slot, int key) const;
    int CountKeysOfHand(int* values) const;
    bool TakeSelection(int* out, const ThrowCheck& canThrow);
    bool TryNOfEachValue(int* out, int n, const ThrowCheck& canThrow);

    CardSlot m_hand[SEAT_COUNT][HAND_LIST_SIZE];
    CardSlot m_played[SEAT_COUNT][HAND_LIST_SIZE];
    int m_lastThrow[HAND_LIST_SIZE];
    int m_lastThrowType = 0;
    int m_lastThrower = SEAT_BOTTOM;
    int m_teams[SEAT_COUNT] = {0, 1, 0, 1};
    int m_cardStep[SEAT_COUNT] = {0, 0, 0, 0};
    int m_compact[SEAT_COUNT] = {0, 0, 0, 0};
    bool m_partnerHandShown = false;
    int m_roomOptions = 0;
    bool m_watching = false;
    bool m_smallScreen = false;
};

// A card list checked before it is used: every entry a card or -1.
bool IsCardListSound(const int* list, int n);
