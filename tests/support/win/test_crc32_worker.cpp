// The CRC worker with a progress window: its progress posts, then the CRC
// and its thread handle posted to the window's parent.
#include "support/crc32.h"
#include "support/win/crc32_worker.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <vector>

namespace {

struct Seen
{
    std::vector<UINT> progress;       // PBM_SETPOS and PBM_SETRANGE32, in order
    std::vector<WPARAM> positions;
    // Stays at -1 until a range message arrives, so a missing one cannot pass for a real range.
    LPARAM rangeTop = -1;
    bool done = false;
    HANDLE thread = nullptr;
    std::uint32_t crc = 0;
};

// Links the window procedure, a plain function, to the running test's record. While it is null,
// messages get default handling.
Seen* g_seen = nullptr;

// Serves both the parent and the bar, so progress and the final result land in one record in the
// order they are dispatched.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (g_seen && message == PBM_SETPOS)
    {
        g_seen->progress.push_back(message);
        g_seen->positions.push_back(wParam);
        return 0;
    }
    if (g_seen && message == PBM_SETRANGE32)
    {
        g_seen->progress.push_back(message);
        g_seen->rangeTop = lParam;
        return 0;
    }
    if (g_seen && message == WM_CRC_DONE)
    {
        g_seen->done = true;
        g_seen->thread = reinterpret_cast<HANDLE>(wParam);
        g_seen->crc = static_cast<std::uint32_t>(lParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class CrcWorker : public testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = RecordingProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "VornCrcTestWindow";
        // The result is not checked: for the second test the class already exists, and the window
        // creation below shows whether it is usable.
        RegisterClassA(&wc);
        m_parent = CreateWindowExA(0, wc.lpszClassName, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                                   nullptr, wc.hInstance, nullptr);
        m_bar = CreateWindowExA(0, wc.lpszClassName, "", WS_CHILD, 0, 0, 10, 10, m_parent,
                                nullptr, wc.hInstance, nullptr);
        ASSERT_TRUE(m_parent && m_bar);
        g_seen = &m_seen;
    }

    void TearDown() override
    {
        // Cleared before the window goes, so that messages sent during destruction are not
        // recorded. Destroying the parent also destroys the bar.
        g_seen = nullptr;
        DestroyWindow(m_parent);
    }

    // Pumps messages until the worker is done; the deadline only guards against a hang.
    bool PumpUntilDone()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!m_seen.done && std::chrono::steady_clock::now() < end)
        {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&msg);
            // Sleeps until a message arrives or 50 ms pass, so the loop neither spins nor misses
            // the deadline.
            if (!m_seen.done)
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        }
        return m_seen.done;
    }

    HWND m_parent = nullptr;
    HWND m_bar = nullptr;
    Seen m_seen;
};

TEST_F(CrcWorker, WithoutAWindowTheAnswerIsTheCrc)
{
    std::uint32_t table[CRC32_TABLE_SIZE];
    Crc32BuildTable(table);
    // 0xCBF43926 is the standard check value of CRC-32 for these nine digits.
    EXPECT_EQ(0xCBF43926u, Crc32Compute(table, "123456789", 9, nullptr));
    EXPECT_EQ(0u, Crc32Compute(table, "123456789", 0, nullptr));
    EXPECT_EQ(0u, Crc32Compute(table, nullptr, 9, m_bar));
    MSG msg;
    // Empties the queue, so a result posted by mistake would be recorded before the check.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    EXPECT_FALSE(m_seen.done) << "no data starts no worker";
}

TEST_F(CrcWorker, ProgressThenTheCrcToTheParent)
{
    // Three whole pieces and part of a fourth.
    std::vector<unsigned char> data(3 * 102400 + 5000);
    // A piece is 102400 bytes, a multiple of 256, so i * 131 alone would repeat in every piece.
    // The shifted term adds 200 from one piece to the next and makes them differ.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<unsigned char>(i * 131 + (i >> 9));
    std::uint32_t table[CRC32_TABLE_SIZE];
    Crc32BuildTable(table);
    // With a window, the call returns 0 and the CRC arrives later as a message.
    EXPECT_EQ(0u, Crc32Compute(table, data.data(), data.size(), m_bar));
    // The worker has its own copy.
    const std::uint32_t expected = Crc32Compute(data.data(), data.size());
    // Wiping the data right after the call would change the result if the worker still read from
    // the caller's buffer.
    data.assign(data.size(), 0);

    ASSERT_TRUE(PumpUntilDone());
    EXPECT_EQ(expected, m_seen.crc);
    ASSERT_GE(m_seen.progress.size(), 2u);
    EXPECT_EQ(UINT(PBM_SETPOS), m_seen.progress[0]);
    EXPECT_EQ(UINT(PBM_SETRANGE32), m_seen.progress[1]);
    EXPECT_EQ(100, m_seen.rangeTop);
    // The total is 312200 bytes. After each whole piece the percentage is rounded down: 102400
    // gives 32, 204800 gives 65, 307200 gives 98; the rest brings 100. The leading 0 is the reset
    // sent before the range.
    const std::vector<WPARAM> positions = {0, 32, 65, 98, 100};
    EXPECT_EQ(positions, m_seen.positions);

    ASSERT_NE(nullptr, m_seen.thread);
    // The result is posted while the thread may still be running, so its exit code is read only
    // after it has ended.
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(m_seen.thread, 60000));
    DWORD exitCode = 0;
    ASSERT_TRUE(GetExitCodeThread(m_seen.thread, &exitCode));
    EXPECT_EQ(expected, static_cast<std::uint32_t>(exitCode));
    // The handle comes with the message, and the receiver has to close it.
    CloseHandle(m_seen.thread);
}

} // namespace
