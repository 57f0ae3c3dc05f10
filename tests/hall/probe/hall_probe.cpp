// A client as far as the hall sees one: started by the local hall with a
// launch record, it announces its window, takes the hall's blocks through
// the client's checks, asks for a signature through the communication
// thread and writes what happened to probe.log beside itself.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/common/enter_data.h"
#include "framework/app/common/hall_messages.h"
#include "framework/app/common/hall_records.h"
#include "framework/app/common/hall_watchers.h"
#include "framework/app/common/launch_record.h"
#include "framework/app/common/player_quit_rule.h"
#include "framework/app/app_messages.h"
#include "framework/app/comm_messages.h"
#include "framework/app/game_comm_thread.h"
#include "framework/app/hall_link.h"

namespace
{
const UINT_PTR kSignTimer = 1;
// Opened in WinMain before the first call of Log, which writes to it without a check.
FILE* g_log = nullptr;
LaunchRecord g_record;
// Filled by StoreEnterData; a later watcher block adds to the same tables, so the seats and
// watchers of one table stay together.
std::unique_ptr<EnterTables> g_tables(new EnterTables());
// Created in WinMain before the main window, since the timer handler uses it without a check.
CGameCommThread* g_comm = nullptr;

// Flushes after each line, so what was logged is in the file even if the probe ends abruptly.
void Log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(g_log, format, args);
    va_end(args);
    std::fputc('\n', g_log);
    std::fflush(g_log);
}

// TakeBlock checks the block and delivers its plain bytes; a refused one is logged with its kind
// and goes no further. Accepted blocks are read according to dwData, and kinds without a reader
// are logged with their size.
void OnBlock(WPARAM sender, const COPYDATASTRUCT* data)
{
    std::vector<unsigned char> plain;
    if (!CHallLink::Instance().TakeBlock(sender, data, &plain))
    {
        Log("dropped kind=%d", static_cast<int>(data->dwData));
        return;
    }
    switch (data->dwData)
    {
    case COPYDATA_ENTER_DATA:
    {
        std::string error;
        // The launch record tells which user, chair and onlooker state are the probe's own; the
        // enter data is stored from that point of view.
        const OwnSeat own{g_record.userId, g_record.chairNo, g_record.lookOn};
        const int result = StoreEnterData(plain.data(), plain.size(), own, g_tables.get(), &error);
        Log("enter=%d players=%d seat1=%d", result, g_tables->table.GetPlayerCount(), g_tables->seats[1].GetUserId());
        Log("seat1 score=%d silver=%d pages=%s notices=%s", g_tables->seats[1].GetScore(), g_tables->seats[1].GetSilver(),
            g_tables->room.GetAdvertBase(), g_tables->room.GetNoticeBase());
        break;
    }
    case COPYDATA_WATCHER_JOINED:
        Log("watcher slot=%d", AddJoinedWatcher(g_tables.get(), plain.data(), plain.size()));
        break;
    case COPYDATA_PLAYER_QUIT:
    {
        PlayerQuitNotice notice;
        ReadPlayerQuitNotice(plain.data(), plain.size(), &notice);
        const PlayerQuitContext context{1, g_record.tableNo, g_record.hallWindow, g_record.lookOn};
        // Only the decision is logged; the probe neither leaves the table nor acts on the notice
        // in another way.
        const PlayerQuitAction action = DecidePlayerQuit(notice, context);
        Log("quit act=%d leave=%d user=%d chair=%d", action.act, action.sendLeave, action.leaveUserId,
            action.leaveChair);
        break;
    }
    default:
        Log("kind=%d of %u bytes", static_cast<int>(data->dwData), static_cast<unsigned>(plain.size()));
    }
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COPYDATA:
        // The data behind a WM_COPYDATA is valid only while the message is handled, so OnBlock
        // finishes with it before returning. TRUE goes back for dropped blocks too, so the answer
        // does not tell the hall of a refusal.
        OnBlock(wParam, reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        return TRUE;
    case WM_TIMER:
        // A window timer repeats until it is killed. It is stopped before the request, so that
        // another tick cannot start a second one.
        if (wParam == kSignTimer)
        {
            ::KillTimer(window, kSignTimer);
            // Hands over a window of the communication thread, not the probe's main window.
            const std::string sign = CHallLink::Instance().RequestSign(g_comm->GetWaitDialogWindow(), g_record.userId);
            // Logs the length only, which keeps the signature itself out of the file.
            Log("sign=%u chars", static_cast<unsigned>(sign.size()));
            ::DestroyWindow(window);
        }
        return 0;
    // Destroying the window after the signature request leads here; the quit message then ends the
    // loop in WinMain.
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
}
}  // namespace

// Log and launch record come first because everything later depends on them. The key, the
// communication thread and the main window must be ready before SendGameWindow, since the hall may
// send its blocks as soon as it knows the window.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string logPath(path);
    logPath = logPath.substr(0, logPath.find_last_of('\\') + 1) + "probe.log";
    g_log = std::fopen(logPath.c_str(), "w");
    // Without a log or a readable launch record the probe ends with exit code 1 and announces
    // nothing.
    if (!g_log || !ParseLaunchRecord(::GetCommandLineA(), 31377, &g_record))
        return 1;
    CHallLink& link = CHallLink::Instance();
    // The record holds the window handle as a number; intptr_t gives it the width of a pointer
    // before the cast.
    link.SetHallWindow(reinterpret_cast<HWND>(static_cast<intptr_t>(g_record.hallWindow)));
    const char* deploy = std::getenv("VORN_DEPLOY_SETTINGS");
    // Without the environment variable the path is empty. The outcome is only logged, and the run
    // goes on either way.
    Log("key=%d", link.LoadKey(deploy ? deploy : ""));
    g_comm = new CGameCommThread();
    // With auto-delete off, the object outlives its thread, so m_hThread can still be waited on at
    // the end.
    g_comm->m_bAutoDelete = false;
    g_comm->CreateThread();

    WNDCLASSA wc = {};
    wc.lpfnWndProc = MainProc;
    wc.hInstance = instance;
    wc.lpszClassName = "VornHallProbe";
    ::RegisterClassA(&wc);
    HWND main = ::CreateWindowExA(0, wc.lpszClassName, "probe", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                                  instance, nullptr);
    g_comm->PostThreadMessage(WM_COMM_SET_TARGET, reinterpret_cast<WPARAM>(main), 0);
    Log("announced=%d", link.SendGameWindow(main, g_record.tableNo));
    // The hall's blocks arrive right after the announcement; the signature follows.
    ::SetTimer(main, kSignTimer, 1500, nullptr);
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0)
        ::DispatchMessageA(&msg);
    // Asks the thread to end and waits for one second at most, so a stuck thread cannot hold up
    // the last log line.
    g_comm->PostThreadMessage(WM_COMM_QUIT, 0, 0);
    ::WaitForSingleObject(g_comm->m_hThread, 1000);
    Log("ended");
    std::fclose(g_log);
    return 0;
}
