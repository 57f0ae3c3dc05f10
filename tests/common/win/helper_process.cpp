/*
 * Starts a helper program and talks to it in text lines over a loopback connection that the helper
 * opens. Start listens first, passes its port on the command line and accepts the call back;
 * Command and ReadLine then use the accepted socket, so they need a successful Start.
 */
#include "tests/common/win/helper_process.h"

#include <winsock2.h>
#include <windows.h>

bool CHelperProcess::Start(const std::string& command, std::string* error)
{
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    const SOCKET server = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one and getsockname tells which; tests running
    // side by side do not collide.
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof address;
    if (bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(server, 1) != 0 ||
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        *error = "no control port";
        closesocket(server);
        return false;
    }
    // Wine starts the Unix program directly.
    std::string line = command + " --control " + std::to_string(ntohs(address.sin_port));
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
    {
        *error = "cannot start: " + command;
        closesocket(server);
        return false;
    }
    // Closing these handles does not end the process, which is held by the control connection
    // instead.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    fd_set ready;
    FD_ZERO(&ready);
    FD_SET(server, &ready);
    timeval wait = {30, 0};
    // accept has no time limit of its own, so this wait turns a helper that never calls into an
    // error instead of a hang.
    if (select(0, &ready, nullptr, nullptr, &wait) != 1)
    {
        *error = "no call back from: " + command;
        closesocket(server);
        return false;
    }
    const SOCKET control = accept(server, nullptr, nullptr);
    closesocket(server);
    m_control = control;
    const DWORD timeout = 30000;
    setsockopt(control, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout),
               sizeof timeout);
    return true;
}

CHelperProcess::~CHelperProcess()
{
    if (m_control != ~0ull)
        closesocket(static_cast<SOCKET>(m_control));
}

std::string CHelperProcess::ReadLine()
{
    std::string line;
    char c;
    // Reading single bytes leaves whatever follows the newline for the next call. A closed
    // connection, an error or 30 s without a byte also ends the line, so an empty result can mean
    // no answer.
    while (recv(static_cast<SOCKET>(m_control), &c, 1, 0) == 1 && c != '\n')
        line += c;
    return line;
}

std::string CHelperProcess::Command(const std::string& line)
{
    const std::string sent = line + "\n";
    send(static_cast<SOCKET>(m_control), sent.data(), static_cast<int>(sent.size()), 0);
    return ReadLine();
}
