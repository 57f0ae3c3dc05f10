/*
 * Runs two never-shown windows and their message loop on a separate thread and answers signature
 * requests sent to them. A request arrives in Proc, is counted, and goes through Answer, which
 * picks timing and user by mode, to SendReply, which enciphers the block and sends it to the
 * asking dialog as WM_COPYDATA. The constructor returns once the windows exist or ten seconds have
 * passed, and the destructor ends the loop and joins the thread. Mode and counters are atomic
 * because the test thread uses them while this thread runs.
 */
#include "fake_hall.h"

#include <vector>

#include "framework/app/common/hall_messages.h"
#include "framework/app/common/hall_records.h"

namespace
{
const int kOwnUser = 4242;
const char* const kClass = "VornFakeHall";
}

CFakeHall::CFakeHall(const unsigned char key[HALL_KEY_BYTES])
{
    // Copied before the thread starts, since the thread enciphers with it and the caller's array
    // may be gone by then.
    std::copy(key, key + HALL_KEY_BYTES, m_key);
    // Manual reset, so the signal stays set even if the thread raises it before the constructor
    // starts to wait.
    m_ready = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    m_thread = std::thread([this] { Run(); });
    ::WaitForSingleObject(m_ready, 10000);
}

CFakeHall::~CFakeHall()
{
    ::PostThreadMessageA(m_threadId, WM_QUIT, 0, 0);
    // The windows hold a pointer to this object, so it must outlive the loop. An answer still in
    // progress, such as the 6.5 s sleep of the late mode, delays the join.
    m_thread.join();
    ::CloseHandle(m_ready);
}

void CFakeHall::Run()
{
    // Stored before the event is set, because the destructor needs it to post the quit message.
    m_threadId = ::GetCurrentThreadId();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    ::RegisterClassA(&wc);
    // The object travels as the creation parameter, from which Proc picks it up. A window's
    // messages go to the thread that created it, so both windows are made here and not in the
    // constructor.
    m_window = ::CreateWindowExA(0, kClass, "hall", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, this);
    m_other = ::CreateWindowExA(0, kClass, "other", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, this);
    ::SetEvent(m_ready);
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0)
        ::DispatchMessageA(&msg);
    ::DestroyWindow(m_other);
    ::DestroyWindow(m_window);
}

LRESULT CALLBACK CFakeHall::Proc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_NCCREATE)
        ::SetWindowLongPtrA(wnd, GWLP_USERDATA,
                            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams));
    // Still null for messages that come before WM_NCCREATE, hence the check on hall below.
    CFakeHall* hall = reinterpret_cast<CFakeHall*>(::GetWindowLongPtrA(wnd, GWLP_USERDATA));
    if (msg == WM_HALL_GET_SIGN && hall)
    {
        // Counted before the mode is looked at, so a silent hall also shows that it was asked.
        ++hall->m_signRequests;
        hall->Answer(reinterpret_cast<HWND>(wp), lp);
        return 0;
    }
    return ::DefWindowProcA(wnd, msg, wp, lp);
}

void CFakeHall::Answer(HWND dialog, LPARAM reference)
{
    // Read once, so a test that changes the mode during the sleep does not alter the answer under
    // way.
    const int mode = m_mode;
    if (mode == FAKE_HALL_SILENT)
        return;
    if (mode == FAKE_HALL_LATE)
        ::Sleep(6500);
    // Sends for user 4243 and then falls through to the reply for 4242, so this mode raises
    // m_repliesSent by two.
    if (mode == FAKE_HALL_WRONG_USER)
        SendReply(dialog, reference, mode, kOwnUser + 1);
    SendReply(dialog, reference, mode, kOwnUser);
}

void CFakeHall::SendReply(HWND dialog, LPARAM reference, int mode, int userId)
{
    SignReply reply;
    reply.userId = userId;
    reply.sign = m_sign;
    reply.reference = static_cast<uint32_t>(reference);
    // The long mode adds 40 zero bytes behind the reply, and they are enciphered along with it.
    // The short mode instead cuts the finished cipher block to 256 bytes, below the 272 of a whole
    // reply.
    std::vector<unsigned char> plain(mode == FAKE_HALL_LONG_BLOCK ? SIGN_REPLY_SIZE + 40 : SIGN_REPLY_SIZE, 0);
    WriteSignReply(reply, plain.data());
    std::vector<unsigned char> block = EncipherHallData(m_key, plain.data(), plain.size());
    if (mode == FAKE_HALL_SHORT_BLOCK)
        block.resize(256);
    COPYDATASTRUCT data = {};
    data.dwData = COPYDATA_SIGN_REPLY;
    data.cbData = static_cast<DWORD>(block.size());
    // Points into block, which stays alive because the send below returns only after the dialog
    // has handled the data or five seconds have passed.
    data.lpData = block.data();
    // The desktop window belongs to another process.
    const HWND sender = mode == FAKE_HALL_WRONG_SENDER   ? ::GetDesktopWindow()
                        : mode == FAKE_HALL_OTHER_WINDOW ? m_other
                                                         : m_window;
    DWORD_PTR answer = 0;
    ::SendMessageTimeoutA(dialog, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&data),
                          SMTO_NORMAL, 5000, &answer);
    // Counts attempts, whatever the dialog answered, so tests can wait for a reply that is meant
    // to be dropped.
    ++m_repliesSent;
}
