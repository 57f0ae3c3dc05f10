// The local game hall: reads its settings (the file named on the command
// line, else hall.ini beside it), lays out the hall folder, starts the client
// with the launch record as its whole command line, logs every report the
// client sends, and ends when the client has ended.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/app/common/hall_messages.h"
#include "framework/app/common/hall_report.h"
#include "framework/app/common/launch_record.h"
#include "support/path_parts.h"
#include "tools/hall/hall_conversation.h"
#include "tools/hall/hall_folder.h"
#include "tools/hall/hall_log.h"
#include "tools/hall/hall_settings.h"

namespace
{
const char kFrameClass[] = "GameHallFrame";
const UINT_PTR kWatchTimer = 1;
const UINT kWatchMs = 200;

// Null until StartClient succeeds, which is why the timer tests it. WinMain closes the handle
// after the message loop.
HANDLE g_client = nullptr;
CHallConversation g_conversation;

// The kind and sender come from the window message, the other values from the decoded block. A
// block that ReadHallReport does not accept is logged by kind and size alone.
void LogReport(ULONG_PTR kind, const COPYDATASTRUCT* data, WPARAM sender)
{
    HallReport r;
    if (!ReadHallReport(static_cast<const unsigned char*>(data->lpData), data->cbData, &r))
    {
        HallLog("report kind=%lu of %lu bytes refused", static_cast<unsigned long>(kind),
                static_cast<unsigned long>(data->cbData));
        return;
    }
    HallLog("report kind=%lu sender=%d wparam=%d user=%d table=%d chair=%d major=%d lookon=%d dropped=%d game=%d "
            "minor=%d",
            static_cast<unsigned long>(kind), r.senderWindow, static_cast<int>(sender), r.userId, r.tableNo,
            r.chairNo, r.serverVersionMajor, r.lookOn, r.droppedWhilePlaying, r.gameId, r.serverVersionMinor);
}

// Takes the messages of the frame window, whose handle reaches the client in the launch record. It
// also ends the program: the timer sees the client gone and destroys the window, WM_DESTROY posts
// the quit message, and the loop in WinMain stops.
LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    // The block behind lParam is valid only while this message is handled, so all that is needed
    // is read before returning. TRUE goes back for refused and unknown blocks too.
    case WM_COPYDATA:
    {
        const COPYDATASTRUCT* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (data->dwData == COPYDATA_GAME_EXIT || data->dwData == COPYDATA_GAME_EXIT_DROPPED)
            LogReport(data->dwData, data, wParam);
        else
            HallLog("block kind=%lu of %lu bytes", static_cast<unsigned long>(data->dwData),
                    static_cast<unsigned long>(data->cbData));
        return TRUE;
    }
    case WM_HALL_GAME_WINDOW:
        g_conversation.OnGameWindow(reinterpret_cast<HWND>(wParam), static_cast<int>(lParam));
        return 0;
    case WM_APP:
        g_conversation.SendEnterData();
        return 0;
    case WM_HALL_GET_SIGN:
        g_conversation.OnGetSign(reinterpret_cast<HWND>(wParam), static_cast<uint32_t>(lParam));
        return 0;
    case WM_HALL_SHOW_PLAYER:
        g_conversation.OnShowPlayer(reinterpret_cast<HWND>(wParam), static_cast<int>(lParam));
        return 0;
    case WM_HALL_TABLE_NOTIFY:
        HallLog("table notice %ld", static_cast<long>(lParam));
        return 0;
    case WM_TIMER:
        // A wait of 0 ms only asks whether the process has ended, so the window never blocks here.
        // With the 200 ms timer the end is noticed soon after it happens.
        if (wParam == kWatchTimer && g_client && ::WaitForSingleObject(g_client, 0) == WAIT_OBJECT_0)
        {
            DWORD code = 0;
            ::GetExitCodeProcess(g_client, &code);
            HallLog("client ended with exit code %lu", static_cast<unsigned long>(code));
            ::DestroyWindow(window);
        }
        return 0;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
}

