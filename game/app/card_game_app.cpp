/*
 * Builds the game's application object and joins its parts. The constructor gives the connection
 * and the notify handler the same game state, which the application owns. Settings are loaded
 * before the framework starts and saved before it shuts down, and the main window comes last.
 */
#include "game/app/card_game_app.h"

#include "game/app/card_game_screen_state.h"
#include "platform/mfc/doc_template.h"

namespace
{
const char* const kAppName = "Vorn";
const int kDefaultServerPort = 31377;
const int kVersionMajor = 4;
const int kVersionMinor = 1;
}

CCardGameApp::CCardGameApp()
    : CGameApp(kAppName, kDefaultServerPort, kVersionMajor, kVersionMinor), m_gameState(MakeScreenGameState(RepaintTableScorePanel))
{
    m_connection.SetGameState(m_gameState.get());
    m_notifyHandler.SetGameState(m_gameState.get());
    // Read at every watch request, so a changed setting counts at once.
    m_notifyHandler.SetRejectWatchRequests(&m_settings.RejectKanPaiAsk);
}

CCardGameApp::~CCardGameApp() = default;

BOOL CCardGameApp::InitInstance()
{
    LoadGameSettings();
    // When the framework refuses to start, no window is made.
    if (!CGameApp::InitInstance())
        return FALSE;
    return CreateMainWindow();
}

int CCardGameApp::ExitInstance()
{
    SaveGameSettings();
    return CGameApp::ExitInstance();
}

CGameNotifyHandler* CCardGameApp::GetNotifyHandler()
{
    return &m_notifyHandler;
}

CGameConnection* CCardGameApp::GetConnection()
{
    return &m_connection;
}

CSkinSettings* CCardGameApp::GetSkinSettings()
{
    return &m_skinSettings;
}

GameTableInfo* CCardGameApp::GetGameTableInfo()
{
    return GetStoredTableInfo(*m_gameState);
}

int CCardGameApp::GetEnterParam()
{
    return 0;
}

CCardGameApp* GetCardGameApp()
{
    // The cast gives null when the running application is of another class.
    return dynamic_cast<CCardGameApp*>(AfxGetApp());
}
