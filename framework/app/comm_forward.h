#pragma once
// The communication thread's handling of the server's messages
// (WM_NET_MESSAGE: wParam a MessageEnvelope*, lParam a NetMessage*).
#include <windows.h>

// Posts the message on to target, which then owns both records; frees them
// when there is no live target or the post fails.
void ForwardNetMessage(HWND target, WPARAM envelope, LPARAM message);
void FreeNetMessageRecords(WPARAM envelope, LPARAM message);
// Frees what is still queued to the calling thread when it ends: server
// messages, and the heap texts (new[]) that thread messages of id
// heapTextMessage carry in wParam. The count freed.
int FreeQueuedCommMessages(UINT heapTextMessage);
