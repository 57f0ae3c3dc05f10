#pragma once
// Where skins lie: "skins\<folder>\skin.ini" below the program's folder.
#include <string>

// Folders end in a backslash.
std::string SkinsFolderIn(const std::string& exeFolder);
// The skin used when the settings name none that exists.
std::string DefaultSkinIniIn(const std::string& exeFolder);
// The skin.ini of a sub-folder of the skins folder; empty for "." and "..",
// names with separators and paths too long for the file functions.
std::string SkinIniPathFor(const std::string& skinsFolder, const std::string& folderName);
// Drive and folder of a skin.ini, with the final backslash; empty when none.
std::string SkinFolderOf(const std::string& skinIniPath);
std::string SkinIconPathOf(const std::string& skinIniPath);
// Paths compare without regard to ASCII case; double-byte characters of
// code page 936 compare as they stand.
bool SameSkinPath(const std::string& a, const std::string& b);
