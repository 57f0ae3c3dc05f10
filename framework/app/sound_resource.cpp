#include "framework/app/sound_resource.h"

#include <mmsystem.h>

#include "platform/mfc/winapp.h"

namespace
{
// The resource's bytes, or null; a missing sound plays as nothing, which
// stops a sound that is playing.
const char* FindSound(UINT id)
{
    HINSTANCE instance = AfxGetResourceHandle();
    HRSRC found = ::FindResourceA(instance, MAKEINTRESOURCEA(id), "sound");
    HGLOBAL loaded = found ? ::LoadResource(instance, found) : nullptr;
    return loaded ? static_cast<const char*>(::LockResource(loaded)) : nullptr;
}
}

void PlaySoundResource(UINT id)
{
    ::PlaySoundA(FindSound(id), nullptr, SND_ASYNC | SND_NODEFAULT | SND_MEMORY | SND_NOSTOP);
}

void PlaySoundResourceEx(UINT id, DWORD flags)
{
    ::PlaySoundA(FindSound(id), nullptr, flags | SND_MEMORY | SND_NODEFAULT);
}
