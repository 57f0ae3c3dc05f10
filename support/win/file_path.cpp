/*
 * Finds the folder of the running program and tests whether a path is an existing folder or an
 * existing entry of another kind.
 */
#include "support/win/file_path.h"

#include <windows.h>

#include <cstring>

// https://learn.microsoft.com/windows/win32/api/libloaderapi/nf-libloaderapi-getmodulefilenamea
int GetExeDirectory(char* out)
{
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    // n == MAX_PATH means the name was cut: no trustworthy folder.
    if (n == 0 || n >= MAX_PATH)
    {
        out[0] = '\0';
        return 0;
    }
    char* slash = std::strrchr(path, '\\');
    const size_t length = slash ? static_cast<size_t>(slash - path) + 1 : 0;
    std::memcpy(out, path, length);
    out[length] = '\0';
    return 1;
}

int PathExists(const char* path, int wantFolder)
{
    if (!path)
        return 0;
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return 0;
    const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // Compared as booleans, so each nonzero wantFolder asks for a folder.
    return folder == (wantFolder != 0) ? 1 : 0;
}
