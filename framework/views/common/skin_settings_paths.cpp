/*
 * Builds the paths of skin files by joining text and compares such paths; nothing here looks at
 * the disk. The folder arguments must already end in a backslash, since names are appended
 * directly.
 */
#include "framework/views/common/skin_settings_paths.h"

#include "support/path_parts.h"

namespace
{
char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The byte after a lead byte can have the value of an ASCII letter, so SameSkinPath must not fold
// its case.
bool IsLeadByte(char c)
{
    const unsigned char b = static_cast<unsigned char>(c);
    return b >= 0x81 && b <= 0xFE;
}
}

std::string SkinsFolderIn(const std::string& exeFolder)
{
    return exeFolder + "skins\\";
}

std::string DefaultSkinIniIn(const std::string& exeFolder)
{
    return exeFolder + "skins\\skin1\\skin.ini";
}

std::string SkinIniPathFor(const std::string& skinsFolder, const std::string& folderName)
{
    if (folderName.empty() || folderName == "." || folderName == ".." ||
        folderName.find_first_of("\\/:") != std::string::npos)
        return std::string();
    const std::string path = skinsFolder + folderName + "\\skin.ini";
    // The limit counts the terminator: a path of exactly PATH_MAX_TEXT characters would not fit
    // the buffer in SkinFolderOf.
    if (path.size() >= static_cast<size_t>(PATH_MAX_TEXT))
        return std::string();
    return path;
}

std::string SkinFolderOf(const std::string& skinIniPath)
{
    char folder[PATH_MAX_TEXT] = {};
    GetPathParts(skinIniPath.c_str(), PATH_DRIVE | PATH_DIR, folder);
    return folder;
}

std::string SkinIconPathOf(const std::string& skinIniPath)
{
    const std::string folder = SkinFolderOf(skinIniPath);
    return folder.empty() ? std::string() : folder + "skin.ico";
}

bool SameSkinPath(const std::string& a, const std::string& b)
{
    // Equal lengths also keep b[i + 1] in range below.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        // A lead byte at the very end has no partner and is compared as a single byte.
        if (IsLeadByte(a[i]) && i + 1 < a.size())
        {
            if (a[i] != b[i] || a[i + 1] != b[i + 1])
                return false;
            ++i;
            continue;
        }
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}
