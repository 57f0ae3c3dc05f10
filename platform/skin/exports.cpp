// The library's exported operations (see skin_api.h).
#include "platform/skin/skin_api.h"

#include "platform/skin/skin_button.h"
#include "platform/skin/skin_library.h"
#include "platform/skin/skin_region.h"
#include "platform/skin/skin_windows.h"

BOOL skinppLoadSkin(const char* skinIniPath, int)
{
    if (!skinIniPath || !CSkinLibrary::Instance().Load(skinIniPath))
        return FALSE;
    // Started only after a successful load, because the hook takes button looks from the library.
    // It acts on window creation, so existing buttons are not picked up.
    StartSkinningButtons();
    return TRUE;
}

BOOL skinppRemoveSkin()
{
    // The hook goes first, so no new button is skinned while windows are being restored; the skin
    // is unloaded after they have been handled.
    StopSkinningButtons();
    UnskinAllWindows();
    CSkinLibrary::Instance().Unload();
    return TRUE;
}

BOOL skinppChangeSkin(const char* skinIniPath, int)
{
    // A missing skin leaves the current one in place.
    if (!skinIniPath || !CSkinLibrary::Instance().Load(skinIniPath))
        return FALSE;
    // Only a repaint is requested here. The button hook is not started, so new buttons are skinned
    // only if skinppLoadSkin started it.
    RepaintSkinnedWindows();
    return TRUE;
}

BOOL skinppSkinMainWindow(HWND window, DWORD)
{
    return SkinMainFrame(window);
}

BOOL skinppSkinControl(HWND window, int)
{
    return SkinControl(window);
}

BOOL skinppBeforeHide(HWND window)
{
    DropBackground(window);
    return TRUE;
}

HICON skinppGetSkinIcon(const char* iconFileName)
{
    return iconFileName ? CSkinLibrary::Instance().LoadIconFile(iconFileName) : nullptr;
}

HBITMAP skinppGetBitmapRes(const char* name)
{
    return name ? CSkinLibrary::Instance().LoadBitmapByName(name) : nullptr;
}

BOOL skinppGetBitmapSize(HBITMAP bitmap, int* width, int* height)
{
    BITMAP info = {};
    // Unless a full BITMAP comes back, both sizes are set to 0 instead of being left untouched.
    bool ok = bitmap && GetObjectA(bitmap, sizeof info, &info) == int(sizeof info);
    if (width)
        *width = ok ? info.bmWidth : 0;
    if (height)
        *height = ok ? (info.bmHeight < 0 ? -info.bmHeight : info.bmHeight) : 0;
    return ok;
}

HRGN skinppCreateRgnFromFile(HBITMAP bitmap, COLORREF key)
{
    return CreateKeyColorRegion(bitmap, key);
}

BOOL skinppSetDialogEraseBkgnd(HWND dialog, BOOL on)
{
    return SetDialogErase(dialog, on != FALSE);
}

BOOL skinppSetBackgroundDC(HWND window, HDC dc)
{
    return KeepBackground(window, dc);
}
