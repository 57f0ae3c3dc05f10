#pragma once
// The check-in service's JSON replies. A missing member reads as 0 or false;
// every member present is type- and range-checked, and a reply that fails
// any check fills nothing and says why.
#include <string>

#include "game/common/checkin_records.h"

bool ParseCheckInReply(const std::string& text, CheckInQueryReply* reply, std::string* error);
bool ParseCheckInResult(const std::string& text, CheckInClaimReply* reply, std::string* error);

// Parses the reply of a request of the given kind into the result record.
void ParseCheckInAnswer(int kind, const std::string& text, CheckInResult* result);
