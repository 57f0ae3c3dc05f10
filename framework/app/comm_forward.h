#pragma once
// The communication thread's handling of the server's messages
// (WM_NET_MESSAGE: wParam a MessageEnvelope*, lParam a NetMessage*), and the
// check every receiver of a posted heap record makes: the record must be one
// this process listed when it posted it (CPostedRecords).
#include <windows.h>

// Posts the message on to target, which then owns both records; frees them
// when there is no live target or the post fails. Records nobody in this
// process posted are left alone.
void ForwardNetMessage(HWND target, WPARAM envelope, LPARAM message);
void FreeNetMessageRecords(WPARAM envelope, LPARAM message);
// Lists a heap record (or a pair) before it is posted or sent with message.
void IssuePostedRecord(UINT message, WPARAM first, LPARAM second);
// The sender takes back a record whose post or send failed: true when nobody
// took it, so the sender frees it.
bool WithdrawPostedRecord(UINT message, WPARAM first, LPARAM second);
// True when this process listed the record and nobody took it yet: it is now
// the caller's. Otherwise a log line and false, and the record is not touched.
bool TakePostedRecord(UINT message, WPARAM first, LPARAM second);
// Frees what is still queued to the calling thread when it ends: server
// messages, and the heap texts (new[]) that thread messages of id
// heapTextMessage carry in wParam. The count freed.
int FreeQueuedCommMessages(UINT heapTextMessage);
