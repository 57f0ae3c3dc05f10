// For readers that take a path: the fuzzer's bytes as a file of this
// process's own, rewritten for every input.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "fuzz/targets/fuzz_bytes.h"

inline std::string FuzzFile(const std::string& bytes)
{
    static const std::string path = [] {
        // Memory-backed where there is such a folder: a file is written per input.
        const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/vorn-fuzz-" + std::to_string(getpid()) + ".ini";
    }();
    static const bool removedAtExit = std::atexit([] { std::remove(path.c_str()); }) == 0;
    (void)removedAtExit;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}
