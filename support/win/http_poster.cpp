/*
 * Sends a form body by HTTP POST through WinINet and answers the reply as lines ended by CR LF.
 * Post passes the stored body to PostOrThrow, which splits the URL, opens session, connection and
 * request in turn, sends, and collects the reply in memory up to a limit. Failures come back as an
 * empty string, so a caller cannot tell them from an empty reply. The body stays set for later
 * posts.
 */
#include "support/win/http_poster.h"

#include <windows.h>
#include <wininet.h>

#include <string>

#include "support/log.h"

namespace
{
// Closes a WinINet handle when it goes out of scope.
class CInternetHandle
{
public:
    explicit CInternetHandle(HINTERNET handle) : m_handle(handle) {}
    ~CInternetHandle()
    {
        if (m_handle)
            InternetCloseHandle(m_handle);
    }
    // A copy would close the same handle a second time.
    CInternetHandle(const CInternetHandle&) = delete;
    CInternetHandle& operator=(const CInternetHandle&) = delete;
    operator HINTERNET() const
    {
        return m_handle;
    }

private:
    HINTERNET m_handle;
};

const char kContentType[] = "Content-Type:   application/x-www-form-urlencoded\r\n";
const char kAccept[] = "Accept:   */*\r\n";

// Each reply line followed by CR LF, whether it ended in LF, CR LF or nothing.
std::string JoinLines(const std::string& body)
{
    std::string out;
    size_t start = 0;
    // Empty lines are kept: a, LF, LF, b gives three lines. A final LF adds no further line, since
    // start has then reached the end.
    while (start < body.size())
    {
        size_t end = body.find('\n', start);
        const size_t next = end == std::string::npos ? body.size() : end + 1;
        if (end == std::string::npos)
            end = body.size();
        if (end > start && body[end - 1] == '\r')
            --end;
        out.append(body, start, end - start);
        out += "\r\n";
        start = next;
    }
    return out;
}

std::string PostOrThrow(const char* url, const std::string& body)
{
    if (!url)
        return "";
    char host[INTERNET_MAX_HOST_NAME_LENGTH + 1] = "";
    char path[INTERNET_MAX_PATH_LENGTH + 1] = "";
    char extra[INTERNET_MAX_PATH_LENGTH + 1] = "";
    URL_COMPONENTSA parts = {};
    parts.dwStructSize = sizeof parts;
    // A buffer with its size asks for a copy of that part; a part too long for its buffer makes
    // the call fail, which ends as a bad URL.
    parts.lpszHostName = host;
    parts.dwHostNameLength = sizeof host;
    parts.lpszUrlPath = path;
    parts.dwUrlPathLength = sizeof path;
    parts.lpszExtraInfo = extra;
    parts.dwExtraInfoLength = sizeof extra;
    if (!InternetCrackUrlA(url, 0, 0, &parts) ||
        (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS))
    {
        LogWriteLine("http post: bad url");
        return "";
    }
    // The query was split from the path and is joined on again: an empty path with ?x=1 becomes
    // /?x=1.
    const std::string object = std::string(path[0] ? path : "/") + extra;

    // Session, connection and request are declared in this order so that each way out, an
    // exception included, closes them in reverse, children before parents.
    CInternetHandle session(InternetOpenA(nullptr, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!session)
        return "";
    // Set on the session before anything is opened under it, because the handles made from it
    // inherit these limits. The receive limit serves for sending too.
    DWORD connectTimeout = CHttpPoster::CONNECT_TIMEOUT_MS;
    DWORD receiveTimeout = CHttpPoster::RECEIVE_TIMEOUT_MS;
    InternetSetOptionA(session, INTERNET_OPTION_CONNECT_TIMEOUT, &connectTimeout, sizeof connectTimeout);
    InternetSetOptionA(session, INTERNET_OPTION_SEND_TIMEOUT, &receiveTimeout, sizeof receiveTimeout);
    InternetSetOptionA(session, INTERNET_OPTION_RECEIVE_TIMEOUT, &receiveTimeout, sizeof receiveTimeout);

    CInternetHandle connection(InternetConnectA(session, host, parts.nPort, nullptr, nullptr,
                                                INTERNET_SERVICE_HTTP, 0, 0));
    if (!connection)
        return "";
    DWORD flags = INTERNET_FLAG_EXISTING_CONNECT | INTERNET_FLAG_NO_AUTO_REDIRECT;
    if (parts.nScheme == INTERNET_SCHEME_HTTPS)
        flags |= INTERNET_FLAG_SECURE;
    CInternetHandle request(HttpOpenRequestA(connection, "POST", object.c_str(), "HTTP/1.1",
                                             nullptr, nullptr, flags, 0));
    if (!request)
        return "";
    // The length -1 lets WinINet measure the zero-terminated header itself.
    HttpAddRequestHeadersA(request, kContentType, static_cast<DWORD>(-1), HTTP_ADDREQ_FLAG_ADD_IF_NEW);
    HttpAddRequestHeadersA(request, kAccept, static_cast<DWORD>(-1), HTTP_ADDREQ_FLAG_ADD_IF_NEW);

    // The body goes with its terminating zero byte.
    std::string sent = body;
    sent += '\0';
    if (!HttpSendRequestA(request, nullptr, 0, &sent[0], static_cast<DWORD>(sent.size())))
    {
        LogWrite("http post: request failed, error %lu", GetLastError());
        return "";
    }
    // The status changes nothing: an error page or a redirect's body is the
    // reply like any other, for the caller to judge.
    DWORD status = 0;
    DWORD size = sizeof status;
    // When the query itself fails, the line is logged with the status still at 0.
    if (!HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) ||
        status < 200 || status > 299)
        LogWrite("http post: status %lu", status);

    std::string reply;
    char buffer[4096];
    for (;;)
    {
        DWORD read = 0;
        if (!InternetReadFile(request, buffer, sizeof buffer, &read))
        {
            LogWrite("http post: read failed, error %lu", GetLastError());
            return "";
        }
        // A successful read of 0 bytes marks the end of the reply.
        if (read == 0)
            break;
        // Checked before the append, so exactly 1048576 bytes still pass. A longer reply is
        // dropped whole, not cut.
        if (reply.size() + read > CHttpPoster::MAX_REPLY)
        {
            LogWriteLine("http post: reply too large");
            return "";
        }
        reply.append(buffer, read);
    }
    return JoinLines(reply);
}
}  // namespace

CHttpPoster::CHttpPoster() = default;
CHttpPoster::~CHttpPoster() = default;

void CHttpPoster::SetBody(const std::string& body)
{
    m_body = body;
}

std::string CHttpPoster::Post(const char* url)
{
    // Exceptions, such as a failed string allocation, end here and become the same empty answer as
    // other failures.
    try
    {
        return PostOrThrow(url, m_body);
    }
    catch (...)
    {
        LogWriteLine("http post: failed");
        return "";
    }
}
