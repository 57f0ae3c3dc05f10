#pragma once
// The daily check-in pop-up of the table view: the five day cards of the
// period with their silver, the claim buttons and the membership purchase
// button. Created hidden when the check-in starts, shown on demand.
#include <functional>

#include "game/common/checkin_state.h"
#include "game/views/skin_popup_dlg.h"
#include "platform/image/ximage.h"

class CCheckInDlg : public CSkinPopupDlg
{
public:
    // state: the table view's check-in state, read when painting and
    // refreshing; onClaim queues a claim; onBuyMember opens the purchase.
    CCheckInDlg(const CheckInState* state, std::function<void()> onClaim, std::function<void()> onBuyMember);

    void ShowAt(int x, int y);
    void UpdateButtons();

protected:
    void SetUp() override;
    void PaintContent(CDC* dc) override;
    BOOL OnSize(UINT type, int cx, int cy) override;
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;

private:
    void PaintDay(CDC* dc, int day);

    const CheckInState* m_state;
    std::function<void()> m_onClaim;
    std::function<void()> m_onBuyMember;
    CxImage m_cardBase;
    CxImage m_dayImages[5];
    CxImage m_silverEnabled;
    CxImage m_silverDisabled;
    CxImage m_digitsEnabled;
    CxImage m_digitsDisabled;
    CxImage m_receivedStamp;
};
