/*
 * Delivers Winsock events to socket objects as virtual calls. Attach enters the handle in the
 * calling thread's SocketWindow and asks WSAAsyncSelect to post events there; the window procedure
 * looks the handle up and Dispatch picks the notification. The thread must therefore pump
 * messages, or no notification arrives. Since the window and its map belong to one thread, a
 * socket has to be attached, detached and closed on the same thread.
 */
#include "platform/mfc/async_socket.h"

#include <ws2tcpip.h>

#include <cstring>
#include <map>

namespace
{
constexpr UINT WM_SOCKET_EVENT = WM_USER + 1;
const char kWindowClass[] = "VornAsyncSocketWindow";
}  // namespace

// One hidden window per thread routes that thread's socket events.
struct SocketWindow
{
    HWND hwnd = nullptr;
    // The pointers are not owned. Attach adds an entry and Detach removes it; no lock is needed
    // because each thread has its own map.
    std::map<SOCKET, CAsyncSocket*> sockets;

    ~SocketWindow()
    {
        // DestroyWindow works only on the thread that created the window, which is where this
        // thread-local object is destroyed.
        if (hwnd)
            DestroyWindow(hwnd);
    }

    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    static SocketWindow& ForThread();
};

namespace
{
thread_local SocketWindow t_window;
}

SocketWindow& SocketWindow::ForThread()
{
    // The window is made on first use. If that fails, hwnd stays null, Attach refuses the socket
    // and the next call tries again.
    if (!t_window.hwnd)
    {
        // The window class is registered once for the process and shared by the windows of all
        // threads.
        static const ATOM atom = [] {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = Proc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.lpszClassName = kWindowClass;
            return RegisterClassA(&wc);
        }();
        if (atom)
            t_window.hwnd = CreateWindowExA(0, kWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                            nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    return t_window;
}

LRESULT CALLBACK SocketWindow::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg != WM_SOCKET_EVENT)
        return DefWindowProcA(hwnd, msg, wp, lp);
    // Events of a socket closed or detached meanwhile find no object.
    const auto found = t_window.sockets.find(static_cast<SOCKET>(wp));
    // The iterator is not used after Dispatch, so a handler may close its own socket and thereby
    // erase this entry.
    if (found != t_window.sockets.end())
        found->second->Dispatch(WSAGETSELECTEVENT(lp), WSAGETSELECTERROR(lp));
    return 0;
}

BOOL AfxSocketInit()
{
    // The result is kept, so a failed start is not tried again.
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started ? TRUE : FALSE;
}

CAsyncSocket::~CAsyncSocket()
{
    // Close through this class only: a derived part is already gone.
    if (m_hSocket != INVALID_SOCKET)
        CAsyncSocket::Close();
}

BOOL CAsyncSocket::Create(UINT port, int type, long events, const char* address)
{
    if (m_hSocket != INVALID_SOCKET || !AfxSocketInit())
    {
        WSASetLastError(WSAEINVAL);
        return FALSE;
    }
    const SOCKET s = socket(AF_INET, type, 0);
    if (s == INVALID_SOCKET)
        return FALSE;
    sockaddr_in local = {};
    local.sin_family = AF_INET;
    local.sin_port = htons(static_cast<u_short>(port));
    local.sin_addr.s_addr = address ? inet_addr(address) : htonl(INADDR_ANY);
    if (bind(s, reinterpret_cast<sockaddr*>(&local), sizeof local) == SOCKET_ERROR ||
        !Attach(s, events))
    {
        // Saved first, since closesocket can replace the error the caller is to read. The handle
        // is reset because Attach may have stored it before failing.
        const int error = WSAGetLastError();
        m_hSocket = INVALID_SOCKET;
        closesocket(s);
        WSASetLastError(error);
        return FALSE;
    }
    return TRUE;
}

BOOL CAsyncSocket::Attach(SOCKET socket, long events)
{
    SocketWindow& window = SocketWindow::ForThread();
    if (socket == INVALID_SOCKET || !window.hwnd)
    {
        WSASetLastError(WSAEINVAL);
        return FALSE;
    }
    // AsyncSelect works on m_hSocket, so the handle must be stored before that call.
    m_hSocket = socket;
    window.sockets[socket] = this;
    if (!AsyncSelect(events))
    {
        window.sockets.erase(socket);
        return FALSE;
    }
    return TRUE;
}

