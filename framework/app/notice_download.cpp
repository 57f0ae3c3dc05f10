/*
 * Downloads one notice on a worker thread and reports back to the frame's window.
 * StartNoticeWorker gives the thread its own share of the job, Download writes the local file and
 * sets done on success, and the posted WM_NOTICE_DOWNLOADED tells the frame to look. A failed
 * download posts the same message with done left unset, so the receiver has to test it.
 */
#include "framework/app/notice_download.h"

#include <wininet.h>

#include "framework/app/game_frame_wnd.h"

#include <string>
#include <vector>

#include "framework/app/common/notice_download_head.h"
#include "framework/app/common/notice_text.h"
#include "platform/mfc/winthread.h"

namespace
{
const DWORD kPieceBytes = 1023;

// Fetches the notice into the job's local file; done only for a whole file
// that begins with the notice tag, however few bytes each read brings.
void Download(NotifyJob& job)
{
    HINTERNET session = ::InternetOpenA("Vorn", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!session)
        return;
    const std::string url = NoticeUrl(job.base, job.path);
    HINTERNET file = ::InternetOpenUrlA(session, url.c_str(), nullptr, 0,
                                        INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE, 0);
    if (file)
    {
        // OPEN_ALWAYS keeps the content of an older file, which is why SetEndOfFile cuts it after
        // a good download: 300 new bytes over 500 old ones would otherwise leave 200 behind.
        HANDLE local = ::CreateFileA(job.localFile, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
        if (local != INVALID_HANDLE_VALUE)
        {
            std::vector<char> piece(kPieceBytes);
            CNoticeHead head;
            size_t written = 0;
            bool good = true;
            for (;;)
            {
                DWORD read = 0;
                if (!::InternetReadFile(file, piece.data(), kPieceBytes, &read))
                {
                    good = false;
                    break;
                }
                if (read == 0)
                    break;
                // The limit is tested before the write, so no more than NOTICE_MAX_BYTES are
                // written.
                if (!head.Add(piece.data(), read) || written + read > NOTICE_MAX_BYTES)
                {
                    good = false;
                    break;
                }
                DWORD stored = 0;
                if (!::WriteFile(local, piece.data(), read, &stored, nullptr) || stored != read)
                {
                    good = false;
                    break;
                }
                written += read;
            }
            if (good && head.IsNotice())
            {
                ::SetEndOfFile(local);
                job.done = 1;
            }
            ::CloseHandle(local);
        }
        ::InternetCloseHandle(file);
    }
    ::InternetCloseHandle(session);
}

UINT NoticeWorker(void* param)
{
    std::unique_ptr<std::shared_ptr<NotifyJob>> held(static_cast<std::shared_ptr<NotifyJob>*>(param));
    NotifyJob& job = **held;
    Download(job);
    // Download has closed the file by now, so the frame can read and delete it. The share in the
    // frame's list keeps the job alive after this one ends.
    if (::IsWindow(job.window))
        ::PostMessageA(job.window, WM_NOTICE_DOWNLOADED, reinterpret_cast<WPARAM>(&job), 0);
    return 0;
}
}  // namespace

bool StartNoticeWorker(const std::shared_ptr<NotifyJob>& job)
{
    // The thread takes a single pointer, so a share is put on the heap. The worker frees it, or
    // this function does when no thread starts.
    auto* held = new std::shared_ptr<NotifyJob>(job);
    if (AfxBeginThread(NoticeWorker, held))
        return true;
    delete held;
    return false;
}
