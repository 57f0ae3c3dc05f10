#pragma once
// Whether the play area offers the check-in button, decided after the
// check-in query and again at every member-switch notice.
class CCardGameTablePane;

// A playing user, something to offer, a full period and the table's
// check-in switch on: offered and shown, repainted for a member; otherwise
// hidden and repainted. Nothing without the pane's check-in state.
void OfferCheckIn(CCardGameTablePane* table, bool watching, bool ownChairMember, int checkInSwitch);
