#pragma once
// The local page service of tools/web, started once per test program on a
// free loopback port, serving the test pages beside this file; it stops when
// its control connection closes. Programs that include this define
// VORN_SOURCE_DIR and link vorn_test_helper.
#include <cstdlib>
#include <string>

#include "tests/common/win/helper_process.h"

class CPageServicePeer
{
public:
    static CPageServicePeer& Get()
    {
        static CPageServicePeer peer;
        return peer;
    }

    // Empty when the service runs, else why not.
    const std::string& Error() const { return m_error; }
    int Port() const { return m_port; }
    // "http://127.0.0.1:PORT" followed by path.
    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    // How many requests came so far.
    int Requests() { return std::atoi(m_process.Command("requests").c_str()); }
    std::string LastPath() { return m_process.Command("last"); }

private:
    CPageServicePeer()
    {
        const std::string command = "/usr/bin/python3 " VORN_SOURCE_DIR "/tools/web/page_service.py"
                                    " --root " VORN_SOURCE_DIR "/tests/platform/html/pages";
        if (!m_process.Start(command, &m_error))
            return;
        const std::string line = m_process.ReadLine();
        if (line.compare(0, 5, "port=") == 0)
            m_port = std::atoi(line.c_str() + 5);
        if (m_port <= 0)
            m_error = "page_service.py sent no port: " + line;
    }

    CHelperProcess m_process;
    int m_port = 0;
    std::string m_error;
};
