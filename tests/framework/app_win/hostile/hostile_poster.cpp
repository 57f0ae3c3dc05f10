// A hostile program beside the client: it finds the client's main window,
// its wait dialog and its communication thread and posts them the pointer
// messages with addresses of its own choosing. Exit code 0 when everything
// was delivered and the client still answers afterwards; 2 when the client
// was not found; 3 when it stopped answering.
#include <windows.h>

#include <cstdio>

namespace
{
// The client's message ids, as any program on the desktop can learn them.
const UINT kNetMessage = 2025;
const UINT kSkinMenu = 0x0724;
const UINT kSkinSelect = 0x85B4;
const UINT kCommWaitText = 0x8550;
const UINT kBrowserDone = 0x8618;
// Addresses that are nothing in the client: using one crashes it.
const WPARAM kForged = 0x10;
const LPARAM kForgedToo = 0x20;

struct Search
{
    DWORD process;
    DWORD uiThread;
    HWND dialog;
};

BOOL CALLBACK FindWaitDialog(HWND window, LPARAM param)
{
    Search* search = reinterpret_cast<Search*>(param);
    DWORD process = 0;
    const DWORD thread = ::GetWindowThreadProcessId(window, &process);
    char name[16] = {};
    ::GetClassNameA(window, name, sizeof name);
    if (process == search->process && thread != search->uiThread && lstrcmpA(name, "#32770") == 0)
    {
        search->dialog = window;
        return FALSE;
    }
    return TRUE;
}

bool Answers(HWND window)
{
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &result) != 0;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 1;
    HWND frame = nullptr;
    for (int waited = 0; !frame && waited < 60000; waited += 100)
    {
        frame = ::FindWindowA(nullptr, argv[1]);
        if (!frame)
            ::Sleep(100);
    }
    if (!frame)
        return 2;
    Search search = {0, 0, nullptr};
    search.uiThread = ::GetWindowThreadProcessId(frame, &search.process);
    for (int waited = 0; !search.dialog && waited < 30000; waited += 100)
    {
        ::EnumWindows(FindWaitDialog, reinterpret_cast<LPARAM>(&search));
        if (!search.dialog)
            ::Sleep(100);
    }
    if (!search.dialog)
        return 2;
    const DWORD commThread = ::GetWindowThreadProcessId(search.dialog, nullptr);
    ::PostMessageA(frame, kSkinMenu, 1, 0);
    ::PostMessageA(frame, kBrowserDone, kForged, 0);
    ::PostMessageA(frame, kNetMessage, kForged, kForgedToo);
    ::PostThreadMessageA(commThread, kNetMessage, kForged, kForgedToo);
    ::PostThreadMessageA(commThread, kCommWaitText, kForged, 0);
    DWORD_PTR result = 0;
    ::SendMessageTimeoutA(search.dialog, kSkinSelect, kForged, 0, SMTO_ABORTIFHUNG, 10000, &result);
    ::PostMessageA(search.dialog, kSkinSelect, kForged, 0);
    // Posted messages are handled in order: an answer to a later send shows
    // the client is past them.
    ::Sleep(500);
    const bool alive = Answers(frame) && Answers(search.dialog);
    std::printf("hostile messages delivered; client %s\n", alive ? "answers" : "is gone");
    return alive ? 0 : 3;
}
