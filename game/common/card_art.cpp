// The pictures of hands, played cards and the deck.
#include "game/common/card_art.h"

namespace
{
CardArt Art(int bitmap, int mask, int width, int height)
{
    CardArt art;
    art.bitmap = bitmap;
    art.mask = mask;
    art.width = width;
    art.height = height;
    return art;
}

CardArt Full(int bitmap)
{
    return Art(bitmap, IDB_CARD_MASK_FULL, CARD_WIDTH, CARD_HEIGHT);
}

CardArt Side(int bitmap)
{
    return Art(bitmap, IDB_CARD_MASK_SIDE, SIDE_CARD_WIDTH, SIDE_CARD_HEIGHT);
}

CardArt Small(int bitmap)
{
    return Art(bitmap, IDB_CARD_MASK_SMALL, SMALL_CARD_WIDTH, SMALL_CARD_HEIGHT);
}

// The right seat turns its jokers the other way.
int RightSideFace(int card)
{
    // These pictures lie outside the usual face index: FACES_B + 52 and + 53 give 28712 and 28713,
    // the jokers of the left seat, while the right seat uses 28714 and 28715.
    if (IsSmallJoker(card))
        return IDB_CARD_SIDE_SMALL_JOKER;
    if (IsBigJoker(card))
        return IDB_CARD_SIDE_BIG_JOKER;
    return IDB_CARD_FACES_B + FaceIndex(card);
}
}  // namespace

int FaceIndex(int card)
{
    // 0 is also the index of a real face, so the result does not tell a caller that the id was
    // bad.
    if (!IsValidCardId(card))
        return 0;
    if (IsJokerCard(card))
        return 52 + card % 2;
    // Each suit takes 39 ids, three runs of 13, so copies share one picture: ids 87, 100 and 113
    // all give 2 * 13 + 9 = 35. Jokers must be handled before this, as their ids would give a
    // fifth suit.
    return (card / 39) * 13 + card % 13;
}

CardArt GetHandCardArt(int seat, const CardSlot& slot, bool handFaceUp, bool partnerFaceUpRoom)
{
    const int face = FaceIndex(slot.card);
    switch (seat)
    {
    case SEAT_LEFT:
        return Side(slot.faceUp ? IDB_CARD_FACES_B + face : IDB_CARD_BACK_LEFT);
    case SEAT_RIGHT:
        return Side(slot.faceUp ? RightSideFace(slot.card) : IDB_CARD_BACK_RIGHT);
    case SEAT_TOP:
        // A hand shows either its faces or its backs, never a mix.
        if (handFaceUp != (slot.faceUp != 0))
            return CardArt();
        if (!handFaceUp)
            return Small(IDB_CARD_BACK_TOP);
        // Small faces are used only under the room option; a top hand turned up for another reason
        // is drawn full size.
        return partnerFaceUpRoom ? Small(IDB_CARD_FACES_C + face) : Full(IDB_CARD_FACES_A + face);
    case SEAT_BOTTOM:
        return Full(slot.faceUp ? IDB_CARD_FACES_A + face : IDB_CARD_BACK_FULL);
    default:
        return CardArt();
    }
}

CardArt GetPlayedCardArt(int card)
{
    return Full(IDB_CARD_FACES_A + FaceIndex(card));
}

CardArt GetDeckCardArt()
{
    return Small(IDB_CARD_BACK_DECK);
}

// These are the same backs GetHandCardArt picks for face-down slots; keep both in step, or cards
// would change their look after the deal.
CardArt GetHandBackArt(int seat)
{
    switch (seat)
    {
    case SEAT_LEFT: return Side(IDB_CARD_BACK_LEFT);
    case SEAT_TOP: return Small(IDB_CARD_BACK_TOP);
    case SEAT_RIGHT: return Side(IDB_CARD_BACK_RIGHT);
    case SEAT_BOTTOM: return Full(IDB_CARD_BACK_FULL);
    default: return CardArt();
    }
}

bool IsHandDrawnDownwards(int seat, bool handFaceUp)
{
    return seat == SEAT_TOP && handFaceUp;
}

bool IsPlayedDrawnDownwards(int seat)
{
    return seat == SEAT_RIGHT;
}
