/*
 * Reads the server's port and packet key from INI text. ReadDeploySettings loads the file whole
 * and hands it to ParseDeploySettings, which goes through it line by line, remembers whether it is
 * inside the wanted section and collects the values in a local DeploySettings. The caller's struct
 * is written only once the whole text has passed, so a failure leaves it as it was.
 */
#include "tools/server/deploy_settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string Trim(const std::string& s)
{
    const size_t b = s.find_first_not_of(" \t\r");
    // A blank string must stop here: substr throws when its start lies past the end.
    if (b == std::string::npos)
        return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Both cases count: 'b' and 'B' give 11. -1 marks a character that is no hex digit.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

bool SameText(const std::string& a, const char* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
    {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    // Both texts must end together, or "Port" would match "PortName".
    return i == a.size() && !b[i];
}

} // namespace

bool ParseDeploySettings(const std::string& text, DeploySettings* out, std::string* error)
{
    std::istringstream lines(text);
    std::string line;
    bool inSection = false;
    bool haveKey = false;
    DeploySettings settings;
    while (std::getline(lines, line))
    {
        line = Trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        // Two different end characters mean at least two characters, so size() - 2 cannot wrap.
        if (line.front() == '[' && line.back() == ']')
        {
            inSection = SameText(Trim(line.substr(1, line.size() - 2)), "GameServer");
            continue;
        }
        const size_t eq = line.find('=');
        if (!inSection || eq == std::string::npos)
            continue;
        const std::string name = Trim(line.substr(0, eq));
        const std::string value = Trim(line.substr(eq + 1));
        if (SameText(name, "Port"))
        {
            char* end = nullptr;
            const long port = std::strtol(value.c_str(), &end, 10);
            // strtol accepts an empty value without complaint, hence the separate test; *end
            // catches trailing text as in "80x".
            if (value.empty() || *end || port < 0 || port > 65535)
            {
                *error = "Port is not a port number";
                return false;
            }
            settings.port = int(port);
        }
        else if (SameText(name, "PacketKey"))
        {
            if (value.size() != 2 * PACKET_KEY_SIZE)
            {
                *error = "PacketKey must be 32 hex digits";
                return false;
            }
            for (int i = 0; i < PACKET_KEY_SIZE; ++i)
            {
                const int hi = HexDigit(value[size_t(2 * i)]);
                const int lo = HexDigit(value[size_t(2 * i + 1)]);
                if (hi < 0 || lo < 0)
                {
                    *error = "PacketKey must be 32 hex digits";
                    return false;
                }
                // The high digit comes first: "3f" gives 3 * 16 + 15 = 63.
                settings.packetKey[i] = static_cast<unsigned char>(hi * 16 + lo);
            }
            haveKey = true;
        }
    }
    // A missing Port keeps its default, but there is no default for the key.
    if (!haveKey)
    {
        *error = "no PacketKey in section [GameServer]";
        return false;
    }
    *out = settings;
    return true;
}

bool ReadDeploySettings(const std::string& path, DeploySettings* out, std::string* error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!ParseDeploySettings(text.str(), out, error))
    {
        *error = path + ": " + *error;
        return false;
    }
    return true;
}
