#pragma once
// The program's folder and a file-or-folder test.

// Writes the folder of the program file, ending in a backslash, into out
// (room for MAX_PATH characters). Answers 1, or 0 with out empty.
int GetExeDirectory(char* out);

// 1 when path names an existing folder (wantFolder set) or an existing entry
// that is not a folder (wantFolder 0).
int PathExists(const char* path, int wantFolder);
