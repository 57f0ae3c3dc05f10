// Files named by UTF-8 paths (the inventory's names include Chinese ones).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

std::FILE* OpenFileUtf8(const std::string& path, const char* mode);
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out);
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// Creates every missing folder of a path's parent ('/' or '\' separated).
bool MakeParentFolders(const std::string& path);
