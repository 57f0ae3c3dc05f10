#pragma once

#include <string>

#include "tools/server/server_script.h"

struct ServerConfig
{
    unsigned char packetKey[16] = {};
    CServerScript script;
    int greetWaitMs = 300;   // a client silent this long waits to be greeted
};

// Serves one accepted connection until it ends; closes the socket.
void ServeConnection(int fd, const ServerConfig& config);

// One line on the server's log (standard output), flushed.
void ServerLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
