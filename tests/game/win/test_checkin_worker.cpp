/*
 * Runs the real check-in worker against the local service and against addresses that cannot
 * answer. A queued request is served on the worker's thread, which posts a heap-allocated
 * CheckInResult to a window of the test's thread; WaitFor pumps the messages, and the window
 * procedure stores the results for the test to inspect. Results are expected in the order of the
 * requests, so the tests address them by index. The service is shared by the whole test program,
 * so each test has a user id of its own and earlier claims cannot interfere.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "checkin_service_peer.h"
#include "game/checkin/checkin_worker.h"
#include "game/common/checkin_records.h"
#include "game/common/checkin_state.h"

namespace
{
// A message-only window of this thread that keeps every posted result.
class CResultWindow
{
public:
    CResultWindow()
    {
        WNDCLASSA type = {};
        type.lpfnWndProc = Proc;
        type.hInstance = GetModuleHandleA(nullptr);
        type.lpszClassName = "VornCheckInResults";
        // Several of these windows are made in one process. Registering the name again fails and
        // leaves the first class, with the same Proc, in use.
        RegisterClassA(&type);
        m_window = CreateWindowA(type.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 type.hInstance, nullptr);
        // Lets the static Proc find its object. Messages sent during CreateWindowA arrive before
        // this is set, but they go to DefWindowProcA without touching the pointer.
        SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~CResultWindow()
    {
        DestroyWindow(m_window);
    }
    HWND Handle() const
    {
        return m_window;
    }

    // Runs this thread's message loop until count results came or the time is up.
    bool WaitFor(size_t count, DWORD timeoutMs = 20000)
    {
        const DWORD start = GetTickCount();
        // The unsigned difference stays right when GetTickCount wraps around to 0.
        while (m_results.size() < count && GetTickCount() - start < timeoutMs)
        {
            // Sleeps until a message comes, but for 100 ms at most, so the time limit is looked at
            // again even when nothing arrives.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&msg);
        }
        return m_results.size() >= count;
    }

    // Owns the results; m_kinds grows along with it, so the same index in both belongs to one
    // message.
    std::vector<std::unique_ptr<CheckInResult>> m_results;
    std::vector<WPARAM> m_kinds;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_CHECKIN_RESULT)
            return DefWindowProcA(window, message, wParam, lParam);
        auto* self = reinterpret_cast<CResultWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        // Takes ownership of the object the worker passed as a bare pointer in lParam; nothing
        // else on this side frees it.
        std::unique_ptr<CheckInResult> result(reinterpret_cast<CheckInResult*>(lParam));
        self->m_kinds.push_back(wParam);
        self->m_results.push_back(std::move(result));
        return 0;
    }

    HWND m_window = nullptr;
};

class CheckInWorker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so without the service each
        // test reports the reason here.
        ASSERT_EQ(Service().Error(), "");
    }

    static CCheckInServicePeer& Service()
    {
        return CCheckInServicePeer::Get();
    }

    static std::string Base(int port)
    {
        return "http://127.0.0.1:" + std::to_string(port) + "/act/Checkin/";
    }

    static CheckInIdentity Identity(int userId)
    {
        CheckInIdentity identity;
        identity.userId = userId;
        // An '&' and bytes above 0x7F have to be escaped to pass through a URL query as one value.
        identity.userName = "\xD5\xC5\xC8\xFD&x";
        identity.machineId = "00E04C6812AB";
        identity.ip = "127.0.0.1";
        return identity;
    }

    // Binds to port 0 so that the system picks an unused port, reads the number back and closes
    // the socket again. Nothing listens there afterwards, which makes it a port that does not
    // answer.
    static int FreePort()
    {
        const SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int length = sizeof address;
        bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        closesocket(s);
        return ntohs(address.sin_port);
    }

    // A fixture member outlives the locals of the test body, so the window still exists while the
    // worker is being destroyed.
    CResultWindow m_window;
};
}  // namespace

TEST_F(CheckInWorker, QueryThenClaimThenRefusedSecondClaim)
{
    CCheckInWorker worker;
    ASSERT_TRUE(worker.CreateSoapThread(m_window.Handle(), Base(Service().Port()), Identity(501)));
    worker.Queue(CHECKIN_REQ_QUERY);
    ASSERT_TRUE(m_window.WaitFor(1));
    // The vector holds pointers, so this reference stays good when later results make it grow.
    const CheckInResult& query = *m_window.m_results[0];
    EXPECT_EQ(m_window.m_kinds[0], static_cast<WPARAM>(CHECKIN_REQ_QUERY));
    ASSERT_TRUE(query.ok) << query.error;
    EXPECT_EQ(query.query.status, 0);
    ASSERT_EQ(query.query.days.size(), 5u);
    EXPECT_TRUE(query.query.days[0].checkable);

    CheckInState state;
    ApplyCheckInQuery(&state, query);
    EXPECT_TRUE(CanOfferCheckIn(state, false, 1));

    // Two quick claims: the service grants the first and refuses the second.
    worker.Queue(CHECKIN_REQ_CLAIM);
    // Queued without waiting for the first claim's answer, so this also shows that the worker
    // keeps requests in order.
    worker.Queue(CHECKIN_REQ_CLAIM);
    ASSERT_TRUE(m_window.WaitFor(3));
    const CheckInResult& granted = *m_window.m_results[1];
    ASSERT_TRUE(granted.ok) << granted.error;
    EXPECT_TRUE(ApplyCheckInClaim(&state, granted));
    EXPECT_EQ(state.grantedSilver, 10);
    EXPECT_TRUE(state.days[0].rewarded);

    const CheckInResult& refused = *m_window.m_results[2];
    // A refusal is still a well-formed reply: ok is true, and only the claim's status 0 tells that
    // nothing was granted. ApplyCheckInClaim must then return false.
    ASSERT_TRUE(refused.ok) << refused.error;
    EXPECT_EQ(refused.claim.status, 0);
    EXPECT_FALSE(ApplyCheckInClaim(&state, refused));
}

TEST_F(CheckInWorker, GarbageReplyIsAFailedResult)
{
    CCheckInWorker worker;
    ASSERT_TRUE(worker.CreateSoapThread(m_window.Handle(), Base(Service().Port()), Identity(502)));
    // Has to reach the service before the claim is queued. It spoils one reply only, and the
    // spoiled claim does not use up the grant: the second claim below gets status 1.
    ASSERT_EQ(Service().Command("garbage"), "ok");
    worker.Queue(CHECKIN_REQ_CLAIM);
    ASSERT_TRUE(m_window.WaitFor(1));
    EXPECT_FALSE(m_window.m_results[0]->ok);
    EXPECT_EQ(m_window.m_results[0]->error, "reply is not JSON");
    CheckInState state;
    EXPECT_FALSE(ApplyCheckInClaim(&state, *m_window.m_results[0]));

    // The worker goes on serving after a bad reply.
    worker.Queue(CHECKIN_REQ_CLAIM);
    ASSERT_TRUE(m_window.WaitFor(2));
    EXPECT_TRUE(m_window.m_results[1]->ok) << m_window.m_results[1]->error;
    EXPECT_EQ(m_window.m_results[1]->claim.status, 1);
}

TEST_F(CheckInWorker, ClosedPortAndBadAddressesFailEveryRequest)
{
    struct Case
    {
        std::string base;
        const char* error;
    };
    // The first address is well formed but leads to a port just given back; the second carries a
    // query part and must fail with the address error instead.
    const Case cases[] = {
        {Base(FreePort()), "empty reply"},
        {"http://127.0.0.1:1/Checkin?x=", "no usable check-in service address"},
    };
    for (const Case& c : cases)
    {
        // A fresh window for each case, so that counts and indexes start at 0 again.
        CResultWindow window;
        CCheckInWorker worker;
        ASSERT_TRUE(worker.CreateSoapThread(window.Handle(), c.base, Identity(503)));
        worker.Queue(CHECKIN_REQ_QUERY);
        worker.Queue(CHECKIN_REQ_CLAIM);
        ASSERT_TRUE(window.WaitFor(2)) << c.base;
        for (const auto& result : window.m_results)
        {
            EXPECT_FALSE(result->ok) << c.base;
            EXPECT_EQ(result->error, c.error) << c.base;
        }
        // Failed requests must also answer one by one, in the order they were queued.
        EXPECT_EQ(window.m_results[0]->kind, CHECKIN_REQ_QUERY);
        EXPECT_EQ(window.m_results[1]->kind, CHECKIN_REQ_CLAIM);
    }
}

TEST_F(CheckInWorker, StartsOnceAndStopsPromptly)
{
    CCheckInWorker worker;
    ASSERT_TRUE(worker.CreateSoapThread(m_window.Handle(), Base(Service().Port()), Identity(504)));
    // A second start while the thread is running is refused.
    EXPECT_FALSE(worker.CreateSoapThread(m_window.Handle(), Base(Service().Port()), Identity(504)));
    // A worker deaf to the stop would hold the whole wait.
    const DWORD start = GetTickCount();
    // Allows up to 60 seconds, twice the limit checked next, so a stop that merely ran out its
    // wait cannot pass as a prompt one.
    worker.Stop(60000);
    EXPECT_LT(GetTickCount() - start, 30000u);
    // Queued after the stop: nobody serves it and nothing arrives.
    worker.Queue(CHECKIN_REQ_QUERY);
    // Proving that nothing arrives takes the whole wait, so it is cut to 1.5 seconds.
    EXPECT_FALSE(m_window.WaitFor(1, 1500));
}

TEST_F(CheckInWorker, ResultForAGoneWindowIsDropped)
{
    CCheckInWorker worker;
    HWND gone;
    {
        CResultWindow window;
        // The handle is kept while the window is destroyed at the end of this scope, so it no
        // longer names a window when the worker starts.
        gone = window.Handle();
    }
    ASSERT_TRUE(worker.CreateSoapThread(gone, Base(Service().Port()), Identity(505)));
    worker.Queue(CHECKIN_REQ_QUERY);
    // The request was served; its result, which no window can take, is freed
    // by the worker.
    const int before = std::stoi(Service().Command("requests"));
    for (int i = 0; i < 50 && std::stoi(Service().Command("requests")) == before; ++i)
        Sleep(100);
    EXPECT_GT(std::stoi(Service().Command("requests")), before);
}
