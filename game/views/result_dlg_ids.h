#pragma once
// The result dialog's template and its close button.
#define IDD_RESULT 270
#define IDC_RESULT_CLOSE 1300
