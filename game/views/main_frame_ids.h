#pragma once
// The main window's dialog bar: its template (also its child id) and its
// one button, which no command handler answers.
#define IDD_MAIN_DIALOG_BAR 141
#define IDC_DIALOG_BAR_BUTTON 1019
