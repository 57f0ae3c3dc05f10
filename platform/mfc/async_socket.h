#pragma once
// CAsyncSocket: a non-blocking socket whose events (connect, read, write,
// out-of-band, accept, close) arrive as overridable notifications on the
// thread that created it, through a hidden window fed by WSAAsyncSelect.
#include <winsock2.h>
#include <windows.h>

// Starts Winsock 2.2 once for the process; FALSE when it is not available.
BOOL AfxSocketInit();

class CAsyncSocket
{
public:
    static constexpr long ALL_EVENTS = FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE;

    CAsyncSocket() = default;
    virtual ~CAsyncSocket();
    CAsyncSocket(const CAsyncSocket&) = delete;
    CAsyncSocket& operator=(const CAsyncSocket&) = delete;

    // A stream socket bound to port (0: any) on address (null: any).
    BOOL Create(UINT port = 0, int type = SOCK_STREAM, long events = ALL_EVENTS,
                const char* address = nullptr);
    // Takes over a socket handle; its events come to this object.
    BOOL Attach(SOCKET socket, long events = ALL_EVENTS);
    // Gives the handle up: no more events, not closed.
    SOCKET Detach();
    BOOL AsyncSelect(long events = ALL_EVENTS);

    // Resolves host (dotted or by name) and starts the connect; as with
    // connect() on a non-blocking socket, FALSE with WSAEWOULDBLOCK means it
    // runs and OnConnect will tell.
    BOOL Connect(const char* host, UINT port);
    BOOL Connect(const SOCKADDR* address, int length);
    BOOL Listen(int backlog = 5);
    virtual BOOL Accept(CAsyncSocket& connected, SOCKADDR* address = nullptr, int* length = nullptr);
    virtual void Close();
    virtual int Receive(void* buffer, int size, int flags = 0);
    virtual int Send(const void* buffer, int size, int flags = 0);
    BOOL GetPeerName(SOCKADDR* address, int* length);

    static int GetLastError()
    {
        return WSAGetLastError();
    }

    operator SOCKET() const
    {
        return m_hSocket;
    }

    // Notifications; errorCode is the Winsock error of the event (0: none).
    virtual void OnReceive(int errorCode);
    virtual void OnSend(int errorCode);
    virtual void OnOutOfBandData(int errorCode);
    virtual void OnAccept(int errorCode);
    virtual void OnConnect(int errorCode);
    virtual void OnClose(int errorCode);

    SOCKET m_hSocket = INVALID_SOCKET;

private:
    friend struct SocketWindow;
    void Dispatch(int event, int errorCode);
};
