// Windows the library draws for: the skinned main frame, dialogs whose
// background it paints, windows with a kept background picture, and the
// controls that erase with their parent's picture.
#pragma once

#include <windows.h>

bool SkinMainFrame(HWND window);
bool SkinControl(HWND window);
bool SetDialogErase(HWND dialog, bool on);
bool KeepBackground(HWND window, HDC dc);
void DropBackground(HWND window);
void RepaintSkinnedWindows();
void UnskinAllWindows();
