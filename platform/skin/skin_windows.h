// Windows the library draws for: the skinned main frame, dialogs whose
// background it paints, windows with a kept background picture, and the
// controls that erase with their parent's picture.
#pragma once

#include <windows.h>

#include <string>

bool SkinMainFrame(HWND window);
// An owner-drawn control: the parent's background behind it, no skin picture.
bool SkinControl(HWND window);
// A push button drawn from a skin picture, with a caption when it has none.
bool SkinButton(HWND button, const std::string& picture, const std::string& caption);
bool SetDialogErase(HWND dialog, bool on);
bool KeepBackground(HWND window, HDC dc);
void DropBackground(HWND window);
void RepaintSkinnedWindows();
void UnskinAllWindows();
