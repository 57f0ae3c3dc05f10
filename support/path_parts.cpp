/*
 * Cuts a path at three points, found in one scan: after the drive, after the last separator and at
 * the last dot. The pieces asked for are then joined in path order. They leave no gaps, so all
 * four flags together give the whole path back.
 */
#include "support/path_parts.h"

#include <cstring>
#include <string>

namespace
{
bool IsLeadByte(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}
}  // namespace

int GetPathParts(const char* path, int parts, char* out)
{
    // Emptied before path is read, so the two must not share memory.
    if (out)
        out[0] = '\0';
    if (!path || !out || std::strlen(path) >= PATH_MAX_TEXT)
        return 0;
    const size_t length = std::strlen(path);
    size_t start = 0;
    if (length >= 2 && path[1] == ':' && !IsLeadByte(static_cast<unsigned char>(path[0])))
        start = 2;
    // One pass over the characters: the last separator and the last dot.
    size_t nameStart = start;
    size_t lastDot = std::string::npos;
    for (size_t i = start; i < length; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(path[i]);
        // The second byte of a pair can have the value of a backslash, so it must not be tested as
        // a separator.
        if (IsLeadByte(c) && i + 1 < length)
        {
            ++i;
            continue;
        }
        if (c == '\\' || c == '/')
        {
            nameStart = i + 1;
            // A dot in a folder name starts no extension: "a.b\c" has the name "c" and none.
            lastDot = std::string::npos;
        }
        else if (c == '.')
        {
            lastDot = i;
        }
    }
    const size_t extStart = lastDot == std::string::npos ? length : lastDot;
    std::string result;
    if (parts & PATH_DRIVE)
        result.append(path, start);
    if (parts & PATH_DIR)
        result.append(path + start, nameStart - start);
    if (parts & PATH_NAME)
        result.append(path + nameStart, extStart - nameStart);
    if (parts & PATH_EXT)
        result.append(path + extStart, length - extStart);
    std::memcpy(out, result.c_str(), result.size() + 1);
    return 1;
}
