/*
 * Turns the check-in decision into the pane's state and button, doing nothing when the table or
 * its check-in state is missing.
 */
#include "game/net/card_game_checkin_offer.h"

#include "game/common/checkin_state.h"
#include "game/net/card_game_panes.h"

void OfferCheckIn(CCardGameTablePane* table, bool watching, bool ownChairMember, int checkInSwitch)
{
    CheckInState* checkIn = table ? table->GetCheckInState() : nullptr;
    if (!checkIn)
        return;
    if (CanOfferCheckIn(*checkIn, watching, checkInSwitch))
    {
        checkIn->offered = 1;
        table->ShowCheckInButton(true);
        // Only members get this extra repaint; hiding the button always repaints.
        if (ownChairMember)
            table->RepaintCheckInButton();
        return;
    }
    table->ShowCheckInButton(false);
    table->RepaintCheckInButton();
}
