#pragma once
// One page fetched over WinINet on a worker thread of its own. The result is
// posted to a window with PageResultMessage() (lParam the PageResult, which
// the receiver deletes); when the post fails the worker deletes it.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/html/common/web_image.h"

// Status codes of a failed navigation, as the browser reports them.
constexpr DWORD NAVIGATE_INVALID_URL = 0x800C0002;
constexpr DWORD NAVIGATE_NOT_FOUND = 0x800C0005;  // no such host, no connection, time-out
constexpr DWORD NAVIGATE_DOWNLOAD_FAILED = 0x800C0008;
constexpr DWORD NAVIGATE_UNKNOWN_PROTOCOL = 0x800C000D;
constexpr DWORD NAVIGATE_REDIRECT_FAILED = 0x800C0014;

struct PageRequest
{
    unsigned serial = 0;
    std::string url;  // http or https, accepted by SplitWebUrl
    std::string headers;
    std::vector<unsigned char> post;  // POST when not empty
    bool reload = false;              // past every cache
    int image = -1;                   // not -1: an image of the shown page, decoded on the worker
    unsigned background = 0xFFFFFF;   // the page colour an image is laid onto
};

struct PageResult
{
    unsigned serial = 0;
    std::string url;
    DWORD error = 0;        // 0, an HTTP status of 400 or more, or a NAVIGATE_ code
    std::string location;   // a redirect's target, as sent
    std::string contentType;
    std::string body;       // a page's; an image's is decoded and dropped
    int image = -1;
    WebImagePixels pixels;
    std::string why;        // why an image is not shown
};

UINT PageResultMessage();

// False (nothing posted) when no worker could be started.
bool StartPageFetch(HWND target, const PageRequest& request);
