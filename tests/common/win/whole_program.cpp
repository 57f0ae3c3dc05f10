/*
 * Finds and drives the windows of another process, then judges what they show. A process handle or
 * id leads to windows by enumeration, clicks and keys are posted to them, and text comes back
 * through memory lent in their process. Pictures are rows of COLORREF values, read from the screen
 * or a bitmap, and the searches and comparisons need nothing but them. Enumeration callbacks share
 * an object on the caller's stack and return FALSE to stop early. Since a capture reads the screen
 * itself, BringToTop has to succeed before CaptureClient for the picture to be the window's own.
 */
#include "tests/common/win/whole_program.h"

#include "game/views/table_view_ids.h"
#include "tests/common/win/bitmap_file.h"
#include "tests/common/win/screen_pixels.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace
{
struct Search
{
    DWORD process;
    int id;
    int siblingId;
    HWND found = nullptr;
};

BOOL CALLBACK FindInChildren(HWND child, LPARAM param)
{
    Search* search = reinterpret_cast<Search*>(param);
    // Both ids must belong to children of the same parent, as GetDlgItem looks at direct children
    // only; the pair tells this window from others that reuse one of the ids.
    if (::GetDlgCtrlID(child) == search->id && ::GetDlgItem(::GetParent(child), search->siblingId))
    {
        search->found = child;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK FindInTopLevel(HWND top, LPARAM param)
{
    Search* search = reinterpret_cast<Search*>(param);
    if (ProcessOf(top) != search->process)
        return TRUE;
    ::EnumChildWindows(top, FindInChildren, param);
    if (search->found)
    {
        // FindInChildren has left the child here; the caller wants the top-level window that holds
        // it.
        search->found = top;
        return FALSE;
    }
    return TRUE;
}

struct ById
{
    int id;
    const char* className = nullptr;
    HWND found = nullptr;
};

BOOL CALLBACK CheckPainted(HWND child, LPARAM param)
{
    bool* painted = reinterpret_cast<bool*>(param);
    // GetUpdateRect without a rectangle only tells whether something waits to be painted. Hidden
    // windows are passed over, as they aren't painted until shown.
    if (::IsWindowVisible(child) && ::GetUpdateRect(child, nullptr, FALSE))
        *painted = false;
    return *painted ? TRUE : FALSE;
}

struct MenuSearch
{
    DWORD process;
    HWND found = nullptr;
};

BOOL CALLBACK FindMenu(HWND top, LPARAM param)
{
    MenuSearch* search = reinterpret_cast<MenuSearch*>(param);
    char className[16] = {};
    if (ProcessOf(top) == search->process && ::IsWindowVisible(top) && ::GetClassNameA(top, className, sizeof className) &&
        ::lstrcmpA(className, "#32768") == 0)
    {
        search->found = top;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK FindById(HWND child, LPARAM param)
{
    ById* search = reinterpret_cast<ById*>(param);
    char className[64] = {};
    if (search->className && (!::GetClassNameA(child, className, sizeof className) ||
                              ::lstrcmpiA(className, search->className) != 0))
        return TRUE;
    if (::GetDlgCtrlID(child) == search->id)
    {
        search->found = child;
        return FALSE;
    }
    return TRUE;
}
}  // namespace

bool WaitUntil(const std::function<bool()>& done, DWORD ms)
{
    const DWORD start = ::GetTickCount();
    while (!done())
    {
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 0x20, so 32 ms. done() is asked before the clock, so even a limit of 0 gives it a
        // try.
        if (::GetTickCount() - start > ms)
            return false;
        ::Sleep(100);
    }
    return true;
}

HANDLE StartProgram(const std::string& commandLine)
{
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return nullptr;
    ::CloseHandle(process.hThread);
    // The caller owns this handle and has to close it; nullptr means the process didn't start.
    return process.hProcess;
}

bool HasEnded(HANDLE process, DWORD ms)
{
    return process && ::WaitForSingleObject(process, ms) == WAIT_OBJECT_0;
}

DWORD FindChildProcess(DWORD parent, const char* program)
{
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    std::vector<PROCESSENTRY32> all;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32First(snapshot, &entry); more; more = ::Process32Next(snapshot, &entry))
        all.push_back(entry);
    ::CloseHandle(snapshot);
    auto parentOf = [&](DWORD process) -> DWORD {
        for (const PROCESSENTRY32& e : all)
            if (e.th32ProcessID == process)
                return e.th32ParentProcessID;
        return 0;
    };
    for (const PROCESSENTRY32& e : all)
    {
        if (::lstrcmpiA(e.szExeFile, program) != 0)
            continue;
        // Two generations count: if 100 started 200 and 200 started 300, then 300 has parent 200,
        // whose parent is 100, and matches. A process one step further down doesn't.
        if (e.th32ParentProcessID == parent || parentOf(e.th32ParentProcessID) == parent)
            return e.th32ProcessID;
    }
    return 0;
}

HWND FindWindowWithControls(DWORD process, int id, int siblingId)
{
    Search search{process, id, siblingId};
    ::EnumWindows(FindInTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindControl(HWND top, int id)
{
    ById search{id};
    // EnumChildWindows with a null parent would go through the top-level windows instead, so a
    // null top has to end here with nothing found.
    if (top)
        ::EnumChildWindows(top, FindById, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindControlOfClass(HWND top, int id, const char* className)
{
    ById search{id, className};
    if (top)
        ::EnumChildWindows(top, FindById, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool WaitForClient(HANDLE hall, DWORD ms, StartedClient* out)
{
    const DWORD hallId = ::GetProcessId(hall);
    // Each of the two waits gets the full ms, so the call can last about twice as long. The
    // process comes first because the window search needs its id.
    if (!WaitUntil([&] { return (out->process = FindChildProcess(hallId, "Vorn.exe")) != 0; }, ms))
        return false;
    // The handle passes to the caller in out, also when the main window then fails to come and the
    // result is false.
    out->handle = ::OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, out->process);
    // The table view's buttons exist from the main window's creation on.
    return out->handle &&
           WaitUntil([&] { return (out->main = FindWindowWithControls(out->process, IDC_TV_START, IDC_TV_THROW)) != nullptr; }, ms);
}

namespace
{
// Sends a message whose parameters point into a block lent in the window's
// process: a request of requestSize bytes at the block's start, which
// fill() writes knowing where the block lies, and behind it room for an
// answer of textSize bytes, which comes back as text. The message gets the
// request and the answer's place as wParam and lParam, or (answerOnly) the
// request as lParam and wp as wParam.
std::string AskThroughBlock(HWND window, UINT message, size_t requestSize,
                            const std::function<void(char* block, void* request)>& fill, bool answerOnly, WPARAM wp,
                            size_t textSize)
{
    HANDLE owner = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, ProcessOf(window));
    if (!owner)
        return "";
    char* block = static_cast<char*>(
        ::VirtualAllocEx(owner, nullptr, requestSize + textSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    std::string text;
    if (block)
    {
        std::vector<char> request(requestSize, '\0');
        // The request is built in a local copy, yet pointers inside it must be made from block,
        // since the window reads them in its own address space.
        fill(block, request.data());
        // One byte more than is read back, so the text ends even if the answer fills its whole
        // space.
        std::vector<char> got(textSize + 1, '\0');
        SIZE_T moved = 0;
        DWORD_PTR answer = 0;
        const WPARAM w = answerOnly ? wp : reinterpret_cast<WPARAM>(block);
        const LPARAM l = answerOnly ? reinterpret_cast<LPARAM>(block) : reinterpret_cast<LPARAM>(block + requestSize);
        // The request must be in place before the message, and the answer is there only after it.
        // A failed step, or no reply in 30 seconds, skips the rest and leaves text empty.
        if (::WriteProcessMemory(owner, block, request.data(), requestSize, &moved) &&
            ::SendMessageTimeoutA(window, message, w, l, SMTO_NORMAL, 30000, &answer) &&
            ::ReadProcessMemory(owner, block + requestSize, got.data(), textSize, &moved))
            text = got.data();
        ::VirtualFreeEx(owner, block, 0, MEM_RELEASE);
    }
    ::CloseHandle(owner);
    return text;
}
} // namespace

std::string ListCellText(HWND list, int row, int column)
{
    const size_t textSize = 260;
    return AskThroughBlock(
        list, LVM_GETITEMTEXTA, sizeof(LVITEMA),
        [&](char* block, void* request) {
            LVITEMA* item = static_cast<LVITEMA*>(request);
            item->mask = LVIF_TEXT;
            item->iItem = row;
            item->iSubItem = column;
            // The text goes right behind the item, where AskThroughBlock reads the answer from.
            // LVM_GETITEMTEXTA takes the row from wParam and the column from the item.
            item->pszText = block + sizeof(LVITEMA);
            item->cchTextMax = static_cast<int>(textSize);
        },
        true, static_cast<WPARAM>(row), textSize);
}

std::string RichEditText(HWND edit)
{
    const size_t textSize = 64 * 1024;
    return AskThroughBlock(
        edit, EM_GETTEXTEX, sizeof(GETTEXTEX),
        [&](char*, void* request) {
            GETTEXTEX* ask = static_cast<GETTEXTEX*>(request);
            // cb counts bytes with the ending zero, so at most 65535 bytes of text come back.
            // CP_ACP asks for them in the ANSI code page, to fit the char buffer they're read
            // into.
            ask->cb = static_cast<DWORD>(textSize);
            ask->flags = GT_DEFAULT;
            ask->codepage = CP_ACP;
        },
        false, 0, textSize);
}

bool IsAllPainted(HWND top)
{
    bool painted = !::GetUpdateRect(top, nullptr, FALSE);
    if (painted)
        ::EnumChildWindows(top, CheckPainted, reinterpret_cast<LPARAM>(&painted));
    return painted;
}

bool BringToTop(HWND window, DWORD ms)
{
    HWND top = ::GetAncestor(window, GA_ROOT);
    if (!top)
        return false;
    // Another program may raise its own window meanwhile: raised again
    // until the screen shows this one where window lies.
    return WaitUntil(
        [&] {
            ::SetWindowPos(top, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            // The window's middle stands for all of it: with edges 100 and 300 the screen is asked
            // at 200. The window found there may be a child, so its root is compared with top.
            RECT r = {};
            ::GetWindowRect(window, &r);
            const POINT middle = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            return ::GetAncestor(::WindowFromPoint(middle), GA_ROOT) == top && IsAllPainted(top);
        },
        ms);
}

HWND FindShownMenu(DWORD process)
{
    MenuSearch search{process};
    ::EnumWindows(FindMenu, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void PressKey(HWND window, UINT key)
{
    // Bits 0 to 15 hold the repeat count 1 and bits 16 to 23 the scan code; the release also sets
    // bits 30 and 31, for a key that was down and is let go. Enter, with scan code 0x1C, gives
    // 0x001C0001 and 0xC01C0001.
    const UINT scan = ::MapVirtualKeyA(key, 0);
    ::PostMessageA(window, WM_KEYDOWN, key, 1 | static_cast<LPARAM>(scan) << 16);
    ::PostMessageA(window, WM_KEYUP, key, 1 | static_cast<LPARAM>(scan) << 16 | 0xC0000000u);
}

RECT RectIn(HWND window, HWND within)
{
    RECT r = {};
    ::GetWindowRect(window, &r);
    ::MapWindowPoints(nullptr, within, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

bool IsShown(HWND window)
{
    return window && ::IsWindowVisible(window);
}

bool IsShownAndEnabled(HWND window)
{
    return IsShown(window) && ::IsWindowEnabled(window);
}

DWORD ProcessOf(HWND window)
{
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process;
}

void ClickAt(HWND window, int x, int y)
{
    // x goes into the low word, y into the high one. The messages are posted, so the call can
    // return before the window has handled them and the caller must wait for the effect.
    const LPARAM at = MAKELPARAM(x, y);
    ::PostMessageA(window, WM_MOUSEMOVE, 0, at);
    ::PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageA(window, WM_LBUTTONUP, 0, at);
}

void ClickButton(HWND button)
{
    RECT r = {};
    ::GetClientRect(button, &r);
    ClickAt(button, r.right / 2, r.bottom / 2);
}

bool CaptureClient(HWND window, ClientPicture* out)
{
    RECT r = {};
    if (!::GetClientRect(window, &r) || r.right <= 0 || r.bottom <= 0)
        return false;
    // From the screen: another process's window surface is not ours to read.
    POINT origin = {0, 0};
    ::ClientToScreen(window, &origin);
    ::OffsetRect(&r, origin.x, origin.y);
    std::vector<COLORREF> pixels = ScreenPixels(r);
    if (pixels.empty())
        return false;
    // out is written only from here on, so a failed capture leaves its old content.
    out->width = r.right - r.left;
    out->height = r.bottom - r.top;
    out->pixels = std::move(pixels);
    return true;
}

bool SavePicture(const ClientPicture& picture, const std::string& path)
{
    return WriteBitmapFile(path, picture.width, picture.height, [&picture](int x, int y) { return picture.At(x, y); });
}

std::vector<CardOnScreen> FindCards(const ClientPicture& picture, int top, int bottom, int firstId, int lastId)
{
    std::vector<CardOnScreen> cards;
    // A red of 0x5A marks a code pixel, with the id's high byte in green and its low byte in blue:
    // RGB(0x5A, 0x01, 0x23) is id 0x0123.
    const int codeRed = 0x5A;
    // The code pixel sits 3 in from the card's corner, so a smaller row or column would put the
    // corner outside the picture. top and bottom limit the code pixel's row, not the card's.
    if (top < 3)
        top = 3;
    if (bottom > picture.height)
        bottom = picture.height;
    for (int x = 3; x < picture.width; ++x)
    {
        for (int y = top; y < bottom; ++y)
        {
            const COLORREF c = picture.At(x, y);
            if (GetRValue(c) != codeRed)
                continue;
            const int id = GetGValue(c) << 8 | GetBValue(c);
            if (id < firstId || id > lastId)
                continue;
            cards.push_back({id, x - 3, y - 3});
            // One card per column: the topmost code pixel wins, and the outer loop over x makes
            // the list run left to right.
            break;
        }
    }
    return cards;
}

long CountColour(const ClientPicture& picture, const RECT& rect, COLORREF colour)
{
    long count = 0;
    for (int y = std::max<int>(rect.top, 0); y < std::min<int>(rect.bottom, picture.height); ++y)
        for (int x = std::max<int>(rect.left, 0); x < std::min<int>(rect.right, picture.width); ++x)
            if (picture.At(x, y) == colour)
                ++count;
    return count;
}

double ShareSameIn(const ClientPicture& a, const ClientPicture& b, const RECT& rect)
{
    const int left = rect.left < 0 ? 0 : rect.left;
    const int top = rect.top < 0 ? 0 : rect.top;
    const int right = std::min<int>({rect.right, a.width, b.width});
    const int bottom = std::min<int>({rect.bottom, a.height, b.height});
    long total = 0;
    long same = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
        {
            ++total;
            if (a.At(x, y) == b.At(x, y))
                ++same;
        }
    // 75 equal pixels out of 100 give 0.75. The test avoids dividing by zero when clipping leaves
    // nothing.
    return total > 0 ? double(same) / double(total) : 0;
}

Stopwatch::Stopwatch()
{
    ::QueryPerformanceCounter(&m_start);
}

double Stopwatch::Ms() const
{
    LARGE_INTEGER frequency, now;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&now);
    return double(now.QuadPart - m_start.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

void AddBenchFigure(const std::string& name, double value, const char* unit)
{
    const char* path = std::getenv("VORN_WHOLE_BENCH");
    if (!path || !*path)
        return;
    std::ofstream out(path, std::ios::app);
    char figure[64];
    // A negative value stands for no figure: -1 writes "not measured", while 12.34 with unit ms
    // writes "12.3 ms".
    if (value < 0)
        std::snprintf(figure, sizeof figure, "not measured");
    else
        std::snprintf(figure, sizeof figure, "%.1f %s", value, unit);
    out << name << ": " << figure << "\n";
}

namespace
{
// A 32-bit top-down DIB section and its memory context.
struct Canvas
{
    Canvas(int width, int height)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc = ::CreateCompatibleDC(nullptr);
        void* pixels = nullptr;
        bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        bits = static_cast<const unsigned char*>(pixels);
        if (bitmap)
            old = ::SelectObject(dc, bitmap);
    }
    ~Canvas()
    {
        if (bitmap)
        {
            ::SelectObject(dc, old);
            ::DeleteObject(bitmap);
        }
        ::DeleteDC(dc);
    }
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    // The context's first bitmap, put back before ours is deleted, as a bitmap must not be deleted
    // while it is still selected.
    HGDIOBJ old = nullptr;
    const unsigned char* bits = nullptr;
};
}  // namespace

std::vector<POINT> TextPixels(HFONT font, const std::string& text, COLORREF colour)
{
    const int size = 400;
    Canvas canvas(size, size);
    std::vector<POINT> pixels;
    if (!canvas.bitmap)
        return pixels;
    HGDIOBJ oldFont = ::SelectObject(canvas.dc, font);
    ::SetBkMode(canvas.dc, TRANSPARENT);
    ::SetTextColor(canvas.dc, colour);
    // From the middle: rotated fonts run up or down from their origin.
    ::TextOutA(canvas.dc, size / 2, size / 2, text.c_str(), static_cast<int>(text.size()));
    ::GdiFlush();
    ::SelectObject(canvas.dc, oldFont);
    LONG left = size, top = size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const unsigned char* p = canvas.bits + 4 * (static_cast<size_t>(y) * size + x);
            if (RGB(p[2], p[1], p[0]) != colour)
                continue;
            pixels.push_back({x, y});
            left = std::min<LONG>(left, x);
            top = std::min<LONG>(top, y);
        }
    for (POINT& p : pixels)
    {
        // Pixels at (210, 205) and (212, 204) have the corner (210, 204) and become (0, 1) and (2,
        // 0).
        p.x -= left;
        p.y -= top;
    }
    return pixels;
}

bool ShowsPixelsIn(const ClientPicture& picture, const std::vector<POINT>& pixels, COLORREF colour, const RECT& rect)
{
    if (pixels.empty())
        return false;
    // A text cut by the picture's edge counts when most of it shows.
    const size_t needed = (pixels.size() * 2 + 2) / 3;
    for (LONG y = std::max<LONG>(rect.top, 0); y < std::min<LONG>(rect.bottom, picture.height); ++y)
        for (LONG x = std::max<LONG>(rect.left, 0); x < std::min<LONG>(rect.right, picture.width); ++x)
        {
            size_t inside = 0;
            bool all = true;
            for (const POINT& p : pixels)
            {
                const LONG px = x + p.x;
                const LONG py = y + p.y;
                // Offsets from TextPixels are never negative, so only the right and bottom edges
                // can cut the text.
                if (px >= picture.width || py >= picture.height)
                    continue;
                if (picture.At(px, py) != colour)
                {
                    all = false;
                    break;
                }
                ++inside;
            }
            // needed is two thirds rounded up: for 10 pixels (20 + 2) / 3 is 7, so up to 3 may lie
            // beyond the edge.
            if (all && inside >= needed)
                return true;
        }
    return false;
}

bool PictureOfBitmap(HBITMAP bitmap, ClientPicture* out)
{
    BITMAP info = {};
    if (!bitmap || !::GetObjectA(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return false;
    Canvas canvas(info.bmWidth, info.bmHeight);
    HDC source = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(source, bitmap);
    const bool ok = canvas.bitmap && ::BitBlt(canvas.dc, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    ::GdiFlush();
    ::SelectObject(source, old);
    ::DeleteDC(source);
    if (!ok)
        return false;
    out->width = info.bmWidth;
    out->height = info.bmHeight;
    out->pixels.resize(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    // Four bytes a pixel: blue, green, red, unused. Rows of 32-bit pixels need no padding, so one
    // index runs through them all; GdiFlush had to finish the copy before this direct read.
    for (size_t i = 0; i < out->pixels.size(); ++i)
        out->pixels[i] = RGB(canvas.bits[4 * i + 2], canvas.bits[4 * i + 1], canvas.bits[4 * i]);
    return true;
}

bool ShowsCellAt(const ClientPicture& picture, int x, int y, const ClientPicture& source, const RECT& cell, COLORREF key)
{
    // cell is used by its edges, with right and bottom exclusive: {10, 20, 30, 50} is 20 wide and
    // 30 high. A cell that runs past the right or bottom of either picture is refused, not
    // clipped.
    if (x < 0 || y < 0 || x + (cell.right - cell.left) > picture.width || y + (cell.bottom - cell.top) > picture.height ||
        cell.right > source.width || cell.bottom > source.height)
        return false;
    int shown = 0;
    for (int cy = cell.top; cy < cell.bottom; ++cy)
        for (int cx = cell.left; cx < cell.right; ++cx)
        {
            const COLORREF c = source.At(cx, cy);
            if (c == key)
                continue;
            if (picture.At(x + cx - cell.left, y + cy - cell.top) != c)
                return false;
            ++shown;
        }
    // A cell of nothing but key colour has shown nothing, so it doesn't count as found.
    return shown > 0;
}
