// The game program itself, started as a user would start it by hand: without
// the hall's launch record it offers to start the hall and ends, and its
// settings are read at the start and written back at its end.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

namespace
{
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The build's directory may be written with forward slashes, while the paths below are joined with
// backslashes.
std::string WindowsPath(std::string path)
{
    for (char& c : path)
    {
        if (c == '/')
            c = '\\';
    }
    return path;
}

// Carries the wanted process id into the enumeration and the matching window out of it.
struct Found
{
    DWORD process;
    HWND window;
};

BOOL CALLBACK FindProcessWindow(HWND window, LPARAM param)
{
    Found* found = reinterpret_cast<Found*>(param);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process != found->process || !::IsWindowVisible(window))
        return TRUE;
    // Returning FALSE stops the enumeration at the first match. Hidden windows were passed over
    // above, since a program may own some before it shows anything.
    found->window = window;
    return FALSE;
}

// The first visible top-level window of the process, waited for at most ms.
HWND WaitForWindow(DWORD process, DWORD ms)
{
    // The unsigned difference stays right even when the tick count wraps to 0 during the wait.
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < ms)
    {
        Found found = {process, nullptr};
        ::EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&found));
        if (found.window)
            return found.window;
        ::Sleep(50);
    }
    return nullptr;
}

// Adds each child's text as a line of its own to the string behind param; texts longer than 255
// bytes are cut.
BOOL CALLBACK CollectTexts(HWND child, LPARAM param)
{
    char text[256] = {};
    ::GetWindowTextA(child, text, sizeof text);
    *reinterpret_cast<std::string*>(param) += std::string(text) + "\n";
    return TRUE;
}
}

TEST(ProgramStart, WithoutTheHallsRecordOffersTheHallAndEndsKeepingTheSettings)
{
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::string folder = std::string(temp) + "vorn-program-" + std::to_string(::GetCurrentProcessId()) + "\\";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    // The program runs as a copy in its own folder because it keeps Vorn.ini beside itself; the
    // settings file read and written here is then this test's alone.
    const std::string program = folder + "Vorn.exe";
    const std::string programDir = WindowsPath(VORN_PROGRAM_DIR);
    ASSERT_TRUE(::CopyFileA((programDir + "\\Vorn.exe").c_str(), program.c_str(), FALSE));
    ASSERT_TRUE(::CopyFileA((programDir + "\\diVaza.dll").c_str(), (folder + "diVaza.dll").c_str(), FALSE));
    const std::string ini = folder + "Vorn.ini";
    // Two of the five keys, in an order that is not the program's own, so that the final text
    // shows both that they were kept and that the others were added.
    std::ofstream(ini, std::ios::binary) << "[GAMESET]\r\nSortFlag=2\r\nSelectSame=1\r\n";

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // CreateProcess takes the command line as a writable buffer, so it lives in a variable. The
    // quotes keep a path with spaces together as one argument.
    std::string line = "\"" + program + "\"";
    ASSERT_TRUE(::CreateProcessA(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                                 &startup, &process));
    ::CloseHandle(process.hThread);

    HWND box = WaitForWindow(process.dwProcessId, 60000);
    ASSERT_NE(nullptr, box) << "no window came up";
    char caption[64] = {};
    ::GetWindowTextA(box, caption, sizeof caption);
    EXPECT_STREQ("Vorn", caption);
    std::string texts;
    ::EnumChildWindows(box, CollectTexts, reinterpret_cast<LPARAM>(&texts));
    // The message is the text of a child control of the box, which is why the children's texts are
    // collected rather than the caption alone.
    EXPECT_NE(std::string::npos, texts.find("该程序必须从游戏大厅中启动")) << texts;
    // "No": the hall is not started and the program ends.
    ::PostMessageA(box, WM_COMMAND, IDNO, 0);
    EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(process.hProcess, 60000));
    // A wait of 0 just asks whether the process has ended. One still running is stopped, because
    // its program file could not be deleted below.
    if (::WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0)
        ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hProcess);

    // The two keys given keep their lines and values, and the three missing ones are added after
    // them as 0.
    EXPECT_EQ("[GAMESET]\r\nSortFlag=2\r\nSelectSame=1\r\nSilence=0\r\nRejectKanPaiAsk=0\r\nSilenceForPass=0\r\n",
              ReadAll(ini));
    ::DeleteFileA(ini.c_str());
    ::DeleteFileA(program.c_str());
    ::DeleteFileA((folder + "diVaza.dll").c_str());
    // Log files the program left are found by pattern, and they must go first because
    // RemoveDirectory takes only an empty folder.
    WIN32_FIND_DATAA found = {};
    HANDLE search = ::FindFirstFileA((folder + "*.log").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
            ::DeleteFileA((folder + found.cFileName).c_str());
        while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    ::RemoveDirectoryA(folder.c_str());
}
