/*
 * Runs a proxy handshake on an asynchronous socket before handing the connection to its user.
 * StartExchange creates the handshake object and connects to the proxy, OnConnect sends the first
 * request, and OnReceive feeds the answers to the handshake, whose events OnEvent handles. While
 * the exchange runs, the public Send and Receive answer WSAEWOULDBLOCK. It ends either in Fail,
 * which closes the socket and calls OnProxyFailed, or in OnSend(0) or OnAccept(0).
 */
#include "support/win/proxy_socket.h"

#include <ws2tcpip.h>

#include "support/log.h"

CProxySocket::~CProxySocket()
{
    ResetExchange();
}

void CProxySocket::SetProxyType(int type)
{
    m_proxyType = type;
}

void CProxySocket::SetProxy(int type, const char* host, int port)
{
    m_proxyType = type;
    m_proxyHost = host ? host : "";
    m_proxyPort = port;
    // Drops an earlier login so that it is not sent to the newly set proxy.
    m_user.clear();
    m_password.clear();
    m_hasCredentials = false;
}

void CProxySocket::SetProxyAuth(int type, const char* host, int port, const char* user,
                                const char* password)
{
    // Must come first, because SetProxy clears the login fields filled in below.
    SetProxy(type, host, port);
    m_user = user ? user : "";
    m_password = password ? password : "";
    m_hasCredentials = true;
}

BOOL CProxySocket::ConnectToHost(const char* host, UINT port)
{
    if (m_proxyType == PROXY_NONE)
        return Connect(host, port);
    if (!host)
    {
        WSASetLastError(WSAEINVAL);
        return FALSE;
    }
    // Resolved here when possible; otherwise the proxy resolves the name.
    ULONG address = inet_addr(host);
    if (address == INADDR_NONE)
    {
        addrinfo hints = {};
        // The target address is a 32-bit IPv4 value, so IPv6 results would be of no use here.
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        // Zero stands for "unresolved" from here on; the host name still goes along to the
        // handshake.
        address = 0;
        if (getaddrinfo(host, nullptr, &hints, &found) == 0 && found)
        {
            address = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
            freeaddrinfo(found);
        }
    }
    // Plain SOCKS4 requests carry only an IPv4 address, so an unresolved name ends here, while the
    // other proxy types go on with the name.
    if (address == 0 && m_proxyType == PROXY_SOCKS4)
    {
        m_lastError = PROXYERR_UNRESOLVED;
        WSASetLastError(WSAEINVAL);
        return FALSE;
    }
    return StartExchange(PROXY_MODE_CONNECT, address, host, port);
}

BOOL CProxySocket::ConnectToAddress(const SOCKADDR* address, int length)
{
    if (m_proxyType == PROXY_NONE)
        return Connect(address, length);
    if (!address || length < static_cast<int>(sizeof(sockaddr_in)) || address->sa_family != AF_INET)
    {
        WSASetLastError(WSAEINVAL);
        return FALSE;
    }
    const sockaddr_in* in = reinterpret_cast<const sockaddr_in*>(address);
    // The port is turned to host order because StartExchange expects it so and converts it back
    // itself for m_targetPort.
    return StartExchange(PROXY_MODE_CONNECT, in->sin_addr.s_addr, "", ntohs(in->sin_port));
}

BOOL CProxySocket::BindViaProxy(ULONG peerAddress)
{
    return StartExchange(PROXY_MODE_BIND, peerAddress, "", 0);
}

BOOL CProxySocket::StartExchange(int mode, ULONG address, const std::string& host, UINT port)
{
    ResetExchange();
    m_lastError = 0;
    ProxyTarget target;
    target.address = address;
    target.host = host;
    target.port = static_cast<uint16_t>(port);
    ProxyLogin login;
    login.set = m_hasCredentials;
    login.user = m_user;
    login.password = m_password;
    // Built before connecting, so a combination the handshake factory rejects fails without any
    // network traffic.
    m_handshake = MakeProxyHandshake(m_proxyType, mode, target, login);
    if (!m_handshake)
    {
        m_lastError = PROXYERR_FAILED;
        WSASetLastError(WSAEINVAL);
        return FALSE;
    }
    m_targetHost = host;
    m_targetAddress = address;
    m_targetPort = htons(static_cast<u_short>(port));
    m_mode = mode;
    // A pending connect counts as started, and OnConnect carries on from there. On any other error
    // the exchange is dropped, so Send and Receive are no longer held back by it.
    if (!Connect(m_proxyHost.c_str(), static_cast<UINT>(m_proxyPort)) &&
        WSAGetLastError() != WSAEWOULDBLOCK)
    {
        const int error = WSAGetLastError();
        LogWrite("proxy %s:%d unreachable, error %d", m_proxyHost.c_str(), m_proxyPort, error);
        ResetExchange();
        m_lastError = PROXYERR_UNREACHABLE;
        WSASetLastError(error);
        return FALSE;
    }
    return TRUE;
}

void CProxySocket::ResetExchange()
{
    m_handshake.reset();
    m_mode = PROXY_MODE_NONE;
}

void CProxySocket::Close()
{
    ResetExchange();
    CAsyncSocket::Close();
}

int CProxySocket::Receive(void* buffer, int size, int flags)
{
    // Reading now would take handshake bytes away from OnReceive; the caller is told to wait as on
    // any non-blocking socket.
    if (InExchange())
    {
        WSASetLastError(WSAEWOULDBLOCK);
        return SOCKET_ERROR;
    }
    return CAsyncSocket::Receive(buffer, size, flags);
}

