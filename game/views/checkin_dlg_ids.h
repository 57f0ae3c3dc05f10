#pragma once
// The check-in dialogs' templates and buttons.
#define IDD_CHECKIN 295
#define IDD_CHECKIN_FAIL 296
#define IDC_CHECKIN_DAY1 1219
#define IDC_CHECKIN_DAY5 1223
#define IDC_CHECKIN_BUY 1224
#define IDC_CHECKIN_CLOSE 1225
#define IDC_CHECKIN_FAIL_CLOSE 1226
#define IDC_CHECKIN_BUY_MEMBER 1229
