#pragma once
// Steps of the tests that drive the whole program from outside, as a player
// does: the local hall started with its settings (it starts the client), the
// client's windows found by their control ids, clicks posted at the places
// the windows draw things, pixels read back from the screen, and pictures
// of it saved for a person to look at. Every wait is bounded by a deadline
// that only guards against hanging.
#include <windows.h>

#include <tlhelp32.h>

#include <functional>
#include <string>
#include <vector>

// Polls done() every 100 ms until it holds or ms have passed.
bool WaitUntil(const std::function<bool()>& done, DWORD ms);

// A process started with this command line (program path first, quoted).
HANDLE StartProgram(const std::string& commandLine);
bool HasEnded(HANDLE process, DWORD ms);

// A process of that program (its file name) that the given one started,
// itself or through a process of its own; 0 while there is none.
DWORD FindChildProcess(DWORD parent, const char* program);
// The first top-level window of that process with a descendant of this
// control id that is itself a parent of a control of the other id.
HWND FindWindowWithControls(DWORD process, int id, int siblingId);
HWND FindControl(HWND top, int id);
// The same, among the descendants of that window class only.
HWND FindControlOfClass(HWND top, int id, const char* className);
// The client started by a hall: its process and its main window, the one
// that holds the table view's start and throw buttons. False when either
// did not come within ms.
struct StartedClient
{
    DWORD process = 0;
    HANDLE handle = nullptr;  // SYNCHRONIZE | PROCESS_TERMINATE
    HWND main = nullptr;
};
bool WaitForClient(HANDLE hall, DWORD ms, StartedClient* out);
// The text of a report list's cell in another process of the same
// bitness, read through a block lent in that process; empty on failure.
std::string ListCellText(HWND list, int row, int column);
// Neither the window nor any shown window inside it has anything left to
// paint.
bool IsAllPainted(HWND top);
// The top-level window that holds window put above every other one, as
// windows of two programs on one screen need before the screen is read;
// true once the screen shows it there and all of it is painted (within ms).
bool BringToTop(HWND window, DWORD ms);
// A rich edit's whole text in another process of the same bitness.
std::string RichEditText(HWND edit);
// A pop-up menu that a window of the process is tracking, or 0.
HWND FindShownMenu(DWORD process);
// A key pressed and let go, as the keyboard gives it to the focused window.
void PressKey(HWND window, UINT key);
// window's rectangle in the client coordinates of within.
RECT RectIn(HWND window, HWND within);
bool IsShown(HWND window);
bool IsShownAndEnabled(HWND window);
// The top-level window of the process that owns window.
DWORD ProcessOf(HWND window);

// A left click at client point (x, y) of window, as the mouse gives it.
void ClickAt(HWND window, int x, int y);
// A left click in the middle of a button.
void ClickButton(HWND button);

// The window's client area as the screen shows it (rows top to bottom).
struct ClientPicture
{
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
bool CaptureClient(HWND window, ClientPicture* out);
// Saves the picture as a 24-bit BMP file.
bool SavePicture(const ClientPicture& picture, const std::string& path);

// A card face drawn on the screen: its resource id is coded in its pixel
// (3, 3); left and top are the card's corner in the picture.
struct CardOnScreen
{
    int resourceId;
    int left;
    int top;
};
// The corners of cards with ids from firstId to lastId whose code pixels lie
// in a band of rows, left to right.
std::vector<CardOnScreen> FindCards(const ClientPicture& picture, int top, int bottom, int firstId, int lastId);

// How many pixels of the rectangle (clipped to the picture) have exactly
// that colour.
long CountColour(const ClientPicture& picture, const RECT& rect, COLORREF colour);

// The share of the rectangle's pixels (clipped to both pictures) that are
// the same in both, 0 for an empty rectangle.
double ShareSameIn(const ClientPicture& a, const ClientPicture& b, const RECT& rect);

// Milliseconds since it was made.
class Stopwatch
{
public:
    Stopwatch();
    double Ms() const;

private:
    LARGE_INTEGER m_start;
};

// Figures the test measures but never judges: a line each, appended to the
// file the variable VORN_WHOLE_BENCH names, for scripts/test to print.
void AddBenchFigure(const std::string& name, double value, const char* unit);

// The pixels that a text drawn with the font shows in exactly its colour,
// relative to the corner of their bounding box; empty when it draws none.
std::vector<POINT> TextPixels(HFONT font, const std::string& text, COLORREF colour);
// Whether the picture shows those pixels, in that colour, with their corner
// somewhere in the rectangle; pixels beyond the picture's right or bottom
// edge are left out while two thirds of them show.
bool ShowsPixelsIn(const ClientPicture& picture, const std::vector<POINT>& pixels, COLORREF colour, const RECT& rect);
// A bitmap's pixels (from a file or a module's resource), as a picture.
bool PictureOfBitmap(HBITMAP bitmap, ClientPicture* out);
// Whether the picture shows the source's cell (left, top, width, height) at
// (x, y), the source's pixels of the key colour left out.
bool ShowsCellAt(const ClientPicture& picture, int x, int y, const ClientPicture& source, const RECT& cell, COLORREF key);