int CProxySocket::Send(const void* buffer, int size, int flags)
{
    // Data sent now would land in the middle of the handshake.
    if (InExchange())
    {
        WSASetLastError(WSAEWOULDBLOCK);
        return SOCKET_ERROR;
    }
    return CAsyncSocket::Send(buffer, size, flags);
}

BOOL CProxySocket::Listen()
{
    return CAsyncSocket::Listen(5);
}

BOOL CProxySocket::AcceptConnection(CAsyncSocket& socket)
{
    if (m_proxyType == PROXY_NONE)
        return Accept(socket);
    // Behind a proxy the peer's traffic arrives on the very connection that asked for the bind, so
    // this socket's handle moves to the given one instead of a new one being accepted.
    return socket.Attach(Detach());
}

void CProxySocket::Fail(int error)
{
    // Kept because Close resets m_mode. The callback comes last, so its handler finds the socket
    // closed and the error recorded.
    const int mode = m_mode;
    // Only the proxy's address and the reason: never the login.
    LogWrite("proxy %s:%d exchange failed, error %d", m_proxyHost.c_str(), m_proxyPort, error);
    Close();
    m_lastError = error;
    OnProxyFailed(mode);
}

bool CProxySocket::SendWhole(const std::string& bytes)
{
    // Calls the base class directly, since this class's own Send refuses during an exchange. A
    // partial send counts as failure; the rest is not retried.
    return CAsyncSocket::Send(bytes.data(), static_cast<int>(bytes.size())) ==
           static_cast<int>(bytes.size());
}

void CProxySocket::OnConnect(int errorCode)
{
    CAsyncSocket::OnConnect(errorCode);
    // Only a handshake still at step 0 has its first request to send.
    if (!InExchange() || m_handshake->Step() != 0)
        return;
    if (errorCode != 0)
    {
        Fail(PROXYERR_UNREACHABLE);
        return;
    }
    std::string request;
    const ProxyEvent start = m_handshake->Start(request);
    if (start.kind == ProxyEvent::FAILED)
        Fail(start.error);
    else if (!SendWhole(request))
        Fail(PROXYERR_FAILED);
}

void CProxySocket::OnReceive(int errorCode)
{
    CAsyncSocket::OnReceive(errorCode);
    if (!InExchange())
        return;
    // Data before the first request was sent is a failure, as is a receive error. The error code
    // is worked out before Fail runs, which destroys the handshake.
    if (m_handshake->Step() == 0 || errorCode != 0)
    {
        Fail(m_handshake->Step() == 0 ? PROXYERR_FAILED : m_handshake->ErrorOnClose());
        return;
    }
    unsigned char buffer[512];
    // InExchange is tested again on each round because OnEvent or Fail may have released
    // m_handshake.
    while (InExchange() && m_handshake->Wanted() > 0)
    {
        // Asking for no more than the handshake wants leaves any following application data in the
        // socket. If 10 bytes are wanted, 10 are requested; 700 are cut to 512 and the loop
        // fetches the rest.
        const size_t wanted = m_handshake->Wanted() < sizeof buffer ? m_handshake->Wanted() : sizeof buffer;
        const int n = CAsyncSocket::Receive(buffer, static_cast<int>(wanted));
        // Nothing more has arrived yet; the handshake object stays in place and the next receive
        // notice continues with it.
        if (n == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK)
            return;
        if (n <= 0)
        {
            // A receive error, or the proxy closed the connection.
            Fail(m_handshake->ErrorOnClose());
            return;
        }
        std::string reply;
        const ProxyEvent event = m_handshake->Feed(buffer, static_cast<size_t>(n), reply);
        // The answer goes out before the event is handled, since OnEvent may end the exchange.
        if (!reply.empty() && !SendWhole(reply))
        {
            Fail(PROXYERR_FAILED);
            return;
        }
        OnEvent(event);
    }
}

void CProxySocket::OnEvent(const ProxyEvent& event)
{
    switch (event.kind)
    {
    case ProxyEvent::MORE:
        return;
    case ProxyEvent::FAILED:
        Fail(event.error);
        return;
    case ProxyEvent::LISTENING:
    {
        ULONG address = event.address;
        // A zero address in a SOCKS bind reply means the proxy's own host, so the address of the
        // connected peer is used. The exchange stays open for the reply that announces the
        // incoming connection.
        if (address == 0)
        {
            sockaddr_in peer = {};
            int length = sizeof peer;
            if (!GetPeerName(reinterpret_cast<SOCKADDR*>(&peer), &length))
            {
                Fail(PROXYERR_FAILED);
                return;
            }
            address = peer.sin_addr.s_addr;
        }
        OnProxyListening(address, event.port);
        return;
    }
    case ProxyEvent::READY:
    {
        // The mode is saved and the exchange ended before the callback, so that the handler can
        // already use Send and Receive. A bind ends in OnAccept, a connect in OnSend.
        const int mode = m_mode;
        ResetExchange();
        if (mode == PROXY_MODE_BIND)
            OnAccept(0);
        else
            OnSend(0);
        return;
    }
    }
}

void CProxySocket::OnClose(int errorCode)
{
    // The proxy hung up before the exchange ended.
    if (InExchange())
    {
        // Reported through OnProxyFailed alone; the base OnClose is skipped.
        Fail(m_handshake->ErrorOnClose());
        return;
    }
    CAsyncSocket::OnClose(errorCode);
}
