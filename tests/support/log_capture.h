/*
 * Gives a test a log file under a random prefix and a clock that stands still, so that Path can
 * work out the file's name again at any time. The clock is set before LogInit.
 */
#pragma once

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "support/log.h"
#include "support/log_backend.h"
#include "support/log_clock.h"

// Opens the process log on a file of its own for one test and reads back
// what was written.
class CLogCapture
{
public:
    CLogCapture()
    {
        std::random_device random;
        m_prefix = "VornWireTest" + std::to_string(random() % 1000000) + "_";
        LogSetClock(&CLogCapture::Clock);
        LogInit(m_prefix.c_str(), LOG_TO_FILE | LOG_NEWLINE);
    }

    ~CLogCapture()
    {
        // The log is shut down first, as Windows does not normally delete a file that is still
        // open.
        LogShutdown();
        LogSetClock(nullptr);
        std::remove(Path().c_str());
    }

    std::string Text() const
    {
        std::ifstream file(Path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    static LogTime Clock()
    {
        return LogTime{2015, 3, 4, 5, 6, 7};
    }

    std::string Path() const
    {
        return LogProgramFolder() + FormatLogFileName(m_prefix, Clock());
    }

    std::string m_prefix;
};
