#pragma once
// The quit reply popup's template, controls and default portrait.
#define IDD_QUIT_REPLY 240
#define IDC_QUIT_REPLY_PORTRAIT 1026
#define IDC_QUIT_REPLY_NAME 1028
#define IDC_QUIT_REPLY_AGREE 1029
#define IDC_QUIT_REPLY_REFUSE 1030
#define IDC_QUIT_REPLY_REASON 1038
#define IDB_QUIT_REPLY_PORTRAIT 162
