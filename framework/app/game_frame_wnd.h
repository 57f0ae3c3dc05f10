#pragma once
// The client's main frame: takes the hall's blocks, runs the enter sequence
// up to the enter-game request, receives the server's messages that the
// communication thread forwards, watches the hall, switches skins, shows the
// downloaded notices and runs the exit sequence. The game's frame derives
// from it and supplies the panes.
#include "platform/mfc/frame_wnd.h"

#include <cstdint>
#include <memory>
#include <vector>

struct MessageEnvelope;
struct NetMessage;
struct PlayerQuitNotice;
struct NotifyJob;
struct BrowserJob;
class CGameTableView;
class CGameChatView;
class CGamePlayerView;

constexpr UINT WM_TABLE_ENTERED = 0x85B1;
constexpr UINT WM_ENTER_DATA_READY = 0x8615;
constexpr UINT WM_ENTER_GAME = 0x8616;
constexpr UINT WM_NOTICE_DOWNLOADED = 0x8617;
constexpr UINT WM_SHOW_PLAYER_INFO = 0x8679;
// wParam: the skin button's rectangle (client coordinates of the sender).
constexpr UINT WM_SKIN_MENU = 0x0724;

constexpr UINT_PTR IDT_HALL_WATCH = 1;
constexpr UINT_PTR IDT_NOTICE = 2;
constexpr UINT_PTR IDT_CLOSE_DELAY = 3;
constexpr UINT_PTR IDT_APPLY_SKIN = 4;
constexpr UINT_PTR IDT_PULSE = 5;

class CGameFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CGameFrameWnd)

public:
    CGameFrameWnd();
    ~CGameFrameWnd() override;

    // A top-level window with the launch record's title, without a document.
    bool CreateFrame(const char* title);

    // The panes; the game's frame supplies them.
    virtual CWnd* GetDialogBar() { return nullptr; }
    virtual CGameTableView* GetTableView() { return nullptr; }
    virtual CGameChatView* GetChatView() { return nullptr; }
    virtual CGamePlayerView* GetPlayerView() { return nullptr; }
    virtual CWnd* GetSafeBoxPanel() { return nullptr; }
    virtual void OnHallCustomData(const unsigned char* payload, int size);
    virtual void OnSkinChanged() {}
    virtual void OnServerDisconnected();
    virtual void OnPlayerExited(const PlayerQuitNotice& notice);
    virtual BOOL ConfirmExit();
    virtual int GetPlayerListHeight();
    virtual void StartPulseTimer(int seconds);
    virtual void StartPulse() { StartPulseTimer(60); }
    // The table-notification handler's entry: one server message of the
    // current connection that is not a channel event. The body stays the
    // frame's; it is freed when this returns.
    virtual void OnServerNotification(std::int32_t id, const unsigned char* body, int length);
    // A new watcher took the slot; the views add him.
    virtual void OnWatcherAdded(int slot);

    void SetAutoClose(int autoClose) { m_autoClose = autoClose; }
    int GetAutoClose() const { return m_autoClose; }

    // One download of the room's notice file on a worker thread; the chat
    // view shows it when it came whole and begins with "<notify>".
    void StartNotifyDownload();
    // Downloads started and not yet answered.
    std::size_t GetPendingNoticeCount() const { return m_noticeJobs.size(); }
    void ApplySkin(const char* skinIniPath);

    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    void ActivateFrame(int cmdShow = -1) override;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    int OnCreate(CREATESTRUCTA* cs) override;
    void OnDestroy() override;
    void OnClose() override;
    void OnTimer(UINT_PTR id) override;
    BOOL OnSize(UINT type, int cx, int cy) override;
    BOOL OnCopyData(CWnd* sender, COPYDATASTRUCT* data) override;
    // The owner-drawn items of a menu this window tracks draw themselves.
    void OnMeasureItem(int id, MEASUREITEMSTRUCT* mis) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* dis) override;

    void OnEnterData(const std::vector<unsigned char>& plain);
    void OnEnterDataReady();
    void OnEnterGame();
    void OnWatcherJoined(const std::vector<unsigned char>& plain);
    void OnPlayerQuit(const std::vector<unsigned char>& plain);
    void ForwardPlayerInfo(std::vector<unsigned char>& plain);
    void OnServerMessage(MessageEnvelope* envelope, NetMessage* message);
    void CheckHallAlive();
    void OnSkinMenu(const RECT* button);
    void OnSkinSelect(UINT id);
    void OnNoticeDownloaded(NotifyJob* job);
    void OnBrowserDone(BrowserJob* job);
    virtual void ShowNotice(const char* text);
    void OnStartDeadline();
    void ResetTableView();

private:
    UINT_PTR m_hallWatchTimer = 0;
    UINT_PTR m_noticeTimer = 0;
    UINT_PTR m_closeDelayTimer = 0;
    UINT_PTR m_pulseTimer = 0;
    std::vector<std::shared_ptr<NotifyJob>> m_noticeJobs;
    int m_autoClose = 1;
};
