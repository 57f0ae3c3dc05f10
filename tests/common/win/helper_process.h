#pragma once
// A Unix helper program (a peer of the tests) started from a Windows test
// program under Wine. It calls back on a loopback control connection, which is
// also its lease: the helper stops when the connection closes.
#include <string>

class CHelperProcess
{
public:
    CHelperProcess() = default;
    ~CHelperProcess();
    CHelperProcess(const CHelperProcess&) = delete;
    CHelperProcess& operator=(const CHelperProcess&) = delete;

    // Runs "COMMAND --control PORT" and waits up to 30 s for the call back.
    // On failure answers false with the reason in error.
    bool Start(const std::string& command, std::string* error);
    std::string ReadLine();
    // One command on the control line: its answer.
    std::string Command(const std::string& line);

private:
    unsigned long long m_control = ~0ull;  // SOCKET
};
