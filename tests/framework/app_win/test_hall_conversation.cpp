// The whole start with the framework's main frame: the local hall launches
// the test game, which announces its frame; the hall's enter data, made
// from the users the local server has at the table, fills the seat and
// watcher tables; the enter request seats the client, the table is entered
// and the pulse goes out, answered by a server message that reaches the
// frame; a seated player's details are asked of the hall and arrive; a
// watcher arrives and leaves, and the departure closes the client
// through the exit sequence.
// The hall fixture brings the socket headers, which come before <windows.h>.
#include "tests/framework/app_win/hall_start_fixture.h"

namespace
{

class HallConversationTest : public HallStartTest
{
};

TEST_F(HallConversationTest, EnterDataFromTheServersTableLeadsToTheTableAndThePulse)
{
    SeatAtTable(502, 0, false);
    SeatAtTable(503, 1, false);
    SeatAtTable(601, 0, true);
    // Only names: who sits where is the server's word.
    Set("Players", "502,east,3;503,south,3;999,ghost,3");
    Set("Watchers", "601,first,0");
    Set("JoinWatcher", "602,second");
    Set("PlayerQuit", "602,,1");
    RunHall();
    const std::string client = ClientLog();
    const std::string hall = HallLog();
    EXPECT_NE(std::string::npos, hall.find("table from the server: 3 players, 1 watchers")) << hall;
    EXPECT_NE(std::string::npos, client.find("main window created: 1")) << client;
    EXPECT_NE(std::string::npos, client.find("enter data: seats 502 503 501 0 0 0 0 0 watchers 601")) << client;
    EXPECT_NE(std::string::npos, client.find("table entered")) << client;
    EXPECT_EQ(std::string::npos, client.find("enter request failed")) << client;
    EXPECT_NE(std::string::npos, client.find(" bytes, user 502")) << client;
    // The script answers every pulse with a table notice (211920).
    EXPECT_NE(std::string::npos, client.find("pulse sent: 1")) << client;
    EXPECT_NE(std::string::npos, client.find("server message 211920")) << client;
    EXPECT_NE(std::string::npos, client.find("watcher joined: slot=1 user=602")) << client;
    EXPECT_NE(std::string::npos, client.find("player left: user=602 chair=1")) << client;
    EXPECT_NE(std::string::npos, client.find("main window closed")) << client;
    EXPECT_NE(std::string::npos, hall.find("report kind=2 ")) << hall;
    EXPECT_EQ(std::string::npos, hall.find("report kind=2 sender=0 ")) << hall;
}

TEST_F(HallConversationTest, TheServersRefusalIsShownAndTheClientCloses)
{
    // The same user is already at the table: the server refuses the second.
    SeatAtTable(501, 0, false);
    RunHall();
    const std::string client = ClientLog();
    EXPECT_NE(std::string::npos, client.find("enter data: seats 0 0 501")) << client;
    EXPECT_NE(std::string::npos, client.find("enter request failed")) << client;
    EXPECT_EQ(std::string::npos, client.find("table entered")) << client;
    EXPECT_NE(std::string::npos, client.find("main window closed")) << client;
    EXPECT_NE(std::string::npos, HallLog().find("report kind=2 ")) << HallLog();
}

// The hall's blocks in the given mode: every one is dropped, and the client
// still closes by itself and reports.
void ExpectBlocksDropped(const std::string& client, const std::string& hall)
{
    EXPECT_EQ(std::string::npos, client.find("enter data: seats")) << client;
    EXPECT_EQ(std::string::npos, client.find("watcher joined")) << client;
    EXPECT_EQ(std::string::npos, client.find("table entered")) << client;
    EXPECT_NE(std::string::npos, client.find("main window closed")) << client;
    EXPECT_NE(std::string::npos, hall.find("report kind=2 ")) << hall;
}

TEST_F(HallConversationTest, BlocksCutShortAreDropped)
{
    Set("JoinWatcher", "602,second");
    Set("BlockMode", "short");
    RunHall();
    ExpectBlocksDropped(ClientLog(), HallLog());
}

TEST_F(HallConversationTest, BlocksFromAnotherWindowOfTheHallAreTaken)
{
    // The sender is checked by its process, not by one window handle.
    Set("JoinWatcher", "602,second");
    Set("BlockMode", "other-window");
    RunHall();
    const std::string client = ClientLog();
    EXPECT_NE(std::string::npos, client.find("enter data: seats")) << client;
    EXPECT_NE(std::string::npos, client.find("watcher joined: slot=")) << client;
    EXPECT_EQ(std::string::npos, client.find("hall block kind")) << client;
    EXPECT_NE(std::string::npos, client.find("main window closed")) << client;
}

}  // namespace
