#pragma once
// CProxySocket: an asynchronous socket that reaches its target directly or
// through a SOCKS4, SOCKS4A, SOCKS5 or HTTP CONNECT proxy. While the proxy
// exchange runs, Send and Receive fail with WSAEWOULDBLOCK; its end shows as
// OnSend(0) (connect) or OnAccept(0) (bind), a failure as OnProxyFailed.
#include <memory>
#include <string>

#include "platform/mfc/async_socket.h"
#include "support/proxy_handshake.h"

class CProxySocket : public CAsyncSocket
{
public:
    CProxySocket() = default;
    ~CProxySocket() override;

    void SetProxyType(int type);
    void SetProxy(int type, const char* host, int port);
    void SetProxyAuth(int type, const char* host, int port, const char* user,
                      const char* password);

    virtual BOOL ConnectToHost(const char* host, UINT port);
    virtual BOOL ConnectToAddress(const SOCKADDR* address, int length);
    // Through the proxy's listening end (the SOCKS BIND command).
    virtual BOOL BindViaProxy(ULONG peerAddress);
    virtual BOOL Listen();
    // Through a proxy the own connection moves to socket; directly, accept.
    virtual BOOL AcceptConnection(CAsyncSocket& socket);

    void Close() override;
    int Receive(void* buffer, int size, int flags = 0) override;
    int Send(const void* buffer, int size, int flags = 0) override;

    int GetLastProxyError() const
    {
        return m_lastError;
    }
    int GetProxyType() const
    {
        return m_proxyType;
    }

protected:
    void OnReceive(int errorCode) override;
    void OnConnect(int errorCode) override;
    void OnClose(int errorCode) override;
    // Told after the socket was closed; mode is the exchange's.
    virtual void OnProxyFailed(int mode) = 0;
    // A bind's listening end (address and port in network order).
    virtual void OnProxyListening(ULONG address, USHORT port) = 0;

    bool InExchange() const
    {
        return m_mode != PROXY_MODE_NONE;
    }

private:
    BOOL StartExchange(int mode, ULONG address, const std::string& host, UINT port);
    void ResetExchange();
    void Fail(int error);
    bool SendWhole(const std::string& bytes);
    void OnEvent(const ProxyEvent& event);

    std::string m_targetHost;
    std::unique_ptr<CProxyHandshake> m_handshake;
    int m_mode = PROXY_MODE_NONE;
    USHORT m_targetPort = 0;  // network order
    ULONG m_targetAddress = 0;
    int m_lastError = 0;
    int m_proxyType = PROXY_NONE;
    std::string m_proxyHost;
    int m_proxyPort = 0;
    std::string m_user;
    std::string m_password;
    bool m_hasCredentials = false;
};
