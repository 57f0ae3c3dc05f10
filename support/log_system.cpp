// The log's system side: the lock, the clock, the program's folder and the
// file. Each function holds its own platform difference.
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <ctime>
#include <mutex>
#endif

#include <cstdio>

#include "support/log_backend.h"

namespace
{
#ifdef _WIN32
// Initialised statically, so the lock can be used even before main runs.
INIT_ONCE g_lockOnce = INIT_ONCE_STATIC_INIT;
CRITICAL_SECTION g_lock;

BOOL CALLBACK InitLock(PINIT_ONCE, PVOID, PVOID*)
{
    InitializeCriticalSection(&g_lock);
    return TRUE;
}

CRITICAL_SECTION* Lock()
{
    // Concurrent first callers wait until InitLock has finished; later calls pass straight
    // through.
    InitOnceExecuteOnce(&g_lockOnce, InitLock, nullptr, nullptr);
    return &g_lock;
}
#else
std::mutex& Lock()
{
    // Built on first use, which the language makes thread-safe.
    static std::mutex mutex;
    return mutex;
}
#endif
}  // namespace

void LogLockEnter()
{
#ifdef _WIN32
    EnterCriticalSection(Lock());
#else
    // Unlike a critical section, std::mutex does not let its owner enter again, so code holding
    // the log lock must not call anything that takes it.
    Lock().lock();
#endif
}

bool LogLockTryEnter()
{
#ifdef _WIN32
    return TryEnterCriticalSection(Lock()) != FALSE;
#else
    return Lock().try_lock();
#endif
}

void LogLockLeave()
{
#ifdef _WIN32
    LeaveCriticalSection(Lock());
#else
    Lock().unlock();
#endif
}

LogTime LogLocalTime()
{
#ifdef _WIN32
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
#else
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // tm counts years from 1900 and months from 0: 124 and 2 become 2024 and 3.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour, parts.tm_min, parts.tm_sec};
#endif
}

std::string LogProgramFolder()
{
#ifdef _WIN32
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const char separator = '\\';
    // A result of MAX_PATH means the path was cut. The empty folder makes the log's path relative
    // to the current directory.
    if (n == 0 || n >= MAX_PATH)
        return "";
#else
    char path[4096];
    // readlink adds no terminator, so the string below is built from n; a full buffer is treated
    // as a cut path.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    const char separator = '/';
    if (n <= 0 || static_cast<size_t>(n) >= sizeof path)
        return "./";
#endif
    const std::string file(path, static_cast<size_t>(n));
    // "/opt/app/tool" has its last separator at 8, so 9 characters remain: "/opt/app/". Without a
    // separator, npos + 1 wraps to 0 and the folder is empty.
    return file.substr(0, file.rfind(separator) + 1);
}

void LogAppendFile(const std::string& path, const char* data, size_t size)
{
    // Binary mode: the line end reaches the disk as exactly CR LF.
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file)
        return;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
}
