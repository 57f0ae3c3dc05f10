#pragma once
// The program's wave resources (type "SOUND").
#include <windows.h>

// Asynchronously, without the default sound, not while another plays.
void PlaySoundResource(UINT id);
// With the caller's play flags, always from memory and without the default sound.
void PlaySoundResourceEx(UINT id, DWORD flags);
