/*
 * Starts a helper script once per test program and keeps the name=value words of its first output
 * line, which the lookups answer from; later commands go to the same process.
 */
#include "test_peers.h"

#include <sstream>

CTestPeers& CTestPeers::Get()
{
    static CTestPeers peers;
    return peers;
}

CTestPeers::CTestPeers()
{
    if (!m_process.Start("/usr/bin/python3 " VORN_SOURCE_DIR "/tools/proxy/peers.py", &m_error))
        return;
    std::istringstream pairs(m_process.ReadLine());
    std::string pair;
    while (pairs >> pair)
    {
        const size_t equals = pair.find('=');
        // Split at the first '=', so a value may hold more of them; a word without one is skipped.
        if (equals != std::string::npos)
            m_values[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    if (Has("error"))
        m_error = Text("error");
    else if (m_values.empty())
        m_error = "peers.py sent nothing";
}

CTestPeers::~CTestPeers() = default;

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
    return m_process.Command(line);
}
