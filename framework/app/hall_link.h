#pragma once
// The client's side of the hall: the hall's window, the hall key, the
// messages the client sends, the checks every hall block passes and the
// signature requests. One per process. The window and the key are set on
// the user-interface thread before the communication thread starts and only
// read afterwards; the signature list is shared by both threads.
#include <windows.h>

#include <atomic>
#include <string>
#include <vector>

#include "framework/app/common/hall_cipher.h"
#include "framework/app/common/sign_requests.h"

class CHallLink
{
public:
    static CHallLink& Instance();

    void SetHallWindow(HWND hall) { m_hallWindow = reinterpret_cast<uintptr_t>(hall); }
    HWND GetHallWindow() const { return reinterpret_cast<HWND>(m_hallWindow.load()); }
    bool IsHallAlive() const;
    // [GameHall] HallKey of the deployment settings; false (logged, without
    // the key) when missing or malformed: no hall block is taken then.
    bool LoadKey(const char* settingsPath);
    void SetKey(const unsigned char key[HALL_KEY_BYTES]);

    // Checks the sender and the size, then deciphers. False, with a log line
    // for a hall kind, when the block is dropped.
    bool TakeBlock(WPARAM sender, const COPYDATASTRUCT* data, std::vector<unsigned char>* plain) const;

    // WM_HALL_GAME_WINDOW with the 5-second time-out; false when no hall answered.
    bool SendGameWindow(HWND mainWindow, int tableNo) const;
    bool PostShowPlayer(HWND mainWindow, int userId) const;
    bool PostTableNotify(HWND mainWindow, int value) const;
    // Asks the hall for a signature, answered to waitDialog, and waits at
    // most 6 seconds; empty when no hall, no reply or a reply for another user.
    std::string RequestSign(HWND waitDialog, int userId);
    // A deciphered kind-14 reply, on the communication thread.
    void OnSignReply(const std::vector<unsigned char>& plain);
    CSignRequestList& SignRequests() { return m_signs; }

private:
    std::atomic<uintptr_t> m_hallWindow{0};
    std::atomic<bool> m_haveKey{false};
    unsigned char m_key[HALL_KEY_BYTES] = {};
    CSignRequestList m_signs;
};
