/*
 * Runs one HTTP request on a detached worker thread and hands the outcome to a window as a posted
 * message. The starter copies the request into the thread, which fills a heap-allocated result,
 * decodes the body if an image was asked for, and posts the pointer. Redirects are not followed
 * here: their target travels back in the result. Success, redirect and failure all take the same
 * way back, so the receiver tells them apart by the error and location fields.
 */
#include "platform/html/page_fetch.h"

#include <wininet.h>

#include <thread>

#include "platform/html/common/web_url.h"
#include "platform/html/image_decode.h"

namespace
{
const DWORD kTimeoutMs = 15000;
// 2,097,152 bytes, the limit for a page body; images have their own.
const size_t kMaxBody = 2 * 1024 * 1024;

// Closes a WinINet handle at the end of the scope.
class CNetHandle
{
public:
    explicit CNetHandle(HINTERNET handle) : m_handle(handle) {}
    ~CNetHandle()
    {
        if (m_handle)
            ::InternetCloseHandle(m_handle);
    }
    CNetHandle(const CNetHandle&) = delete;
    CNetHandle& operator=(const CNetHandle&) = delete;
    operator HINTERNET() const { return m_handle; }

private:
    HINTERNET m_handle;
};

// Call straight after the failed WinINet call, before anything else can change the thread's last
// error.
DWORD NetError()
{
    switch (::GetLastError())
    {
    case ERROR_INTERNET_NAME_NOT_RESOLVED:
    case ERROR_INTERNET_CANNOT_CONNECT:
    case ERROR_INTERNET_TIMEOUT:
        return NAVIGATE_NOT_FOUND;
    default:
        return NAVIGATE_DOWNLOAD_FAILED;
    }
}

std::string QueryText(HINTERNET request, DWORD info)
{
    char text[2048] = "";
    // One byte is held back for the terminator. A value that doesn't fit makes the query fail and
    // reads as empty, just like a missing header.
    DWORD size = sizeof text - 1;
    if (!::HttpQueryInfoA(request, info, text, &size, nullptr))
        return std::string();
    return std::string(text, size < sizeof text ? size : sizeof text - 1);
}

void Fetch(const PageRequest& request, PageResult* result)
{
    WebUrlParts parts;
    if (!SplitWebUrl(request.url, &parts))
    {
        result->error = NAVIGATE_INVALID_URL;
        return;
    }
    // The three handles depend on each other, session, connection, request; as locals they close
    // in the reverse order on every return.
    CNetHandle net(::InternetOpenA("Vorn", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!net)
    {
        result->error = NAVIGATE_DOWNLOAD_FAILED;
        return;
    }
    DWORD timeout = kTimeoutMs;
    // Set on the session before connecting, because handles opened from it inherit these options.
    // Each limit covers its own phase, not the whole fetch.
    for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT,
                         INTERNET_OPTION_RECEIVE_TIMEOUT})
        ::InternetSetOptionA(net, option, &timeout, sizeof timeout);
    CNetHandle connection(::InternetConnectA(net, parts.host.c_str(), INTERNET_PORT(parts.port), nullptr, nullptr,
                                             INTERNET_SERVICE_HTTP, 0, 0));
    if (!connection)
    {
        result->error = NetError();
        return;
    }
    // Redirects come back to the view, which judges their target like any navigation.
    DWORD flags = INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_NO_UI;
    if (parts.secure)
        flags |= INTERNET_FLAG_SECURE;
    if (request.reload)
        flags |= INTERNET_FLAG_RELOAD | INTERNET_FLAG_PRAGMA_NOCACHE;
    const char* accept[] = {"text/html", "text/plain", "*/*", nullptr};
    CNetHandle http(::HttpOpenRequestA(connection, request.post.empty() ? "GET" : "POST", parts.path.c_str(),
                                       nullptr, nullptr, accept, flags, 0));
    if (!http)
    {
        result->error = NetError();
        return;
    }
    const char* headers = request.headers.empty() ? nullptr : request.headers.c_str();
    void* post = request.post.empty() ? nullptr : const_cast<unsigned char*>(request.post.data());
    // A header length of -1 lets WinINet measure the zero-terminated string itself.
    if (!::HttpSendRequestA(http, headers, headers ? DWORD(-1) : 0, post, DWORD(request.post.size())))
    {
        result->error = NetError();
        return;
    }
    DWORD status = 0;
    DWORD size = sizeof status;
    ::HttpQueryInfoA(http, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr);
    if (status >= 300 && status < 400)
    {
        // The target is kept as sent and may be relative. Without one there is nowhere to go, so
        // the redirect becomes an error.
        result->location = QueryText(http, HTTP_QUERY_LOCATION);
        if (result->location.empty())
            result->error = NAVIGATE_REDIRECT_FAILED;
        return;
    }
    if (status >= 400)
    {
        result->error = status;
        return;
    }
    result->contentType = QueryText(http, HTTP_QUERY_CONTENT_TYPE);
    char buffer[16384];
    DWORD read = 0;
    const size_t most = request.image >= 0 ? kMaxWebImageBytes : kMaxBody;
    while (::InternetReadFile(http, buffer, sizeof buffer, &read) && read > 0)
    {
        // Tested before appending, so the body never exceeds the limit: 2,090,000 bytes held plus
        // a full 16,384 read makes 2,106,384, over a page's 2,097,152, and the fetch fails.
        if (result->body.size() + read > most)
        {
            result->error = NAVIGATE_DOWNLOAD_FAILED;
            return;
        }
        result->body.append(buffer, read);
    }
}

void RunFetch(HWND target, PageRequest request)
{
    PageResult* result = new PageResult();
    // Copied before fetching, so that even a failed result can be matched to its request.
    result->serial = request.serial;
    result->url = request.url;
    result->image = request.image;
    Fetch(request, result);
    // A redirected image has no error but a location, so it skips decoding and goes back with the
    // target. Errors below 1000 are HTTP statuses: 404 gives "HTTP 404", while a NAVIGATE_ code
    // gives "not fetched".
    if (request.image >= 0 && !result->error && result->location.empty())
    {
        if (!DecodeWebImage(result->body, request.background, &result->pixels, &result->why))
            result->error = NAVIGATE_DOWNLOAD_FAILED;
        result->body.clear();
    }
    else if (request.image >= 0 && result->error)
        result->why = result->error < 1000 ? "HTTP " + std::to_string(result->error) : "not fetched";
    // Once posted, the result belongs to the receiver, which may already have deleted it; don't
    // touch it after a successful post.
    if (!::PostMessageA(target, PageResultMessage(), 0, reinterpret_cast<LPARAM>(result)))
        delete result;
}
}

UINT PageResultMessage()
{
    // Registered once, on first use. The number is assigned at run time, so it can't be a case
    // label in a switch.
    static const UINT message = ::RegisterWindowMessageA("VornHtmlViewPageResult");
    return message;
}

bool StartPageFetch(HWND target, const PageRequest& request)
{
    try
    {
        // std::thread copies both arguments, so the caller's request may go away at once. It
        // throws when no thread can be started, which becomes false.
        std::thread(RunFetch, target, request).detach();
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}
