#pragma once
// The roll bar's template, and the play area's two membership buttons that
// it shows and hides.
#define IDD_ROLL_BAR 292
#define IDC_BECOME_MEMBER 1216
#define IDC_RENEW_MEMBER 1228
