#pragma once
// The wait dialog's template and controls.
#define IDD_COMM_WAIT 142
#define IDC_WAIT_BAR 1008
#define IDC_WAIT_TEXT 1009
