#pragma once
// The chat pane's template and its display; the view makes the input row itself.
#define IDD_CHAT_VIEW 147
#define IDC_CHAT_RICHEDIT 1005
#define IDC_CHAT_INPUT 1
#define IDC_CHAT_FACE 2
