/*
 * Fills a HallSettings from the Hall section of one ini file, looking up each key on its own. A
 * missing file or key is no error, because the default beside the key takes its place.
 */
#include "tools/hall/hall_settings.h"

#include <windows.h>

#include "records/bounded_text.h"

namespace
{
const char kSection[] = "Hall";

// Longer values are cut to what the buffer holds: 520 bytes with the closing zero.
std::string Text(const char* key, const char* fallback, const std::string& path)
{
    char text[MAX_PATH * 2] = {};
    ::GetPrivateProfileStringA(kSection, key, fallback, text, sizeof text, path.c_str());
    return text;
}

// The fallback serves a missing key only; a value that starts with letters reads as 0.
int Number(const char* key, int fallback, const std::string& path)
{
    return static_cast<int>(::GetPrivateProfileIntA(kSection, key, fallback, path.c_str()));
}
}

HallSettings ReadHallSettings(const std::string& path, const std::string& folder)
{
    HallSettings s;
    LaunchRecord& r = s.record;
    r.gameId = Number("Game", 12, path);
    // Host and title live in fixed-size fields of the record, so the copy is given the field's
    // size.
    CopyTextField(r.serverHost, sizeof r.serverHost, Text("Host", "127.0.0.1", path).c_str());
    r.serverPort = Number("Port", 31377, path);
    r.roomId = Number("Room", 1, path);
    r.passThrough = Number("PassThrough", 0, path);
    r.userId = Number("User", 501, path);
    r.tableNo = Number("Table", 0, path);
    r.chairNo = Number("Chair", 0, path);
    r.lookOn = Number("LookOn", 0, path);
    CopyTextField(r.title, sizeof r.title, Text("Title", "Vorn", path).c_str());
    r.roomOptions = Number("RoomOptions", 0, path);
    r.roomConfig = Number("RoomConfig", 0, path);
    r.roomValue = Number("RoomValue", 0, path);
    s.clientPath = Text("Client", "", path);
    // The folder is joined without a separator, so it has to end in one.
    s.logPath = Text("Log", (folder + "hall.log").c_str(), path);
    s.userName = Text("UserName", "player", path);
    s.pageBase = Text("PageBase", "", path);
    s.proxyNeed = Number("ProxyNeed", 0, path);
    s.proxyHost = Text("ProxyHost", "", path);
    s.proxyPort = Number("ProxyPort", 1080, path);
    s.proxyType = Number("ProxyType", 3, path);
    return s;
}
