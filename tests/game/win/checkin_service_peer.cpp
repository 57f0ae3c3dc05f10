#include "checkin_service_peer.h"

#include <winsock2.h>
#include <windows.h>

#include <cstdlib>

CCheckInServicePeer& CCheckInServicePeer::Get()
{
    static CCheckInServicePeer peer;
    return peer;
}

CCheckInServicePeer::CCheckInServicePeer()
{
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    const SOCKET server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof address;
    if (bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(server, 1) != 0 ||
        getsockname(server, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        m_error = "no control port";
        closesocket(server);
        return;
    }
    // The settings live beside the test program, made with their defaults;
    // Wine's drive Z: is the Unix root.
    char program[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string folder = program;
    folder = folder.substr(0, folder.find_last_of('\\') + 1);
    if (folder.size() >= 2 && (folder[0] == 'Z' || folder[0] == 'z') && folder[1] == ':')
        folder = folder.substr(2);
    for (char& c : folder)
        if (c == '\\')
            c = '/';
    std::string command = "/usr/bin/python3 " VORN_SOURCE_DIR "/tools/web/checkin_service.py"
                          " --settings " + folder + "checkin_service.ini --control " +
                          std::to_string(ntohs(address.sin_port));
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
    {
        m_error = "cannot start checkin_service.py";
        closesocket(server);
        return;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    fd_set ready;
    FD_ZERO(&ready);
    FD_SET(server, &ready);
    timeval wait = {30, 0};
    if (select(0, &ready, nullptr, nullptr, &wait) != 1)
    {
        m_error = "checkin_service.py did not call back";
        closesocket(server);
        return;
    }
    const SOCKET control = accept(server, nullptr, nullptr);
    closesocket(server);
    m_control = control;
    const DWORD timeout = 30000;
    setsockopt(control, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout),
               sizeof timeout);
    const std::string line = ReadLine();
    if (line.compare(0, 5, "port=") == 0)
        m_port = std::atoi(line.c_str() + 5);
    if (m_port <= 0)
        m_error = "checkin_service.py sent no port: " + line;
}

CCheckInServicePeer::~CCheckInServicePeer()
{
    if (m_control != ~0ull)
        closesocket(static_cast<SOCKET>(m_control));
}

std::string CCheckInServicePeer::ReadLine()
{
    std::string line;
    char c;
    while (recv(static_cast<SOCKET>(m_control), &c, 1, 0) == 1 && c != '\n')
        line += c;
    return line;
}

std::string CCheckInServicePeer::Command(const std::string& line)
{
    const std::string sent = line + "\n";
    send(static_cast<SOCKET>(m_control), sent.data(), static_cast<int>(sent.size()), 0);
    return ReadLine();
}
