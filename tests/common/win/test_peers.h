#pragma once
// The peers of tools/proxy/peers.py, started once per test program.
#include "tests/common/win/helper_process.h"

#include <map>
#include <string>

class CTestPeers
{
public:
    // Starts the peers on first use; they end with the program.
    static CTestPeers& Get();

    // Empty when all peers run, else why not.
    const std::string& Error() const
    {
        return m_error;
    }
    bool Has(const std::string& name) const
    {
        return m_values.count(name) != 0;
    }
    int Port(const std::string& name) const;
    std::string Text(const std::string& name) const;
    // One command on the control line ("requests", "last"): its answer.
    std::string Command(const std::string& line);

private:
    CTestPeers();
    ~CTestPeers();

    CHelperProcess m_process;
    std::map<std::string, std::string> m_values;
    std::string m_error;
};
