// Runs the connection's round-trip figures under Wine beside the local server,
// from the bench preset: the median and 99th percentile of a plain TCP
// ping-pong and of an awaited request through the game-server connection, in
// one Wine run. Figures only; nothing is judged.
#include <cstdio>
#include <string>

#include <unistd.h>

int main()
{
    if (access(VORN_WIN64_BENCH, X_OK) != 0)
    {
        std::printf("connection round trip: no %s (build the win64 preset)\n", VORN_WIN64_BENCH);
        return 0;
    }
    const std::string dir = VORN_SOURCE_DIR "/tests/tools/framework_requests/win/";
    const std::string command = dir + "with-framework-server " VORN_SERVER_BINARY " " VORN_SERVER_SETTINGS " " +
                                dir + "default.ini " + dir + "framework.script -- " VORN_SOURCE_DIR
                                "/scripts/wine-run " VORN_WIN64_BENCH " 2000 2>&1";
    FILE* out = popen(command.c_str(), "r");
    if (!out)
        return 0;
    char line[512];
    while (std::fgets(line, sizeof line, out))
        std::fputs(line, stdout);
    if (pclose(out) != 0)
        std::printf("connection round trip did not run (needs Wine and a DISPLAY)\n");
    return 0;
}
