/*
 * Reaches two exports of a DLL by ordinal. The address is looked up again on every call and
 * nothing is cached; false means either that the entry point was not found or that the call itself
 * returned FALSE.
 */
#include "framework/app/skin_library_calls.h"

namespace
{
const WORD kLoadSkinOrdinal = 3;
const WORD kSkinMainWindowOrdinal = 12;

FARPROC Find(WORD ordinal)
{
    HMODULE library = ::GetModuleHandleA("diVaza.dll");
    return library ? ::GetProcAddress(library, MAKEINTRESOURCEA(ordinal)) : nullptr;
}
}

bool SkinLibrarySkinMainWindow(HWND window, DWORD flags)
{
    using Call = BOOL (*)(HWND, DWORD);
    const auto call = reinterpret_cast<Call>(reinterpret_cast<void*>(Find(kSkinMainWindowOrdinal)));
    return call && call(window, flags);
}

bool SkinLibraryLoadSkin(const char* skinIniPath, int flag)
{
    using Call = BOOL (*)(const char*, int);
    const auto call = reinterpret_cast<Call>(reinterpret_cast<void*>(Find(kLoadSkinOrdinal)));
    return call && call(skinIniPath, flag);
}
