#pragma once
// The framework's application object: the launch record, the room, table,
// seat and watcher tables, start-up and exit, the communication thread and
// the application's small services. The game derives its own from it.
#include <map>
#include <vector>

// The connection brings the socket headers, which come before <windows.h>.
#include "framework/net/game_connection.h"

#include "framework/app/common/enter_data.h"
#include "framework/app/common/launch_record.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/winapp.h"

struct GameTableInfo;
class CGameCommThread;
class CGameNotifyHandler;
class CSkinSettings;

// The page the browser opener thread opens; posted back with WM_BROWSER_DONE.
struct BrowserJob
{
    HWND window;
    char url[1024];
};

class CGameApp : public CWinApp
{
public:
    CGameApp(const char* appName, int defaultPort, int versionMajor, int versionMinor);
    ~CGameApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    virtual int IsGameRunning();
    virtual CGameNotifyHandler* GetNotifyHandler();
    virtual CSkinSettings* GetSkinSettings();
    virtual CGameConnection* GetConnection();
    virtual int GetEnterParam();
    // The game's table record, which the enter and table-data replies
    // overwrite through StoreGameTableInfo; null without a game.
    virtual GameTableInfo* GetGameTableInfo();
    virtual void PlayGameSound(int soundId, int flags);
    virtual BOOL RestartWithLaunchRecord();
    virtual void StartGameHall();
    virtual void LeaveGameAndDisconnect();
    virtual BOOL RestartWithArgument(const char* argument);
    virtual void ListSoundFolders(std::vector<CString>& list0, std::vector<CString>& list1);
    virtual int ApplyTableAssignment(const unsigned char* record, int size);
    virtual int ApplyTableMove(const unsigned char* record, int size);
    virtual CString BuildSignedUrl(const char* url, BOOL withSign);
    virtual int GetChairCount();
    virtual BOOL CanUseSafeBox();
    virtual void PromptTakeSilver(const unsigned char* body, int size);
    virtual void PromptStoreSilver(const unsigned char* body, int size);
    virtual void ApplyTableEnterRecord(const unsigned char* record, int size);
    virtual void UpdateSeatNames(const unsigned char* entries, int size);
    // config: the reply's LOW_INCOME_CONFIG_BLOCK_SIZE bytes, zeros on failure.
    virtual void OnLowIncomeConfig(BOOL success, const char* errorText, int value, const unsigned char* config);
    virtual void OnLowIncomeTaken(BOOL success, const char* errorText, int unused1, int unused2, int amount);
    virtual BOOL UpdateUserClothing(int userId, int chair, int value);
    virtual BOOL UpdateUserMember(int userId, int chair, int flag);

    // The values the connection's requests take from the application, read
    // at each request: the own entry is known once the enter data arrived.
    virtual RequestContext BuildRequestContext();

    // Start-up and exit.
    BOOL ParseLaunchRecord();
    BOOL StartCommThread();
    void StopCommThread();
    BOOL ConnectGameServer();
    void CloseConnection();
    CGameCommThread* GetCommThread() const;
    // The exit report (WM_COPYDATA kind 2, or 5 after a drop while playing).
    LRESULT ReportToHall(HWND sender);
    // Tells the communication thread and the hall which window is the client's.
    void AnnounceMainWindow(CWnd* mainWnd);
    // The hall's signature, waited for at most 6 seconds; empty when none came.
    CString RequestSignFromHall();
    BOOL PostToHallFrame(UINT message, WPARAM wParam, LPARAM lParam);
    // The command line of a relaunch with the own launch record (flags changed first).
    CString BuildRelaunchCommandLine();

    // Paths and addresses.
    CString GetExeFolder();
    CString GetTempFolder();
    CString GetSettingsIniPath();
    CString GetSkinPath();
    CString GetUserSettingsPath();
    CString GetHallIniPath();
    CString GetPortraitFolder();
    CString GetSkinWebUrl();
    CString GetNoticeBaseUrl();
    CString GetBannerAdvertUrl();
    CString GetWindowAdvertUrl();
    // The deployment settings with the packet key.
    CString GetDeploySettingsPath();

    // The launch record and the room record.
    int GetGameId() const { return m_launch.gameId; }
    CString GetServerHost() const { return CString(m_launch.serverHost); }
    int GetRoomId() const { return m_launch.roomId; }
    HWND GetHallWindow() const;
    int GetUserId() const { return m_launch.userId; }
    int GetTableNo() const { return m_launch.tableNo; }
    int GetChairNo() const { return m_launch.chairNo; }
    BOOL IsWatching() const { return m_launch.lookOn != 0; }
    BOOL IsRelaunched() const { return m_launch.relaunched != 0; }
    int GetServerPort() const { return m_launch.serverPort ? m_launch.serverPort : m_defaultPort; }
    CString GetWindowTitle() const { return CString(m_launch.title); }
    CString GetAppName() const { return m_appName; }
    BOOL IsSmallScreen() const { return m_smallScreen; }
    int GetVersionMajor() const { return m_versionMajor; }
    int GetVersionMinor() const { return m_versionMinor; }
    BOOL IsJoinedRunningGame() const { return m_joinedRunningGame; }
    void SetJoinedRunningGame(BOOL joined) { m_joinedRunningGame = joined; }
    int GetRoomRecordId() const { return m_tables.room.GetRecordId(); }
    CString GetAreaName() const { return CString(m_tables.room.GetAreaName()); }
    CString GetRoomName() const { return CString(m_tables.room.GetRoomName()); }
    int GetRoomOptions() const { return m_tables.room.GetRoomOptions(); }
    int GetRoomConfig() const { return m_tables.room.GetRoomConfig(); }
    int GetRoomEnterParam() const { return m_tables.room.GetEnterParam(); }
    BOOL IsSilverRoom() const;
    BOOL IsNoQuitRoom() const;
    BOOL HasRoomConfigBit1() const;
    BOOL IsTableNumberHidden() const;
    BOOL IsRandomSeatRoom() const;
    BOOL HasRoomConfigBit7() const;

