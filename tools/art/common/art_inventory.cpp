/*
 * Turns the inventory text into a list of items, line by line, and stops at the first bad one.
 * LoadArtInventory only adds the reading of the file; the checks sit in ParseArtInventory and
 * IsSafePath. Accepted paths are relative and not repeated, so a caller can append them to its
 * output folder. After a failure the list still holds the items before the bad line.
 */
#include "tools/art/common/art_inventory.h"

#include "tools/art/common/file_utf8.h"

#include <set>
#include <sstream>

namespace
{
const std::set<std::string> kFormats = {"bmp", "ico", "png", "wav", "ini"};

// Splits at '/' and refuses empty, "." and ".." parts: "skins/../x" fails at its second part.
bool IsSafePath(const std::string& p)
{
    if (p.empty() || p[0] == '/' || p.find('\\') != std::string::npos || p.find(':') != std::string::npos)
        return false;
    std::istringstream parts(p);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..")
            return false;
    return true;
}
}

bool ParseArtInventory(const std::string& text, std::vector<ArtItem>& out, std::string& error)
{
    out.clear();
    std::istringstream lines(text);
    std::string line;
    std::set<std::string> paths;
    for (int number = 1; std::getline(lines, line); number++)
    {
        // getline leaves the '\r' of a CRLF file, and a blank line would then be taken for a
        // broken entry.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#')
            continue;
        std::istringstream fields(line);
        ArtItem item;
        std::string extra;
        if (!(fields >> item.group >> item.name >> item.format >> item.width >> item.height >> item.path) ||
            (fields >> extra))
        {
            error = "line " + std::to_string(number) + ": expected six fields";
            return false;
        }
        // The insert stands last, so a path is recorded only once the other checks have passed; a
        // false result means a duplicate.
        if (!kFormats.count(item.format) || item.width < 0 || item.height < 0 || item.width > 4096 ||
            item.height > 4096 || !IsSafePath(item.path) || !paths.insert(item.path).second)
        {
            error = "line " + std::to_string(number) + ": bad format, size or path";
            return false;
        }
        out.push_back(item);
    }
    return true;
}

bool LoadArtInventory(const std::string& path, std::vector<ArtItem>& out, std::string& error)
{
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes))
    {
        error = "cannot read " + path;
        return false;
    }
    return ParseArtInventory(std::string(bytes.begin(), bytes.end()), out, error);
}
