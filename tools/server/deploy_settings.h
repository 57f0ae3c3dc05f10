#pragma once

#include <string>

// The deployment settings file that the client and this server share
// (tools/server/README.md): INI, section [GameServer], keys Port and
// PacketKey (32 hex digits, the 16-byte packet key).
const int PACKET_KEY_SIZE = 16;
const int DEFAULT_SERVER_PORT = 31377;

struct DeploySettings
{
    int port = DEFAULT_SERVER_PORT;
    unsigned char packetKey[PACKET_KEY_SIZE] = {};
};

// False with a reason (never the key) when the file cannot be read or its key
// is missing or malformed.
bool ReadDeploySettings(const std::string& path, DeploySettings* out, std::string* error);
bool ParseDeploySettings(const std::string& text, DeploySettings* out, std::string* error);
