/*
 * Moves heap records between threads inside window messages and settles who frees them. A sender
 * lists a record under its message id and both parameter values before posting it. A receiver
 * takes that entry off the list before it touches the pointers, and a sender whose post failed
 * withdraws it the same way. An entry can be taken once, so one side alone ends up freeing the
 * record.
 */
#include "framework/app/comm_forward.h"

#include "support/log.h"
#include "support/message_envelope.h"
#include "support/net_message.h"
#include "support/posted_records.h"

namespace
{
bool TakeListed(UINT message, WPARAM first, LPARAM second)
{
    return CPostedRecords::Instance().Take(message, std::uintptr_t(first), std::uintptr_t(second));
}
}

void FreeNetMessageRecords(WPARAM envelope, LPARAM message)
{
    NetMessage* record = reinterpret_cast<NetMessage*>(message);
    if (record)
    {
        FreeNetMessageBody(record);
        delete record;
    }
    delete reinterpret_cast<MessageEnvelope*>(envelope);
}

void IssuePostedRecord(UINT message, WPARAM first, LPARAM second)
{
    CPostedRecords::Instance().Issue(message, std::uintptr_t(first), std::uintptr_t(second));
}

bool WithdrawPostedRecord(UINT message, WPARAM first, LPARAM second)
{
    return TakeListed(message, first, second);
}

bool TakePostedRecord(UINT message, WPARAM first, LPARAM second)
{
    if (TakeListed(message, first, second))
        return true;
    LogWrite("message 0x%04X with a record this process did not post; ignored", message);
    return false;
}

void ForwardNetMessage(HWND target, WPARAM envelope, LPARAM message)
{
    // Only the network thread's records are passed on; they stay listed for the frame.
    if (!CPostedRecords::Instance().IsIssued(WM_NET_MESSAGE, std::uintptr_t(envelope), std::uintptr_t(message)))
    {
        LogWrite("message 0x%04X with a record this process did not post; ignored", WM_NET_MESSAGE);
        return;
    }
    // After a successful post the target may already have freed both records, so they must not be
    // touched here again.
    if (target && ::IsWindow(target) && ::PostMessageA(target, WM_NET_MESSAGE, envelope, message))
        return;
    if (TakeListed(WM_NET_MESSAGE, envelope, message))
        FreeNetMessageRecords(envelope, message);
}

int FreeQueuedCommMessages(UINT heapTextMessage)
{
    int freed = 0;
    MSG msg;
    // The null window handle fetches thread messages as well as those for the thread's windows.
    // Whatever matches neither case is removed without being dispatched.
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        // TakeListed comes last in both conditions because it removes the entry; a later test that
        // failed would leave a record unlisted and unfreed.
        if (msg.message == WM_NET_MESSAGE && TakeListed(msg.message, msg.wParam, msg.lParam))
        {
            FreeNetMessageRecords(msg.wParam, msg.lParam);
            ++freed;
        }
        else if (msg.message == heapTextMessage && msg.hwnd == nullptr && msg.wParam &&
                 TakeListed(msg.message, msg.wParam, msg.lParam))
        {
            delete[] reinterpret_cast<char*>(msg.wParam);
            ++freed;
        }
    }
    return freed;
}
