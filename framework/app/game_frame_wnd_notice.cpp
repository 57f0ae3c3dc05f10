// The room's notices, fetched every notice interval and shown in the chat view.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "records/bounded_text.h"
#include "framework/app/common/notice_text.h"
#include "framework/app/notice_download.h"
#include "framework/views/chat_view.h"
#include "support/log.h"

void CGameFrameWnd::StartNotifyDownload()
{
    CGameApp* app = GetGameApp();
    if (!app)
        return;
    auto job = std::make_shared<NotifyJob>();
    job->window = m_hWnd;
    CopyTextField(job->base, sizeof job->base, app->GetNoticeBaseUrl());
    std::snprintf(job->path, sizeof job->path, "/notify/game/%d.txt", app->GetGameId());
    std::snprintf(job->localFile, sizeof job->localFile, "%s%d_%d.txt", app->GetTempFolder().GetString(),
                  app->GetRoomRecordId(), app->GetGameId());
    if (!StartNoticeWorker(job))
    {
        LogWriteLine("notice download not started");
        return;
    }
    m_noticeJobs.push_back(job);
}

void CGameFrameWnd::OnNoticeDownloaded(NotifyJob* job)
{
    // Only a job of this frame's list is looked at, once: it leaves the list
    // (the worker holds its own share until it ends).
    const auto held = std::find_if(m_noticeJobs.begin(), m_noticeJobs.end(),
                                   [job](const std::shared_ptr<NotifyJob>& j) { return j.get() == job; });
    if (held == m_noticeJobs.end())
        return;
    const std::shared_ptr<NotifyJob> finished = *held;
    m_noticeJobs.erase(held);
    if (!finished->done || finished->failed)
        return;
    std::string text;
    if (FILE* file = std::fopen(finished->localFile, "rb"))
    {
        char piece[1024];
        size_t read = 0;
        while (text.size() < NOTICE_MAX_BYTES && (read = std::fread(piece, 1, sizeof piece, file)) > 0)
            text.append(piece, read);
        std::fclose(file);
    }
    ::DeleteFileA(finished->localFile);
    if (!text.empty())
        ShowNotice(text.c_str());
}

void CGameFrameWnd::ShowNotice(const char* text)
{
    if (CGameChatView* chat = GetChatView())
        chat->AppendSystemText(text);
}
