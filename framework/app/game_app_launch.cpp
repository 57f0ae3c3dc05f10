/*
 * Reads the launch record at the start and builds a new one for a relaunch. Parsing fills m_launch
 * and copies its room words into the room table, where they may change later;
 * BuildRelaunchCommandLine takes them back from there. The hall and both kinds of restart go
 * through StartProcess, which does not wait for the new program.
 */
#include "framework/app/game_app.h"

#include <string>
#include <vector>

#include "framework/app/machine_settings.h"
#include "support/log.h"

namespace
{
// Starts a program with the whole command line given; false when no process was made.
bool StartProcess(const char* path, const std::string& commandLine, WORD show)
{
    // CreateProcessA takes a writable buffer, so the text is copied and terminated here.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show;
    // Receives two handles that are closed after success; closing them does not end the new
    // process.
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessA(path, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    {
        LogWrite("starting %s failed (%lu)", path, static_cast<unsigned long>(::GetLastError()));
        return false;
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}

CString OwnModulePath()
{
    std::vector<char> path(MAX_PATH);
    for (;;)
    {
        // A result equal to the buffer size means the path was cut, so the buffer doubles, from
        // 260 to 520 and so on. On failure the result is 0 and the zeroed buffer gives an empty
        // path.
        const DWORD n = ::GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size())
            return CString(path.data());
        path.resize(path.size() * 2);
    }
}
}

BOOL CGameApp::ParseLaunchRecord()
{
    const char* commandLine = ::GetCommandLineA();
    // The leading :: selects the free function; without it the name would mean this method.
    if (!::ParseLaunchRecord(commandLine, m_defaultPort, &m_launch))
    {
        LogWriteLine("started without a launch record");
        if (::MessageBoxA(nullptr, "该程序必须从游戏大厅中启动,是否启动游戏大厅？", m_appName,
                          MB_YESNO | MB_ICONINFORMATION) == IDYES)
            StartGameHall();
        return FALSE;
    }
    // From here on the room getters answer from the table, not from the launch record.
    m_tables.room.SetRoomOptions(m_launch.roomOptions);
    m_tables.room.SetRoomConfig(m_launch.roomConfig);
    m_tables.room.SetRoomValue(m_launch.roomValue);
    return TRUE;
}

HWND CGameApp::GetHallWindow() const
{
    // Window handles are 32-bit values, sign-extended in 64-bit processes.
    return reinterpret_cast<HWND>(static_cast<intptr_t>(m_launch.hallWindow));
}

void CGameApp::StartGameHall()
{
    const CString hall = GetHallExePath();
    if (hall.IsEmpty())
    {
        LogWriteLine("no hall program named in the machine settings");
        return;
    }
    StartProcess(hall, "", SW_SHOWNORMAL);
}

CString CGameApp::BuildRelaunchCommandLine()
{
    // Changes the running client's own record, not just the copy: from now on IsRelaunched is true
    // and IsWatching false.
    m_launch.relaunched = 1;
    m_launch.lookOn = 0;
    // The room words as they are now, not as the hall first gave them.
    LaunchRecord record = m_launch;
    record.roomOptions = m_tables.room.GetRoomOptions();
    record.roomConfig = m_tables.room.GetRoomConfig();
    record.roomValue = m_tables.room.GetRoomValue();
    // GetServerPort puts the default port in place of a zero, so the new process gets the port in
    // use.
    record.serverPort = GetServerPort();
    return CString(FormatLaunchRecord(record).c_str());
}

BOOL CGameApp::RestartWithLaunchRecord()
{
    const CString commandLine = BuildRelaunchCommandLine();
    LogWriteLine("restarting with the own launch record");
    // The path is passed separately, so the program started does not depend on the text of the
    // record.
    return StartProcess(OwnModulePath(), commandLine.GetString(), SW_SHOWMAXIMIZED);
}

BOOL CGameApp::RestartWithArgument(const char* argument)
{
    m_launch.relaunched = 1;
    m_launch.lookOn = 0;
    const CString path = OwnModulePath();
    // A null argument counts as empty. The path is repeated in front because a command line begins
    // with the program's name.
    const std::string commandLine = std::string(path.GetString()) + " " + (argument ? argument : "");
    return StartProcess(path, commandLine, SW_SHOWMAXIMIZED);
}