    // Seats and watchers.
    const PlayerEntry* FindPlayerEntry(int userId) const;
    int GetChairUserId(int chair) const;
    CString GetChairUserName(int chair) const;
    CString GetChairDisplayName(int chair) const;
    CString GetUserName(int userId) const;
    CString GetUserDisplayName(int userId) const;
    int GetUserChair(int userId) const;
    int GetUserPortraitId(int userId) const;
    BOOL IsFriendUser(int userId) const;
    BOOL IsUnwelcomeUser(int userId) const;
    BOOL IsKnownUser(int userId) const;
    BOOL IsMemberUser(int userId) const;
    BOOL IsHighlightUser(int userId) const;
    BOOL IsWatcherUser(int userId) const;
    CString GetLevelName(int levelIndex) const;
    // The hall's enter data; see StoreEnterData.
    EnterTables& GetTables() { return m_tables; }
    // Stores the hall's enter data (logged when refused); TRUE when the own
    // entry is there and agrees with the launch record.
    BOOL StoreEnterData(const unsigned char* data, size_t size);
    // A whole table record from the server, checked before it replaces the
    // game's; false (logged) when refused or when the game keeps none.
    BOOL StoreGameTableInfo(const unsigned char* record, size_t size);
    // Fills an entry from a server player record, with the level name.
    void FillPlayerEntry(PlayerEntry* entry, const PlayerInfoRecord& record) const;

    // Portraits.
    void LoadPortrait(int portraitId);
    void LoadSeatPortraits();
    int GetPortraitImage(int portraitId) const;
    CImageList& GetPortraitImages32() { return m_portraits32; }
    CImageList& GetPortraitImages16() { return m_portraits16; }

    // Message boxes, the wait text and pages.
    int MessageBoxModal(const char* text, const char* caption1, const char* caption2, int* seconds, int style,
                        int extraHeight = 0, int extraWidth = 0, BOOL singleButton = FALSE,
                        BOOL focusFirst = TRUE);
    void MessageBoxModeless(const char* text, const char* caption1, const char* caption2, int seconds, int style,
                            int extraHeight = 0, int extraWidth = 0, BOOL singleButton = FALSE,
                            BOOL focusFirst = TRUE);
    // Like MessageBoxModeless; the first button opens the (signed) address.
    void LinkMessageBoxModeless(const char* text, const char* caption1, const char* caption2, const char* url,
                                BOOL withSign, int seconds, int style, int extraHeight = 0, int extraWidth = 0,
                                BOOL singleButton = FALSE, BOOL focusFirst = TRUE);
    void ShowWaitText(const char* text, BOOL show);
    void ShowTimedWaitText(const char* text, int seconds);
    // Opens an http or https page on a worker thread; anything else is refused and logged.
    BOOL OpenUrlInBrowser(const char* url, BOOL withSign);
    // The chat view that AppendChatText writes to (the main frame sets it).
    void SetChatViewWindow(HWND chatView) { m_chatView = chatView; }
    HWND GetChatViewWindow() const { return m_chatView; }

    // Set when the table could not be re-synchronised: no report, a relaunch at exit.
    BOOL m_restartOnExit = FALSE;
    // IsGameRunning's value when the connection was lost.
    int m_droppedWhilePlaying = 0;
    int m_serverVersionMajor = 0;
    int m_serverVersionMinor = 0;

protected:
    // The skin is loaded and unloaded by the skin settings, which the game supplies.
    virtual BOOL LoadSkin();
    virtual void UnloadSkin();
    // The wait text of a failed start-up, for 3 seconds, and the report to the hall.
    void FailStartup(const char* text);

    LaunchRecord m_launch;
    EnterTables m_tables;

private:
    BOOL m_smallScreen = FALSE;
    int m_versionMajor;
    int m_versionMinor;
    int m_defaultPort;
    CString m_appName;
    BOOL m_joinedRunningGame = FALSE;
    CImageList m_portraits32;
    CImageList m_portraits16;
    std::map<int, int> m_portraitIndex;
    HWND m_chatView = nullptr;
    CString m_machineId;
};

// The application as a CGameApp.
CGameApp* GetGameApp();
// A line of chat mark-up in the chat pane; the caller keeps the text.
void AppendChatText(const char* text);
