#pragma once
// The local check-in service of tools/web, started for the test program on a
// free loopback port; it stops when its control connection closes.
#include "tests/common/win/helper_process.h"

#include <string>

class CCheckInServicePeer
{
public:
    static CCheckInServicePeer& Get();

    // Empty when the service runs, else why not.
    const std::string& Error() const
    {
        return m_error;
    }
    int Port() const
    {
        return m_port;
    }
    // One control command ("garbage", "requests"): its answer.
    std::string Command(const std::string& line);

private:
    CCheckInServicePeer();
    ~CCheckInServicePeer();

    CHelperProcess m_process;
    int m_port = 0;
    std::string m_error;
};
