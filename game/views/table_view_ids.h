#pragma once
// The play area's form and its controls.
#define IDD_TABLE_VIEW 140
#define IDC_TV_AUTO_PLAY 1025
#define IDC_TV_START 1046
#define IDC_TV_THROW 1048
#define IDC_TV_PASS 1049
#define IDC_TV_SELECT_SINGLES 1068
#define IDC_TV_SELECT_PAIRS 1069
#define IDC_TV_SELECT_TRIPLES 1070
#define IDC_TV_SELECT_BOMBS 1071
#define IDC_TV_SELECT_ATOMS 1072
#define IDC_TV_SORT_ASCENDING 1075
#define IDC_TV_SORT_DESCENDING 1076
#define IDC_TV_SORT_COUNT 1077
#define IDC_TV_WATCH_REQUEST 1078
#define IDC_TV_CHECKIN 1218
// The member icons of seats 0..3, the purchase buttons beside them, and
// the two membership buttons that the roll bar shows.
#define IDC_TV_MEMBER_ICON_0 1200
#define IDC_TV_MEMBER_ICON_1 1201
#define IDC_TV_MEMBER_ICON_2 1202
#define IDC_TV_MEMBER_ICON_3 1203
#define IDC_TV_BUY_0 1205
#define IDC_TV_BUY_1 1206
#define IDC_TV_BUY_2 1207
#define IDC_TV_BUY_3 1208
#define IDC_TV_MEMBERSHIP 1216
#define IDC_TV_MEMBERSHIP_RENEW 1228
