/*
 * Checks how heap records travel between threads as raw pointers inside window messages. A sender
 * lists a record pair before posting it, ForwardNetMessage passes listed pairs on to the target
 * window, and the receiver takes them off the list before freeing them. The list separates real
 * pointers from forged ones, which must be neither followed nor freed. A last test covers where
 * the hall key is read from.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "framework/app/comm_forward.h"
#include "support/message_envelope.h"
#include "support/net_message.h"

namespace
{
// Stands for the wait-text message; FreeQueuedCommMessages is told its number by the caller.
const UINT WM_TEST_TEXT = WM_APP + 7;

// Body and message are both on the heap, and whoever takes the record off the list has to free
// them.
NetMessage* NewMessage(int id)
{
    NetMessage* message = new NetMessage();
    message->header.id = id;
    message->bodyLength = 3;
    message->body = new unsigned char[3]{1, 2, 3};
    return message;
}

// The records as the network thread posts them: listed first.
WPARAM Listed(MessageEnvelope* envelope, NetMessage* message)
{
    // The pair is listed under its message number. Returning the envelope as a WPARAM lets the
    // listing happen inside the call that posts or forwards it.
    IssuePostedRecord(WM_NET_MESSAGE, reinterpret_cast<WPARAM>(envelope), reinterpret_cast<LPARAM>(message));
    return reinterpret_cast<WPARAM>(envelope);
}

// Addresses nobody allocated: touching or freeing them would crash.
const WPARAM kForgedEnvelope = 0x10;
const LPARAM kForgedMessage = 0x20;
}  // namespace

TEST(CommForward, ServerMessageGoesToTheTargetWithItsRecords)
{
    // A message-only window owned by this thread, so what is posted to it lands in this thread's
    // queue and can be peeked without a message loop.
    HWND target = ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_TRUE(target);
    MessageEnvelope* envelope = new MessageEnvelope();
    envelope->serial = 9;
    NetMessage* message = NewMessage(1234);
    ForwardNetMessage(target, Listed(envelope, message), reinterpret_cast<LPARAM>(message));
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, target, WM_NET_MESSAGE, WM_NET_MESSAGE, PM_REMOVE));
    EXPECT_EQ(reinterpret_cast<MessageEnvelope*>(msg.wParam), envelope);
    EXPECT_EQ(reinterpret_cast<NetMessage*>(msg.lParam), message);
    EXPECT_EQ(message->header.id, 1234);
    // The frame takes them off the list, once.
    EXPECT_TRUE(TakePostedRecord(WM_NET_MESSAGE, msg.wParam, msg.lParam));
    // A second take fails, so a message delivered twice cannot lead to a second free.
    EXPECT_FALSE(TakePostedRecord(WM_NET_MESSAGE, msg.wParam, msg.lParam));
    FreeNetMessageRecords(msg.wParam, msg.lParam);
    // Records this process never posted are not passed on, nor freed.
    ForwardNetMessage(target, kForgedEnvelope, kForgedMessage);
    EXPECT_FALSE(::PeekMessageA(&msg, target, WM_NET_MESSAGE, WM_NET_MESSAGE, PM_REMOVE));
    ::DestroyWindow(target);
}

TEST(CommForward, WithoutALiveTargetNothingIsPosted)
{
    HWND gone = ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ::DestroyWindow(gone);
    // A window that never was and one already destroyed.
    for (HWND target : {static_cast<HWND>(nullptr), gone})
    {
        NetMessage* message = NewMessage(5);
        ForwardNetMessage(target, Listed(new MessageEnvelope(), message), reinterpret_cast<LPARAM>(message));
        MSG msg;
        // Peeks without a window filter because a post to a null window turns into a message for
        // the thread itself, which a filter on the target would miss.
        EXPECT_FALSE(::PeekMessageA(&msg, nullptr, WM_NET_MESSAGE, WM_NET_MESSAGE, PM_REMOVE));
    }
}

TEST(CommForward, MessagesStillQueuedAtTheEndAreFreed)
{
    const DWORD self = ::GetCurrentThreadId();
    MSG msg;
    ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);   // the queue exists
    for (int id : {1, 2})
    {
        NetMessage* message = NewMessage(id);
        ASSERT_TRUE(::PostThreadMessageA(self, WM_NET_MESSAGE, Listed(new MessageEnvelope(), message),
                                         reinterpret_cast<LPARAM>(message)));
    }
    // A text travels alone in the first parameter, so it is listed with a zero second one.
    const WPARAM text = reinterpret_cast<WPARAM>(new char[8]());
    IssuePostedRecord(WM_TEST_TEXT, text, 0);
    ASSERT_TRUE(::PostThreadMessageA(self, WM_TEST_TEXT, text, 0));
    ASSERT_TRUE(::PostThreadMessageA(self, WM_TEST_TEXT, 0, 0));   // a hide: nothing to free
    ASSERT_TRUE(::PostThreadMessageA(self, WM_USER + 1, 0, 0));
    // Forged ones are dropped untouched.
    ASSERT_TRUE(::PostThreadMessageA(self, WM_NET_MESSAGE, kForgedEnvelope, kForgedMessage));
    ASSERT_TRUE(::PostThreadMessageA(self, WM_TEST_TEXT, kForgedEnvelope, 0));
    // Two server messages and one text make 3. The null text, the unrelated WM_USER + 1 and the
    // two forged messages are not counted.
    EXPECT_EQ(FreeQueuedCommMessages(WM_TEST_TEXT), 3);
    // The queue must be empty afterwards: messages that carried nothing to free are removed as
    // well.
    EXPECT_FALSE(::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

#include <fstream>

#include "framework/app/hall_link.h"

TEST(HallLink, KeyComesFromTheDeploymentSettings)
{
    char folder[MAX_PATH];
    ::GetTempPathA(sizeof folder, folder);
    // The process id in the name keeps test runs side by side from sharing the file.
    const std::string path = std::string(folder) + "vorn_hall_key_" + std::to_string(::GetCurrentProcessId()) + ".ini";
    CHallLink& link = CHallLink::Instance();
    {
        std::ofstream ini(path);
        ini << "[GameServer]\r\nPacketKey=00112233445566778899aabbccddeeff\r\n";
    }
    // A key under another section and name is no substitute. The stream above sits in its own
    // block so that the file is closed before it is read.
    EXPECT_FALSE(link.LoadKey(path.c_str()));
    {
        std::ofstream ini(path, std::ios::app);
        // The 0x prefix and 30 digits make 32 characters, the length of a proper key, so checking
        // the length alone would let it through.
        ini << "[GameHall]\r\nHallKey=0x112233445566778899aabbccddeeff\r\n";
    }
    EXPECT_FALSE(link.LoadKey(path.c_str()));
    {
        std::ofstream ini(path);
        ini << "[GameHall]\r\nHallKey=000102030405060708090a0b0c0d0e0f\r\n";
    }
    // 32 hex digits under the right section and name are accepted. The link is shared by the whole
    // process, so this key stays set until another replaces it.
    EXPECT_TRUE(link.LoadKey(path.c_str()));
    ::DeleteFileA(path.c_str());
}