std::string OwnPath()
{
    // The buffer starts zero-filled, so a failed call gives an empty string.
    std::vector<char> path(MAX_PATH * 4);
    ::GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    return path.data();
}

// Strips spaces and quotes from both ends but keeps those inside: "C:\my hall\a.ini" in quotes
// becomes the bare path with its space. A line of nothing but quotes and spaces counts as empty
// and selects hall.ini.
std::string SettingsPath(const char* commandLine, const std::string& folder)
{
    std::string path = commandLine ? commandLine : "";
    while (!path.empty() && (path.back() == ' ' || path.back() == '"'))
        path.pop_back();
    while (!path.empty() && (path.front() == ' ' || path.front() == '"'))
        path.erase(0, 1);
    return path.empty() ? folder + "hall.ini" : path;
}

bool StartClient(const std::string& client, const std::string& commandLine)
{
    // CreateProcessA takes the command line as a writable buffer, so the text is copied and closed
    // with a zero. The program's path is passed separately, which lets the line hold the launch
    // record alone.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessA(client.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return false;
    ::CloseHandle(process.hThread);
    g_client = process.hProcess;
    return true;
}
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    const std::string exePath = OwnPath();
    char folder[PATH_MAX_TEXT] = {};
    GetPathParts(exePath.c_str(), PATH_DRIVE | PATH_DIR, folder);
    const std::string settingsPath = SettingsPath(commandLine, folder);
    HallSettings settings = ReadHallSettings(settingsPath, folder);
    // The log path comes from the settings, so nothing can be logged before they are read.
    OpenHallLog(settings.logPath);
    HallLog("hall started with %s", settingsPath.c_str());

    std::string error;
    if (!LayOutHallFolder(folder, exePath, settings, &error))
    {
        HallLog("hall folder: %s", error.c_str());
        return 1;
    }
    WNDCLASSA frameClass = {};
    frameClass.lpfnWndProc = FrameProc;
    frameClass.hInstance = instance;
    frameClass.lpszClassName = kFrameClass;
    frameClass.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    if (!::RegisterClassA(&frameClass))
        return 1;
    HWND frame = ::CreateWindowExA(0, kFrameClass, "Vorn hall", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                   320, 120, nullptr, nullptr, instance, nullptr);
    if (!frame)
        return 1;
    ::ShowWindow(frame, SW_SHOWMINNOACTIVE);
    // A second window of the hall: the sender of blocks that a test wants refused.
    HWND other = ::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    // The conversation gets its windows and settings before the client starts, because the
    // client's messages lead FrameProc straight into it.
    g_conversation.SetWindows(frame, other);
    const char* deploy = std::getenv("VORN_DEPLOY_SETTINGS");
    // A variable that is unset or empty selects vorn-deploy.ini in the program's folder.
    g_conversation.Configure(settings, settingsPath,
                             deploy && *deploy ? std::string(deploy) : std::string(folder) + "vorn-deploy.ini");

    if (settings.clientPath.empty())
    {
        HallLog("no client configured");
        return 0;
    }
    // Must be set before the record is formatted below. Window handles have only 32 significant
    // bits, also on 64-bit Windows, so the narrowing loses nothing.
    settings.record.hallWindow = static_cast<int32_t>(reinterpret_cast<intptr_t>(frame));
    const std::string launch = FormatLaunchRecord(settings.record);
    if (!StartClient(settings.clientPath, launch))
    {
        HallLog("starting %s failed (%lu)", settings.clientPath.c_str(), static_cast<unsigned long>(::GetLastError()));
        return 1;
    }
    HallLog("client started: %s", launch.c_str());
    ::SetTimer(frame, kWatchTimer, kWatchMs, nullptr);
    MSG msg;
    // GetMessageA gives 0 for the quit message and -1 for an error; the test against 0 ends the
    // loop on both.
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0)
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    ::CloseHandle(g_client);
    HallLog("hall ended");
    return 0;
}
