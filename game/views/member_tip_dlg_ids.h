#pragma once
// The member tip's template and its two buttons (buy, renew) on one place.
#define IDD_MEMBER_TIP 294
#define IDC_MEMBER_TIP_BUY 1217
#define IDC_MEMBER_TIP_RENEW 1227
