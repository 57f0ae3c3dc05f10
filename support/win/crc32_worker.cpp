/*
 * Computes a CRC-32 at once on the calling thread or, given a progress window, on a worker thread
 * that reports by window messages. Crc32Compute gives the worker a job with copies of the table
 * and the data, so the caller may release its own after the call. From then on the worker owns the
 * job and frees it at its end.
 */
#include "support/win/crc32_worker.h"

#include <commctrl.h>

#include <cstring>
#include <new>

#include "support/crc32.h"

namespace {

const std::size_t CRC_PIECE = 102400;

struct CrcJob
{
    std::uint32_t table[CRC32_TABLE_SIZE];
    unsigned char* data;
    std::size_t length;
    HWND progress;
    HANDLE thread;
};

// Posted, not sent, so that the worker does not wait for the window's thread.
void PostProgress(HWND progress, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsWindow(progress))
        PostMessageA(progress, message, wParam, lParam);
}

} // namespace

std::uint32_t Crc32Compute(const std::uint32_t* table, const void* data, std::size_t length,
                           HWND progress)
{
    if (!table || !data || length == 0)
        return 0;
    if (!progress)
    {
        std::uint32_t state = 0xFFFFFFFFu;
        Crc32Update(table, data, length, &state);
        return ~state;
    }
    CrcJob* job = new (std::nothrow) CrcJob();
    unsigned char* copy = new (std::nothrow) unsigned char[length];
    if (!job || !copy)
    {
        // One allocation may have succeeded without the other; deleting null does nothing, so both
        // can be released here.
        delete job;
        delete[] copy;
        return 0;
    }
    std::memcpy(job->table, table, sizeof(job->table));
    std::memcpy(copy, data, length);
    job->data = copy;
    job->length = length;
    job->progress = progress;
    // Suspended until the job holds the worker's own handle, which goes out
    // with WM_CRC_DONE.
    job->thread = CreateThread(nullptr, 0, Crc32WorkerThread, job, CREATE_SUSPENDED, nullptr);
    if (job->thread)
        ResumeThread(job->thread);
    else
        Crc32WorkerThread(job);   // no thread: the same work, and the same message, here
    return 0;
}

DWORD WINAPI Crc32WorkerThread(LPVOID parameter)
{
    CrcJob* job = static_cast<CrcJob*>(parameter);
    PostProgress(job->progress, PBM_SETPOS, 0, 0);
    PostProgress(job->progress, PBM_SETRANGE32, 0, 100);
    std::uint32_t state = 0xFFFFFFFFu;
    for (std::size_t done = 0; done < job->length;)
    {
        // 250000 bytes go as pieces of 102400, 102400 and 45200, which move the bar to 40, 81 and
        // 100. The widening below keeps done * 100 from overflowing a 32-bit size.
        const std::size_t n = job->length - done < CRC_PIECE ? job->length - done : CRC_PIECE;
        Crc32Update(job->table, job->data + done, n, &state);
        done += n;
        PostProgress(job->progress, PBM_SETPOS,
                     static_cast<WPARAM>(static_cast<unsigned long long>(done) * 100 / job->length),
                     0);
    }
    const std::uint32_t crc = ~state;
    const bool told = IsWindow(job->progress) &&
                      PostMessageA(GetParent(job->progress), WM_CRC_DONE,
                                   reinterpret_cast<WPARAM>(job->thread), static_cast<LPARAM>(crc));
    // The handle travels with the message; when that was not posted, nobody else would close it.
    if (!told && job->thread)
        CloseHandle(job->thread);
    delete[] job->data;
    delete job;
    return crc;
}
