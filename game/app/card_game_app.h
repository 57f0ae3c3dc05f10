#pragma once
// The game's application: its identity for the framework, the game objects
// the framework asks for, the GAMESET settings with the sounds they
// silence, and the main window. One object, theApp, lives in the program.
#include <memory>

#include "framework/app/game_app.h"
#include "game/app/card_game_skin_settings.h"
#include "game/common/game_settings.h"
#include "game/common/game_state_owner.h"
#include "game/net/card_game_connection.h"
#include "game/net/card_game_notify_handler.h"

class CSingleDocTemplate;

// The score panel of the running program's play area, when there is one.
void RepaintTableScorePanel();

class CCardGameApp : public CGameApp
{
public:
    CCardGameApp();
    ~CCardGameApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    CGameNotifyHandler* GetNotifyHandler() override;
    CSkinSettings* GetSkinSettings() override;
    CGameConnection* GetConnection() override;
    int GetEnterParam() override;
    // The game state's table record.
    GameTableInfo* GetGameTableInfo() override;
    void PlayGameSound(int soundId, int flags) override;

    virtual BOOL IsChairMember(int chair);
    // The user's entry with its member flag set; null when the user has none.
    virtual PlayerEntry* SetUserMember(int userId);

    void LoadGameSettings();
    void SaveGameSettings();
    // The settings dialog works on a copy of this block.
    GameSettings& GetGameSettings() { return m_settings; }
    CCardGameSkinSettings& GetCardSkinSettings() { return m_skinSettings; }
    CCardGameConnection& GetCardConnection() { return m_connection; }
    CCardGameNotifyHandler& GetCardNotifyHandler() { return m_notifyHandler; }
    CCardGameState& GetGameState() { return *m_gameState; }

    // A modeless box with "确定" and "取消" that ends after its countdown.
    int ShowMessageBox(const char* text, int seconds, int style);
    // A watcher never gets a player's control shown.
    void ShowPlayerControl(CWnd* window, BOOL show);
    BOOL CreateMainWindow();

protected:
    // The sound that the settings let through; from the program's resources.
    virtual void StartGameSound(UINT soundId, DWORD flags);

private:
    CCardGameSkinSettings m_skinSettings;
    GameSettings m_settings;
    CCardGameConnection m_connection;
    CCardGameNotifyHandler m_notifyHandler;
    // Behind a pointer: the rules engine's names clash with the framework's.
    CardGameStatePtr m_gameState;
    // The single-document template: the empty document, its main frame and view.
    std::unique_ptr<CSingleDocTemplate> m_docTemplate;
};

// The application as a CCardGameApp.
CCardGameApp* GetCardGameApp();
