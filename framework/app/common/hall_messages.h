#pragma once
// The window messages and WM_COPYDATA kinds between the client and the hall.
// Both sides address each other's top-level windows.
#include <cstddef>

// Client to hall, window messages.
constexpr unsigned WM_HALL_GAME_WINDOW = 0x9105;    // sent: main window, own table number
constexpr unsigned WM_HALL_TABLE_NOTIFY = 0x9107;   // posted: main window, first value of a table notice
constexpr unsigned WM_HALL_SHOW_PLAYER = 0x9108;    // posted: main window, user id; answered by kind 7
constexpr unsigned WM_HALL_GET_SIGN = 0x910C;       // posted: wait dialog, request reference; answered by kind 14
constexpr unsigned WM_HALL_CHANGE_CLOTHING = 0x86EF; // posted to the "GameHallFrame" window: own user id
constexpr unsigned WM_HALL_BECOME_MEMBER = 0x86F0;   // as above
constexpr const char* HALL_FRAME_CLASS = "GameHallFrame";

// Hall to client, WM_COPYDATA kinds (payload enciphered with the hall key).
constexpr int COPYDATA_ENTER_DATA = 1;
constexpr int COPYDATA_WATCHER_JOINED = 4;
constexpr int COPYDATA_PLAYER_QUIT = 6;
constexpr int COPYDATA_PLAYER_INFO = 7;
constexpr int COPYDATA_CUSTOM = 13;
constexpr int COPYDATA_SIGN_REPLY = 14;

// Every message the client sends the hall gives up after this long.
constexpr unsigned HALL_SEND_TIMEOUT_MS = 5000;
// The longest the user-interface thread waits for a signature.
constexpr unsigned HALL_SIGN_WAIT_MS = 6000;
