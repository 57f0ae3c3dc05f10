#pragma once
// The inner web popup's template and controls.
#define IDD_INNER_WEB 291
#define IDC_INNER_WEB_PAGE 1092
#define IDC_INNER_WEB_CLOSE 1215
