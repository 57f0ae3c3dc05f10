#pragma once

#include <winsock2.h>
#include <windows.h>

// Socket notifications to the network thread's hidden window, and the thread
// message that makes the thread say its queue exists.
const UINT WM_SOCKET_NOTIFY = 11025;
const UINT WM_NETTHREAD_READY = 11026;

const char SOCKET_WINDOW_CLASS[] = "Zep Socket Window";

// Once per process; a second call does nothing and answers TRUE.
BOOL RegisterSocketWindowClass();
void UnregisterSocketWindowClass();
