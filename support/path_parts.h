#pragma once
// Splitting a path as the Windows splitter does (backslash and slash both
// end a folder; lead bytes of code page 936 are skipped whole).

constexpr int PATH_DRIVE = 1;  // drive letter and colon
constexpr int PATH_DIR = 2;    // directory with its trailing separator
constexpr int PATH_NAME = 4;   // file name without extension
constexpr int PATH_EXT = 8;    // extension with its dot

constexpr int PATH_MAX_TEXT = 260;  // longest path and output, terminator included

// Writes the chosen parts of path one after another (drive, directory, name,
// extension) into out, which holds PATH_MAX_TEXT characters. Answers 1, or 0
// with out empty when path is null or longer than 259 characters.
int GetPathParts(const char* path, int parts, char* out);
