#pragma once
// The operation pane's form and its four buttons.
#define IDD_OPERATE_VIEW 257
#define IDC_OPERATE_RULES 1001
#define IDC_OPERATE_SETTINGS 1002
#define IDC_OPERATE_SKIN 1003
#define IDC_OPERATE_EXIT 1004
