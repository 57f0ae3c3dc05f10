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
// To the chat view: empty the display (nothing in the program sends it yet).
constexpr UINT WM_CHAT_CLEAR = 0x85B3;
// To the chat view from the face picker: wParam the face number.
constexpr UINT WM_FACE_PICKED = 0x85B7;
// The chat view to itself: wParam the link's text (the sender keeps it),
// lParam its first character position.
constexpr UINT WM_CHAT_LINK_CLICKED = 0x85B8;
// From the check-in worker to its window: wParam the request kind, lParam a
// heap CheckInResult that the receiver deletes.
constexpr UINT WM_CHECKIN_RESULT = 0x85BB;
// To the main frame from the browser opener: wParam the BrowserJob, freed by the receiver.
constexpr UINT WM_BROWSER_DONE = 0x8618;
