/*
 * Starts the Python peer script and keeps a line-based control connection to it. The constructor
 * listens on a loopback port, hands that port to the script, waits for it to connect back and
 * reads one line of name=value pairs into m_values, where ports and logins are looked up later.
 * Command then sends one line and reads one line over the same connection. A failed step leaves
 * its reason in m_error, so callers check Error() before they use anything else.
 */
#include "test_peers.h"

#include <winsock2.h>
#include <windows.h>

#include <sstream>

// Constructed on the first call and kept until the program exits, so the tests of a process share
// one set of peers.
CTestPeers& CTestPeers::Get()
{
    static CTestPeers peers;
    return peers;
}

CTestPeers::CTestPeers()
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
    // Wine starts the Unix program directly; the control connection is its lease.
    std::string command = "/usr/bin/python3 " VORN_SOURCE_DIR "/tools/proxy/peers.py --control " +
                          std::to_string(ntohs(address.sin_port));
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
    {
        m_error = "cannot start peers.py";
        closesocket(server);
        return;
    }
    // Closing these handles does not end the script.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    fd_set ready;
    FD_ZERO(&ready);
    FD_SET(server, &ready);
    timeval wait = {30, 0};
    // Without this wait, accept would block for good if the script never connects. Both a time-out
    // (0) and an error (-1) differ from 1.
    if (select(0, &ready, nullptr, nullptr, &wait) != 1)
    {
        m_error = "peers.py did not call back";
        closesocket(server);
        return;
    }
    const SOCKET control = accept(server, nullptr, nullptr);
    closesocket(server);
    m_control = control;
    // In milliseconds and for each recv: a silent script makes ReadLine return after 30 seconds
    // with what it has.
    const DWORD timeout = 30000;
    setsockopt(control, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
    std::istringstream pairs(ReadLine());
    std::string pair;
    while (pairs >> pair)
    {
        // Split at the first '=', so "a=b=c" gives "a" the value "b=c". Values cannot hold blanks,
        // since >> ends a pair there.
        const size_t equals = pair.find('=');
        if (equals != std::string::npos)
            m_values[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    if (Has("error"))
        m_error = Text("error");
    else if (m_values.empty())
        m_error = "peers.py sent nothing";
}

CTestPeers::~CTestPeers()
{
    if (m_control != ~0ull)
        closesocket(static_cast<SOCKET>(m_control));
}

// Reads byte by byte so that nothing behind the newline is taken. A closed connection, an error or
// a time-out ends the line too, so the result may be partial or empty.
std::string CTestPeers::ReadLine()
{
    std::string line;
    char c;
    while (recv(static_cast<SOCKET>(m_control), &c, 1, 0) == 1 && c != '\n')
        line += c;
    return line;
}

// An unknown name gives 0, which callers cannot use as a port; a value that does not start as a
// number makes stoi throw.
int CTestPeers::Port(const std::string& name) const
{
    return Has(name) ? std::stoi(m_values.at(name)) : 0;
}

std::string CTestPeers::Text(const std::string& name) const
{
    return Has(name) ? m_values.at(name) : "";
}

std::string CTestPeers::Command(const std::string& line)
{
    const std::string sent = line + "\n";
    send(static_cast<SOCKET>(m_control), sent.data(), static_cast<int>(sent.size()), 0);
    return ReadLine();
}
