#pragma once
// CRollBarDlg: the thin bar over the play area that scrolls the member
// announcements from right to left, one after the other, shown at most once
// a minute; a shown one also goes to the chat with the "成为会员" link.
// While it shows, the play area offers the membership button that fits
// the player (become a member, or renew). A member of the play area.
#include "game/common/roll_bar_queue.h"
#include "platform/image/ximage.h"
#include "platform/mfc/dialog.h"

constexpr UINT_PTR IDT_ROLL_BAR_START = 111;
constexpr UINT_PTR IDT_ROLL_BAR_STEP = 112;
constexpr UINT ROLL_BAR_START_MS = 1000;
constexpr UINT ROLL_BAR_STEP_MS = 40;

class CRollBarDlg : public CDialog
{
public:
    CRollBarDlg();

    // The window (hidden, a child of parent) and its second timer, both
    // once; the window, or null when it could not be made.
    CWnd* Create(CWnd* parent);
    // An announcement; dropped when 100 wait.
    void AddText(const char* text);

    const CRollBarQueue& GetQueue() const { return m_queue; }
    UINT_PTR GetStepTimer() const { return m_stepTimer; }

protected:
    void OnTimer(UINT_PTR id) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    // A bar is not ended by Enter or Escape.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void StartNext();
    void Step();
    // The play area's membership buttons: the one that fits the player
    // shown, or (show false) both hidden.
    void ShowMemberButtons(bool show);
    void AddChatLine(const std::string& text);

    CRollBarQueue m_queue;
    CxImage m_background;
    UINT_PTR m_startTimer = 0;
    UINT_PTR m_stepTimer = 0;
};
