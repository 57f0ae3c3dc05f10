#pragma once
// The player list's menu and the game's player pane template.
#define IDD_PLAYER_VIEW 144
#define IDR_PLAYER_MENU 130
#define ID_PLAYER_NAME 1900
#define ID_PLAYER_DETAILS 1901
#define ID_PLAYER_LEVEL 1902
#define ID_PLAYER_SCORE 1903
#define ID_PLAYER_SILVER 1904
#define ID_PLAYER_CALL 1905
#define ID_PLAYER_WATCH_PERMISSION 32782
#define IDC_PLAYER_LIST 1
