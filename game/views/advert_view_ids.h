#pragma once
// The advert and score pane's form and controls.
#define IDD_ADVERT_VIEW 266
#define IDC_ADVERT_PAGE 133
#define IDC_ADVERT_TABS 1000
// The score board's background picture.
#define IDB_SCORE_BOARD 272
