/*
 * Reads and writes whole files by UTF-8 path. On Windows the path is widened for the
 * wide-character calls; elsewhere the bytes are passed on unchanged. Writing creates the parent
 * folders first, so callers need no step of their own for that.
 */
#include "tools/art/common/file_utf8.h"

#include <cerrno>
#include <cstring>
#include <cwchar>

#ifdef _WIN32
#include <direct.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace
{
#ifdef _WIN32
std::wstring Widen(const std::string& s)
{
    int n = MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, nullptr, 0);
    std::wstring w(n > 0 ? n : 1, L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, &w[0], n);
    // With length -1 the converted text includes its terminator, which is cut off here.
    w.resize(wcslen(w.c_str()));
    return w;
}
#endif

bool MakeFolder(const std::string& path)
{
#ifdef _WIN32
    // An existing name counts as success, since many files share the same parents.
    return _wmkdir(Widen(path).c_str()) == 0 || errno == EEXIST;
#else
    return mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
#endif
}
}

std::FILE* OpenFileUtf8(const std::string& path, const char* mode)
{
#ifdef _WIN32
    return _wfopen(Widen(path).c_str(), Widen(mode).c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out)
{
    std::FILE* f = OpenFileUtf8(path, "rb");
    if (!f)
        return false;
    out.clear();
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.insert(out.end(), buf, buf + n);
    // fread returns 0 both at the end and on an error; ferror tells them apart.
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    if (!MakeParentFolders(path))
        return false;
    std::FILE* f = OpenFileUtf8(path, "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing flushes buffered data and can itself fail. It comes first so that the file is closed
    // even after a short write.
    return std::fclose(f) == 0 && ok;
}

bool MakeParentFolders(const std::string& path)
{
    // "out/skins/a.bmp" makes "out", then "out/skins". Starting at 1 avoids an empty name for a
    // leading slash.
    for (size_t i = 1; i < path.size(); i++)
    {
        if (path[i] != '/' && path[i] != '\\')
            continue;
        std::string part = path.substr(0, i);
        if (part.size() == 2 && part[1] == ':')
            continue;
        if (!MakeFolder(part))
            return false;
    }
    return true;
}
