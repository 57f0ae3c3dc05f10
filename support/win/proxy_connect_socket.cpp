/*
 * Turns the event-driven proxy connect of CProxySocket into one blocking call. ConnectBlocking
 * starts the connect and then pumps the thread's messages until a callback records an outcome
 * through Finish, or until the deadline passes. The callbacks and the loop share m_outcome, and
 * m_connected only wakes the wait.
 */
#include "support/win/proxy_connect_socket.h"

#include "support/log.h"

CProxyConnectSocket::CProxyConnectSocket()
    : m_connected(CreateEventA(nullptr, FALSE, FALSE, nullptr))
{
}

CProxyConnectSocket::~CProxyConnectSocket()
{
    if (m_connected)
        CloseHandle(m_connected);
}

void CProxyConnectSocket::Finish(Outcome outcome)
{
    // The first outcome stands: a later callback cannot turn a failure into a success or the
    // reverse.
    if (m_outcome != Outcome::WAITING)
        return;
    m_outcome = outcome;
    SetEvent(m_connected);
}

void CProxyConnectSocket::OnConnect(int errorCode)
{
    m_up = errorCode == 0;
    // Read before the base call, which can fail the exchange and so end it; afterwards a proxy
    // connect would look like a direct one. Proxy failures arrive through OnProxyFailed.
    const bool direct = !InExchange();
    CProxySocket::OnConnect(errorCode);
    if (direct && errorCode != 0)
        Finish(Outcome::FAILED);
}

// The platform's writability notice comes once the connection is up; the
// proxy exchange ends with OnSend(0). Either way the socket is ready when no
// exchange is running any more.
void CProxyConnectSocket::OnSend(int errorCode)
{
    CProxySocket::OnSend(errorCode);
    if (m_up && !InExchange() && errorCode == 0)
        Finish(Outcome::CONNECTED);
}

void CProxyConnectSocket::OnProxyFailed(int)
{
    Finish(Outcome::FAILED);
}

void CProxyConnectSocket::OnProxyListening(ULONG, USHORT)
{
}

BOOL CProxyConnectSocket::ConnectBlocking(const char* host, UINT port, int proxyType,
                                          const char* proxyHost, int proxyPort,
                                          const char* user, const char* password,
                                          int timeoutSeconds, int)
{
    switch (proxyType)
    {
    case PROXY_NONE:
        SetProxyType(PROXY_NONE);
        break;
    case PROXY_SOCKS4:
    case PROXY_SOCKS4A:
        SetProxy(proxyType, proxyHost, proxyPort);
        break;
    case PROXY_SOCKS5:
    case PROXY_HTTP:
        if (user)
            SetProxyAuth(proxyType, proxyHost, proxyPort, user, password);
        else
            SetProxy(proxyType, proxyHost, proxyPort);
        break;
    default:
        return FALSE;
    }
    if (!m_connected || !Create())
        return FALSE;
    // The loop can leave on m_outcome without having waited on the event, so a signal from an
    // earlier attempt may still be set.
    ResetEvent(m_connected);
    m_outcome = Outcome::WAITING;
    m_up = false;
    // WSAEWOULDBLOCK only means that the connect is under way; its result comes through the
    // callbacks.
    if (!ConnectToHost(host, port) && WSAGetLastError() != WSAEWOULDBLOCK)
    {
        // Saved first, since logging and closing may overwrite the thread's last error before the
        // caller reads it.
        const int error = WSAGetLastError();
        LogWrite("connect to %s:%u failed at once, error %d", host ? host : "", port, error);
        Close();
        WSASetLastError(error);
        return FALSE;
    }

    // One deadline for the whole connect, however many messages come.
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutSeconds) * 1000;
    for (;;)
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            if (msg.message == WM_QUIT)
            {
                Close();
                PostQuitMessage(static_cast<int>(msg.wParam));
                return FALSE;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // Tested before the deadline, so a connect completed by the messages just dispatched
        // counts even when time has run out.
        if (m_outcome != Outcome::WAITING)
            break;
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline)
            break;
        // The deadline check above keeps this difference above zero. MWMO_INPUTAVAILABLE also
        // wakes for input already in the queue, which could otherwise sit there until the timeout.
        const DWORD wait = MsgWaitForMultipleObjectsEx(1, &m_connected, static_cast<DWORD>(deadline - now),
                                                       QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (wait == WAIT_FAILED)
            break;
    }
    if (m_outcome == Outcome::CONNECTED)
        return TRUE;
    if (m_outcome == Outcome::WAITING)
        LogWrite("connect to %s:%u timed out", host ? host : "", port);
    Close();
    return FALSE;
}
