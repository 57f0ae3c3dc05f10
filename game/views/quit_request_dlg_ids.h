#pragma once
// The quit request dialog's template and controls.
#define IDD_QUIT_REQUEST 241
#define IDC_QUIT_REASON 1036
#define IDC_QUIT_ASK 1037
