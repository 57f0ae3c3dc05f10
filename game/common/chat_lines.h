#pragma once
// The game's own chat lines in chat mark-up, and what a clicked chat link is.
#include <string>

#include "records/game_table_info.h"

const int CHAT_READY_COLOR = 8421504;

// "【set-round】" with the base score and who leads.
std::string ChatRoundStartText(const GameTableInfo& info, const std::string& firstPlayerName);
std::string ChatReadyText(const std::string& name);
std::string ChatWatchPermissionText(const std::string& player, bool allow, const std::string& watcher);
// The own line as the game echoes it; highlighted users in bold red.
std::string ChatGameEchoText(bool highlight, const std::string& text);

// The link's last four characters are ".jpg" in any case (whole single-byte
// characters, never the trail byte of a double-byte one).
bool IsPictureLink(const std::string& text);
// The membership offer's link text appears anywhere in the link.
bool IsMembershipLink(const std::string& text);
// The shell parameter that shows a picture selected in its folder: only a
// local absolute path ("X:\...") without quotes or control characters, quoted
// so that nothing in it reads as another switch; false for anything else.
bool PictureSelectParameter(const std::string& text, std::string* parameter);
