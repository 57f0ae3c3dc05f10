#pragma once
// CProxyConnectSocket: a blocking connect through CProxySocket that keeps
// the calling thread's windows alive while it waits.
#include "support/win/proxy_socket.h"

class CProxyConnectSocket : public CProxySocket
{
public:
    CProxyConnectSocket();
    ~CProxyConnectSocket() override;

    // Connects to host:port through the proxy (PROXY_NONE: directly),
    // dispatching the thread's messages, for at most timeoutSeconds in all.
    // A user given (even empty) sends a login for SOCKS5 and HTTP. Answers 1
    // with the socket connected; 0 after a failure, the deadline or WM_QUIT
    // (which is posted again for the thread's own loop).
    virtual BOOL ConnectBlocking(const char* host, UINT port, int proxyType,
                                 const char* proxyHost, int proxyPort, const char* user,
                                 const char* password, int timeoutSeconds, int unused = 0);

protected:
    void OnSend(int errorCode) override;
    void OnConnect(int errorCode) override;
    void OnProxyFailed(int mode) override;
    void OnProxyListening(ULONG address, USHORT port) override;

private:
    enum class Outcome
    {
        WAITING,
        CONNECTED,
        FAILED,
    };
    void Finish(Outcome outcome);

    HANDLE m_connected;  // auto-reset; set when the outcome is known
    Outcome m_outcome = Outcome::WAITING;
    bool m_up = false;   // the connection to the proxy or target is up
};
