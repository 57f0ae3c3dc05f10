#pragma once
// The client's main frame: takes the hall's blocks, runs the enter sequence
// up to the enter-game request, receives the server's messages that the
// communication thread forwards, watches the hall and runs the exit sequence.
#include "platform/mfc/wnd.h"

#include <cstdint>
#include <vector>

struct MessageEnvelope;
struct NetMessage;
struct PlayerQuitNotice;
class CGameTableView;

constexpr UINT WM_TABLE_ENTERED = 0x85B1;
constexpr UINT WM_ENTER_DATA_READY = 0x8615;
constexpr UINT WM_ENTER_GAME = 0x8616;
constexpr UINT WM_SHOW_PLAYER_INFO = 0x8679;

constexpr UINT_PTR IDT_HALL_WATCH = 1;
constexpr UINT_PTR IDT_CLOSE_DELAY = 3;
constexpr UINT_PTR IDT_PULSE = 5;

class CGameFrameWnd : public CWnd
{
public:
    CGameFrameWnd();

    // A top-level window with the launch record's title.
    bool CreateFrame(const char* title);

    // The play area; the game's frame supplies it.
    virtual CGameTableView* GetTableView() { return nullptr; }
    virtual void OnHallCustomData(const unsigned char* payload, int size);
    virtual void OnServerDisconnected();
    virtual void OnPlayerExited(const PlayerQuitNotice& notice);
    virtual BOOL ConfirmExit();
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

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    int OnCreate(CREATESTRUCTA* cs) override;
    void OnDestroy() override;
    void OnClose() override;
    void OnTimer(UINT_PTR id) override;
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

private:
    UINT_PTR m_hallWatchTimer = 0;
    UINT_PTR m_noticeTimer = 0;
    UINT_PTR m_closeDelayTimer = 0;
    UINT_PTR m_pulseTimer = 0;
    int m_autoClose = 1;
};
