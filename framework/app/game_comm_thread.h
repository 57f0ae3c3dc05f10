#pragma once
// The communication thread: a user-interface thread with its own message
// queue. This first form takes the wait text and the stop message; the
// wait dialog and the forwarding of server messages join it later.
#include "platform/mfc/winthread.h"

class CGameCommThread : public CWinThread
{
public:
    BOOL InitInstance() override;
    BOOL OnThreadMessage(MSG* msg) override;

protected:
    // The wait text shown (null: hidden); seconds until it hides itself, 0 to stay.
    virtual void OnWaitText(const char* text, int seconds);
};
