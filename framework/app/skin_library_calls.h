#pragma once
// The skin library's calls that the main frame makes, found by ordinal in
// the library the program has loaded (the game links it). A program without
// it, such as a test, gets an unskinned frame; no library is loaded here.
#include <windows.h>

bool SkinLibrarySkinMainWindow(HWND window, DWORD flags);
bool SkinLibraryLoadSkin(const char* skinIniPath, int flag);
