// The room's notices, fetched every notice interval and shown in the chat view.
// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/app/game_frame_wnd.h"

#include <cstdio>
#include <string>

#include "framework/app/common/bounded_text.h"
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
    m_noticeJobs.push_back(job);
    if (!StartNoticeWorker(job))
        LogWriteLine("notice download not started");
}

void CGameFrameWnd::OnNoticeDownloaded(NotifyJob* job)
{
    // Only a job of this frame's list is looked at; it stays in the list.
    bool known = false;
    for (const auto& held : m_noticeJobs)
        known = known || held.get() == job;
    if (!known || !job->done || job->failed)
        return;
    std::string text;
    if (FILE* file = std::fopen(job->localFile, "rb"))
    {
        char piece[1024];
        size_t read = 0;
        while (text.size() < NOTICE_MAX_BYTES && (read = std::fread(piece, 1, sizeof piece, file)) > 0)
            text.append(piece, read);
        std::fclose(file);
    }
    ::DeleteFileA(job->localFile);
    if (!text.empty())
        ShowNotice(text.c_str());
}

void CGameFrameWnd::ShowNotice(const char* text)
{
    if (CGameChatView* chat = GetChatView())
        chat->AppendSystemText(text);
}
