// Which picture of the card-resource library a card is drawn with: the
// bitmap ids of the library, the face index of a card, and for each seat the
// face or back, its mask and its size.
#pragma once

#include "game/common/card_area_model.h"

// Bitmaps of wqcardres.dll by resource id.
constexpr int IDB_CARD_FACES_A = 28600;   // full faces, 71 x 96, + face index
constexpr int IDB_CARD_FACES_B = 28660;   // sideways faces, 68 x 50, + face index
constexpr int IDB_CARD_FACES_C = 28720;   // small faces, 50 x 68, + face index
constexpr int IDB_CARD_SIDE_SMALL_JOKER = 28714;   // sideways jokers of the right seat
constexpr int IDB_CARD_SIDE_BIG_JOKER = 28715;
constexpr int IDB_CARD_MARKS = 28596;     // 28596..28599 and 28785..28792
constexpr int IDB_CARD_MASK_FULL = 28597;
constexpr int IDB_CARD_MASK_SIDE = 28598;
constexpr int IDB_CARD_MASK_SMALL = 28599;
constexpr int IDB_CARD_BACK_FULL = 28788;
constexpr int IDB_CARD_BACK_LEFT = 28789;
constexpr int IDB_CARD_BACK_TOP = 28790;
constexpr int IDB_CARD_BACK_RIGHT = 28791;
constexpr int IDB_CARD_BACK_DECK = 28792;
// Every id the card area loads lies in this range.
constexpr int IDB_CARD_FIRST = IDB_CARD_MARKS;
constexpr int IDB_CARD_LAST = IDB_CARD_BACK_DECK;

constexpr int CARD_FACE_COUNT = 54;
constexpr int SIDE_CARD_WIDTH = 68;
constexpr int SIDE_CARD_HEIGHT = 50;
constexpr int SMALL_CARD_WIDTH = 50;
constexpr int SMALL_CARD_HEIGHT = 68;

// 0..51 suit x 13 + value - 1, 52 small joker, 53 big joker; 0 for an empty
// entry and anything outside the deck.
int FaceIndex(int card);

// A picture and its mask; bitmap 0 means the card is not drawn.
struct CardArt
{
    int bitmap = 0;
    int mask = 0;
    int width = 0;
    int height = 0;
};

// The picture of one hand slot of a seat. handFaceUp is whether the seat's
// hand lies face up (its first present slot), which decides how the top
// seat draws; partnerFaceUpRoom is the room option that shows the partner's
// hand in small faces.
CardArt GetHandCardArt(int seat, const CardSlot& slot, bool handFaceUp, bool partnerFaceUpRoom);
// Played cards and the deck.
CardArt GetPlayedCardArt(int card);
CardArt GetDeckCardArt();
// The back a dealt card of a seat shows while the deal runs.
CardArt GetHandBackArt(int seat);

// Slots are drawn from 0 up, later ones over earlier ones, except a face-up
// top hand and the right seat's played cards, drawn from 40 down.
bool IsHandDrawnDownwards(int seat, bool handFaceUp);
bool IsPlayedDrawnDownwards(int seat);
