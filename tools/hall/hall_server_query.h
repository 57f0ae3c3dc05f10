#pragma once
// The hall asks the local game server who is at its table, as a real hall
// knows it from its own server. Blocks the hall's thread for the exchange.
#include <string>
#include <vector>

#include "tools/hall/hall_settings.h"
#include "tools/server/table_players.h"

// False, with the reason, when the server could not be reached or answered
// nothing usable; the packet key comes from the deployment settings.
bool AskServerForTable(const HallSettings& settings, const std::string& deployPath,
                       std::vector<TablePlayer>* players, std::string* error);
