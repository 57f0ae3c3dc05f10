/*
 * Validates text from skin settings: file names byte by byte, stepping over double-byte
 * characters, and colours as exactly three numbers.
 */
#include "platform/skin/common/skin_file_name.h"

#include <sstream>

bool IsPlainFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.size() > 255)
        return false;
    for (size_t i = 0; i < name.size(); i++)
    {
        unsigned char c = (unsigned char)name[i];
        if (c >= 0x81 && c <= 0xFE && i + 1 < name.size())
        {
            i++; // the second byte of a GBK character may equal a backslash
            continue;
        }
        if (c == '/' || c == '\\' || c == ':' || c < 32)
            return false;
    }
    return true;
}

bool ParseSkinColor(const std::string& text, unsigned long& colorref)
{
    std::istringstream in(text);
    int r, g, b;
    std::string rest;
    // Reading into rest must fail, so "1 2 3 x" is rejected.
    if (!(in >> r >> g >> b) || (in >> rest) || r < 0 || g < 0 || b < 0 || r > 255 || g > 255 || b > 255)
        return false;
    // Red goes in the lowest byte: "10 20 30" becomes 0x1E140A.
    colorref = (unsigned long)r | ((unsigned long)g << 8) | ((unsigned long)b << 16);
    return true;
}
