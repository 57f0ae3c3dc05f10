/*
 * Runs the Python check-in service as a child process shared by the whole test program. The first
 * call of Get starts it and waits for its opening line, which must name the port; later commands
 * go over the same control connection. A failed start leaves a text in m_error.
 */
#include "checkin_service_peer.h"

#include <windows.h>

#include <cstdlib>

CCheckInServicePeer& CCheckInServicePeer::Get()
{
    static CCheckInServicePeer peer;
    return peer;
}

CCheckInServicePeer::CCheckInServicePeer()
{
    // The settings live beside the test program, made with their defaults;
    // Wine's drive Z: is the Unix root.
    char program[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string folder = program;
    // Keeps the trailing backslash. Without any backslash, npos + 1 wraps to 0 and the folder is
    // empty.
    folder = folder.substr(0, folder.find_last_of('\\') + 1);
    // Turns "Z:\home\t\" into "/home/t/", a path the Unix-side Python can open.
    if (folder.size() >= 2 && (folder[0] == 'Z' || folder[0] == 'z') && folder[1] == ':')
        folder = folder.substr(2);
    for (char& c : folder)
        if (c == '\\')
            c = '/';
    const std::string command = "/usr/bin/python3 " VORN_SOURCE_DIR "/tools/web/checkin_service.py"
                                " --settings " + folder + "checkin_service.ini";
    if (!m_process.Start(command, &m_error))
        return;
    const std::string line = m_process.ReadLine();
    // "port=40123" gives 40123; atoi yields 0 for text without a number, which ends in the error
    // below.
    if (line.compare(0, 5, "port=") == 0)
        m_port = std::atoi(line.c_str() + 5);
    if (m_port <= 0)
        m_error = "checkin_service.py sent no port: " + line;
}

CCheckInServicePeer::~CCheckInServicePeer() = default;

std::string CCheckInServicePeer::Command(const std::string& line)
{
    return m_process.Command(line);
}
