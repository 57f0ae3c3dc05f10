#pragma once
// The watch-request popup's template, controls and default portrait.
#define IDD_WATCH_REQUEST 148
#define IDC_WATCH_NAME 1015
#define IDC_WATCH_PORTRAIT 1016
#define IDC_WATCH_AGREE 1017
#define IDC_WATCH_REFUSE 1018
#define IDB_WATCH_DEFAULT_PORTRAIT 162