SOCKET CAsyncSocket::Detach()
{
    const SOCKET s = m_hSocket;
    if (s != INVALID_SOCKET)
    {
        // Stops further events; those already queued are dropped once the map entry is gone. The
        // socket stays non-blocking for whoever takes it over.
        WSAAsyncSelect(s, t_window.hwnd, 0, 0);
        t_window.sockets.erase(s);
    }
    m_hSocket = INVALID_SOCKET;
    return s;
}

BOOL CAsyncSocket::AsyncSelect(long events)
{
    // Also switches the socket to non-blocking mode. A later call replaces the earlier event mask
    // rather than adding to it.
    return WSAAsyncSelect(m_hSocket, SocketWindow::ForThread().hwnd, WM_SOCKET_EVENT, events) == 0;
}

BOOL CAsyncSocket::Connect(const char* host, UINT port)
{
    if (!host)
    {
        WSASetLastError(WSAEINVAL);
        return FALSE;
    }
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(port));
    address.sin_addr.s_addr = inet_addr(host);
    // Text that is no dotted address is looked up as a name. getaddrinfo returns only when the
    // lookup is over, so the thread waits here; only the connect itself runs in the background.
    if (address.sin_addr.s_addr == INADDR_NONE)
    {
        addrinfo hints = {};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (getaddrinfo(host, nullptr, &hints, &found) != 0 || !found)
        {
            WSASetLastError(WSAEINVAL);
            return FALSE;
        }
        // The first IPv4 result is taken, copied out before the list is freed.
        address.sin_addr = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
        freeaddrinfo(found);
    }
    return Connect(reinterpret_cast<const SOCKADDR*>(&address), sizeof address);
}

BOOL CAsyncSocket::Connect(const SOCKADDR* address, int length)
{
    return connect(m_hSocket, address, length) != SOCKET_ERROR;
}

BOOL CAsyncSocket::Listen(int backlog)
{
    return listen(m_hSocket, backlog) != SOCKET_ERROR;
}

BOOL CAsyncSocket::Accept(CAsyncSocket& connected, SOCKADDR* address, int* length)
{
    const SOCKET s = accept(m_hSocket, address, length);
    if (s == INVALID_SOCKET)
        return FALSE;
    // Redirects the new socket's events from the listener to connected, on the accepting thread.
    // connected should hold no socket yet, as Attach overwrites its handle.
    if (!connected.Attach(s))
    {
        closesocket(s);
        return FALSE;
    }
    return TRUE;
}

void CAsyncSocket::Close()
{
    if (m_hSocket == INVALID_SOCKET)
        return;
    // Detaching comes first: Windows may reuse the handle value after closesocket, and a stale
    // entry would then route a new socket's events here.
    const SOCKET s = Detach();
    closesocket(s);
}

int CAsyncSocket::Receive(void* buffer, int size, int flags)
{
    return recv(m_hSocket, static_cast<char*>(buffer), size, flags);
}

int CAsyncSocket::Send(const void* buffer, int size, int flags)
{
    // May accept fewer bytes than asked; the return value tells how many, or SOCKET_ERROR, with
    // WSAEWOULDBLOCK when the caller should wait for OnSend.
    return send(m_hSocket, static_cast<const char*>(buffer), size, flags);
}

BOOL CAsyncSocket::GetPeerName(SOCKADDR* address, int* length)
{
    return getpeername(m_hSocket, address, length) != SOCKET_ERROR;
}

void CAsyncSocket::Dispatch(int event, int errorCode)
{
    switch (event)
    {
    case FD_READ: OnReceive(errorCode); break;
    case FD_WRITE: OnSend(errorCode); break;
    case FD_OOB: OnOutOfBandData(errorCode); break;
    case FD_ACCEPT: OnAccept(errorCode); break;
    case FD_CONNECT: OnConnect(errorCode); break;
    case FD_CLOSE: OnClose(errorCode); break;
    default: break;
    }
}

void CAsyncSocket::OnReceive(int) {}
void CAsyncSocket::OnSend(int) {}
void CAsyncSocket::OnOutOfBandData(int) {}
void CAsyncSocket::OnAccept(int) {}
void CAsyncSocket::OnConnect(int) {}
void CAsyncSocket::OnClose(int) {}
