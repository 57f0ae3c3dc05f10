// Another program on the desktop posts the client's pointer messages with
// addresses of its own (the frame's server, skin-menu and browser messages,
// the communication thread's server and wait-text messages, the wait
// dialog's skin path): the client takes none of them, goes on answering and
// ends normally through its exit sequence.
// The hall fixture brings the socket headers, which come before <windows.h>.
#include "tests/framework/app_win/hall_start_fixture.h"

namespace
{

class HostileMessagesTest : public HallStartTest
{
};

TEST_F(HostileMessagesTest, ForgedPointerMessagesAreIgnored)
{
    const std::string title = "hostile-target-" + std::to_string(::GetCurrentProcessId());
    Set("Title", title);
    const std::string poster = Windows(VORN_HOSTILE_POSTER);
    HANDLE hostile = StartProcess(poster, ("\"" + poster + "\" " + title).c_str());
    ASSERT_NE(nullptr, hostile);
    RunHall();
    const bool ended = WaitFor(hostile, 60000);
    DWORD code = 1;
    ::GetExitCodeProcess(hostile, &code);
    if (!ended)
        ::TerminateProcess(hostile, 1);
    ::CloseHandle(hostile);
    const std::string client = ClientLog();
    const std::string hall = HallLog();
    EXPECT_TRUE(ended);
    EXPECT_EQ(0u, code) << client;
    for (const char* id : {"0x0724", "0x8618", "0x07E9", "0x8550", "0x85B4"})
        EXPECT_NE(std::string::npos, client.find(std::string("message ") + id + " with a record this process did not post"))
            << id << "\n" << client;
    EXPECT_NE(std::string::npos, client.find("main window closed")) << client;
    EXPECT_NE(std::string::npos, hall.find("client ended with exit code 0")) << hall;
}

}  // namespace
