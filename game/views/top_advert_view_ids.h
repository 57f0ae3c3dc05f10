#pragma once
// The banner pane's form and the place of its page.
#define IDD_TOP_ADVERT_VIEW 132
#define IDC_TOP_ADVERT_PAGE 1092
