#pragma once
// The private messages the application object posts and sends.
#include <windows.h>

// To the communication thread.
constexpr UINT WM_COMM_QUIT = 0x854E;
constexpr UINT WM_COMM_WAIT_TEXT = 0x8550;
// To the chat view: wParam the chat mark-up text, which the sender keeps.
constexpr UINT WM_CHAT_APPEND = 0x85B5;
// To the chat view: wParam the text for the input box, which the sender keeps.
constexpr UINT WM_CHAT_SET_INPUT = 0x85B6;
// To the main frame from the browser opener: wParam the BrowserJob, freed by the receiver.
constexpr UINT WM_BROWSER_DONE = 0x8618;
