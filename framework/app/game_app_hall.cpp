/*
 * Carries messages from the client to the hall's windows. The exit report is packed into a byte
 * block and sent to the window named in the launch record, while PostToHallFrame looks the frame
 * up by its class and does not wait.
 */
#include "framework/app/game_app.h"

#include "framework/app/common/hall_report.h"
#include "support/log.h"

namespace
{
const UINT kHallSendMs = 5000;
}

LRESULT CGameApp::ReportToHall(HWND sender)
{
    // A client about to relaunch is not leaving, so the hall hears nothing.
    if (m_restartOnExit)
        return 0;
    HWND hall = GetHallWindow();
    if (!hall || !::IsWindow(hall))
    {
        LogWriteLine("no hall window for the exit report");
        return 0;
    }
    HallReport report;
    report.senderWindow = static_cast<int32_t>(reinterpret_cast<intptr_t>(sender));
    report.userId = m_launch.userId;
    report.tableNo = m_launch.tableNo;
    report.chairNo = m_launch.chairNo;
    report.serverVersionMajor = m_serverVersionMajor;
    report.lookOn = m_launch.lookOn;
    report.droppedWhilePlaying = m_droppedWhilePlaying;
    report.gameId = m_launch.gameId;
    report.serverVersionMinor = m_serverVersionMinor;
    unsigned char block[HALL_REPORT_SIZE];
    WriteHallReport(report, block);
    COPYDATASTRUCT data = {};
    // The message kind alone tells the hall whether the connection dropped during play.
    data.dwData = m_droppedWhilePlaying ? COPYDATA_GAME_EXIT_DROPPED : COPYDATA_GAME_EXIT;
    data.cbData = HALL_REPORT_SIZE;
    data.lpData = block;
    DWORD_PTR result = 0;
    // WM_COPYDATA has to be sent, not posted, as the block lives on this stack. The time limit
    // keeps a hung hall from blocking the exit for good.
    if (!::SendMessageTimeoutA(hall, WM_COPYDATA, reinterpret_cast<WPARAM>(sender), reinterpret_cast<LPARAM>(&data),
                               SMTO_NORMAL, kHallSendMs, &result))
        LogWrite("the hall did not take the exit report (%lu)", static_cast<unsigned long>(::GetLastError()));
    return static_cast<LRESULT>(result);
}

BOOL CGameApp::PostToHallFrame(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND frame = ::FindWindowA("GameHallFrame", nullptr);
    return frame && ::PostMessageA(frame, message, wParam, lParam);
}
