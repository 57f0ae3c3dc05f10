#pragma once
// The timed message boxes' template and controls.
#define IDD_GAME_MESSAGE_BOX 143
#define IDC_MSGBOX_TEXT 1010
#define IDC_MSGBOX_COUNTDOWN 1011
#define IDC_MSGBOX_ICON 1012
