/*
 * Drives a real communication thread through its life: start, server messages before and after a
 * target is set, wait text shown and hidden, and quit with messages still queued. The test thread
 * plays both the network side, which posts listed records, and the target window that receives
 * them. Messages posted to a thread are handled in the order sent, and the steps below rely on
 * that.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "framework/app/app_messages.h"
#include "framework/app/comm_forward.h"
#include "framework/app/comm_messages.h"
#include "framework/app/comm_wait_ids.h"
#include "framework/app/game_comm_thread.h"
#include "support/message_envelope.h"
#include "support/net_message.h"

namespace
{
// Without a body, since only the id matters here.
NetMessage* NewMessage(int id)
{
    NetMessage* message = new NetMessage();
    message->header.id = id;
    return message;
}

// Posts as the network thread and the application do: the records listed first.
void PostListed(CGameCommThread* thread, UINT message, WPARAM first, LPARAM second)
{
    // The thread may handle a message the moment it is posted; a record listed afterwards could be
    // looked up too early and be taken for a foreign one.
    IssuePostedRecord(message, first, second);
    thread->PostThreadMessage(message, first, second);
}

void PostServerMessage(CGameCommThread* thread, MessageEnvelope* envelope, NetMessage* message)
{
    PostListed(thread, WM_NET_MESSAGE, reinterpret_cast<WPARAM>(envelope), reinterpret_cast<LPARAM>(message));
}

// The text must be on the heap because it outlives this call: it crosses to the other thread,
// which then owns it.
WPARAM HeapText(const char* text)
{
    char* copy = new char[std::strlen(text) + 1];
    std::strcpy(copy, text);
    return reinterpret_cast<WPARAM>(copy);
}

// Polls every 20 ms, as the windows change on another thread. The limit counts only the sleeps, so
// 30000 means up to 1500 tries.
bool WaitFor(bool (*test)(HWND), HWND window, int ms)
{
    for (int waited = 0; waited < ms; waited += 20)
    {
        if (test(window))
            return true;
        ::Sleep(20);
    }
    return false;
}
}  // namespace

TEST(GameCommThread, ForwardsServerMessagesOnceTheTargetIsSetAndShowsTheWaitText)
{
    CGameCommThread* thread = new CGameCommThread();
    // Keeps the object alive after the thread ends, so its handle can be waited on; the test
    // deletes it itself.
    thread->m_bAutoDelete = false;
    ASSERT_TRUE(thread->CreateThread());
    const HWND dialog = thread->GetWaitDialogWindow();
    ASSERT_TRUE(::IsWindow(dialog));
    ASSERT_TRUE(::GetDlgItem(dialog, IDC_WAIT_BAR));

    // Before a target is known a server message is freed, never delivered.
    HWND target = ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
    MSG msg;
    ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    // Queued ahead of the target message, so the thread meets it while it has no target.
    PostServerMessage(thread, new MessageEnvelope(), NewMessage(1));
    thread->PostThreadMessage(WM_COMM_SET_TARGET, reinterpret_cast<WPARAM>(target), 0);
    MessageEnvelope* envelope = new MessageEnvelope();
    NetMessage* message = NewMessage(2);
    PostServerMessage(thread, envelope, message);
    bool got = false;
    // Up to 1500 tries of 20 ms, about 30 seconds, which leaves room for a slow machine.
    for (int i = 0; i < 1500 && !got; ++i)
    {
        got = ::PeekMessageA(&msg, target, WM_NET_MESSAGE, WM_NET_MESSAGE, PM_REMOVE) != 0;
        if (!got)
            ::Sleep(20);
    }
    ASSERT_TRUE(got);
    // The same pointer must arrive, not a copy. It also shows that the first message delivered is
    // number 2 and that number 1 was not kept for later.
    EXPECT_EQ(reinterpret_cast<NetMessage*>(msg.lParam), message);
    EXPECT_EQ(reinterpret_cast<NetMessage*>(msg.lParam)->header.id, 2);
    EXPECT_FALSE(::PeekMessageA(&msg, target, WM_NET_MESSAGE, WM_NET_MESSAGE, PM_REMOVE));
    // From here the records belong to this thread: off the list first, then freed.
    EXPECT_TRUE(TakePostedRecord(WM_NET_MESSAGE, msg.wParam, msg.lParam));
    FreeNetMessageRecords(reinterpret_cast<WPARAM>(envelope), reinterpret_cast<LPARAM>(message));

    PostListed(thread, WM_COMM_WAIT_TEXT, HeapText("正在连接游戏服务器......"), 0);
    EXPECT_TRUE(WaitFor([](HWND w) { return ::IsWindowVisible(w) != 0; }, dialog, 30000));
    // A null text is the order to hide the dialog.
    thread->PostThreadMessage(WM_COMM_WAIT_TEXT, 0, 0);
    EXPECT_TRUE(WaitFor([](HWND w) { return ::IsWindowVisible(w) == 0; }, dialog, 30000));

    // What is still queued behind the quit is freed as the thread ends.
    ::SuspendThread(thread->m_hThread);
    // With the thread suspended, all three messages are queued before it can act on the quit, so
    // the server message and the text are certain to lie behind it.
    thread->PostThreadMessage(WM_COMM_QUIT, 0, 0);
    PostServerMessage(thread, new MessageEnvelope(), NewMessage(3));
    PostListed(thread, WM_COMM_WAIT_TEXT, HeapText("late"), 0);
    ::ResumeThread(thread->m_hThread);
    // The thread has to end by itself within a second; only then may its object be deleted.
    EXPECT_EQ(::WaitForSingleObject(thread->m_hThread, 1000), WAIT_OBJECT_0);
    EXPECT_FALSE(::IsWindow(dialog));
    delete thread;
    ::DestroyWindow(target);
}
