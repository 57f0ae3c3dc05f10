#pragma once
// The chat pane's lines in chat mark-up. Names and texts are GB2312 and are
// passed as arguments, never as formats; a name shows as plain text
// (ChatPlainText), and another player's line stays one line.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/views/common/chat_notice_records.h"

// The colour of chat lines (0x808040).
const int CHAT_LINE_COLOR = 8421440;
const int CHAT_WATCHER_COLOR = 2906200;
const int CHAT_WELCOME_COLOR = 10715996;
const int CHAT_CALLED_COLOR = 32768;
const int CHAT_AMULET_COLOR = 15114240;
const int CHAT_RED = 255;

// hiddenTable: a player (not a watcher) in a room that hides table numbers.
std::string ChatWelcomeText(bool hiddenTable, const std::string& area, const std::string& room, int tableNo);
std::string ChatWatcherJoinedText(const std::string& name);
std::string ChatWatcherLeftText(const std::string& name);
std::string ChatColorTag(int color);
// Another player's line: his text's mark-up takes effect, its line breaks do not.
std::string ChatMessageText(const std::string& name, const std::string& text);
// The copy of the own line in the own pane.
std::string ChatOwnEchoText(const std::string& text);
// The chat line of face n, and its copy in the own pane.
std::string ChatFaceLine(int face);
std::string ChatFaceEchoText(const std::string& faceLine);
// Kind 2 shows the text, kind 8 who said it; other kinds show nothing (empty).
std::string ChatSystemText(const SystemChatNotice& notice, const std::string& name);
std::string ChatCalledText(const std::string& caller, const std::string& called);
std::string ChatSatDownText(const std::string& name, int tableNo);
std::string ChatLeftText(const std::string& name, int tableNo);
std::string ChatRandomTableText(bool hiddenTable, int tableNo);
std::string ChatMovedToTableText(int tableNo);
// One line per seat whose user is a member with points above 0, seats in order.
std::vector<std::string> ChatAmuletLines(const AmuletNotice& notice, const std::function<bool(std::int32_t)>& isMember,
                                         const std::function<std::string(std::int32_t)>& nameOf);
// The silver lines, the first missing for an unknown kind.
std::vector<std::string> ChatSilverLines(const SilverNotice& notice, const std::string& name);
std::string ChatClothingText(const std::string& name);
std::string ChatMemberText(const std::string& name, bool member);

// Lottery lines; empty when there is nothing to show.
std::string ChatLotteryStateText(std::int32_t ownUserId, const LotteryState& state);
std::string ChatLotteryStateChangedText(std::int32_t ownUserId, const LotteryState& state);
std::string ChatLotteryDrawText(const LotteryDraw& draw);
std::string ChatLotteryBroadcastText(const LotteryBroadcast& broadcast);
