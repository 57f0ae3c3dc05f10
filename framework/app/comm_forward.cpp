#include "framework/app/comm_forward.h"

#include "support/message_envelope.h"
#include "support/net_message.h"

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

void ForwardNetMessage(HWND target, WPARAM envelope, LPARAM message)
{
    if (target && ::IsWindow(target) && ::PostMessageA(target, WM_NET_MESSAGE, envelope, message))
        return;
    FreeNetMessageRecords(envelope, message);
}

int FreeQueuedCommMessages(UINT heapTextMessage)
{
    int freed = 0;
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_NET_MESSAGE)
        {
            FreeNetMessageRecords(msg.wParam, msg.lParam);
            ++freed;
        }
        else if (msg.message == heapTextMessage && msg.hwnd == nullptr)
        {
            delete[] reinterpret_cast<char*>(msg.wParam);
            ++freed;
        }
    }
    return freed;
}
