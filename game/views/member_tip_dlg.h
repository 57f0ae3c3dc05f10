#pragma once
// CMemberTipDlg: the translucent popup beside a seat's member icon that
// lists the member privileges switched on at this table, over one of four
// pictures (one per seat), with a button to buy or to renew the membership.
// A member of the play area, made once and toggled by the seat icons.
#include <functional>

#include "platform/image/ximage.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/gdi_object.h"

constexpr COLORREF MEMBER_TIP_KEY_COLOUR = 0x37532F;
constexpr BYTE MEMBER_TIP_ALPHA = 240;
constexpr int MEMBER_TIP_PICTURES = 4;

class CMemberTipDlg : public CDialog
{
public:
    CMemberTipDlg();

    // The popup (hidden), owned by parent; false when it could not be made.
    bool Create(CWnd* parent);
    // The seat's picture 0..3; any other index paints none.
    void SetBackgroundIndex(int index) { m_backgroundIndex = index; }
    int GetBackgroundIndex() const { return m_backgroundIndex; }
    // The buy button for others, the renew button for members.
    void UpdateButtons();
    // What the buttons open (the play area's purchase popup).
    void SetPurchaseHandler(std::function<void()> open) { m_openPurchase = std::move(open); }

protected:
    BOOL OnInitDialog() override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    BOOL OnSize(UINT type, int cx, int cy) override;
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;
    // Enter or Escape hide it.
    void OnOK() override { ShowWindow(SW_HIDE); }
    void OnCancel() override { ShowWindow(SW_HIDE); }

private:
    void ShowButton(int id, bool show);
    void PlaceButtons(int cx, int cy);

    CxImage m_pictures[MEMBER_TIP_PICTURES];
    CFont m_font;
    int m_backgroundIndex = -1;
    std::function<void()> m_openPurchase;
};
