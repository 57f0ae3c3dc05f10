#pragma once
// The settings dialog's template and check boxes.
#define IDD_GAME_SET 145
#define IDC_SET_SILENCE 1032
#define IDC_SET_SELECT_SAME 1033
#define IDC_SET_REJECT_KANPAI 1067
#define IDC_SET_SILENCE_PASS 1069
