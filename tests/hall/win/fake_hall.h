#pragma once
// A stand-in for the hall's window on a thread of its own: it answers
// WM_HALL_GET_SIGN the way a test asks, so the client's checks can be seen.
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "framework/app/common/hall_cipher.h"

enum FakeHallMode
{
    FAKE_HALL_ANSWER,
    FAKE_HALL_SILENT,
    FAKE_HALL_LATE,          // answers after 6.5 s
    FAKE_HALL_WRONG_USER,    // another user's reply, then the own one
    FAKE_HALL_WRONG_SENDER,  // the block names a window of another process as its sender
    FAKE_HALL_OTHER_WINDOW,  // the block names another window of the hall's process
    FAKE_HALL_SHORT_BLOCK,
    FAKE_HALL_LONG_BLOCK,    // the reply's 272 bytes and more behind them
};

class CFakeHall
{
public:
    explicit CFakeHall(const unsigned char key[HALL_KEY_BYTES]);
    ~CFakeHall();

    HWND Window() const { return m_window; }
    std::atomic<int> m_mode{FAKE_HALL_ANSWER};
    std::atomic<int> m_signRequests{0};
    std::atomic<int> m_repliesSent{0};
    std::string m_sign = "7f3a9c";

private:
    static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
    void Run();
    void Answer(HWND dialog, LPARAM reference);
    void SendReply(HWND dialog, LPARAM reference, int mode, int userId);

    unsigned char m_key[HALL_KEY_BYTES];
    HWND m_window = nullptr;
    HWND m_other = nullptr;
    DWORD m_threadId = 0;
    HANDLE m_ready = nullptr;
    std::thread m_thread;
};
