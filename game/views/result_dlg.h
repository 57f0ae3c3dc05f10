#pragma once
// The game-over result: a skinned, shaped pop-up over the play area with a
// row per chair (name, team transfer, score delta), member badges and the
// member-bonus icons whose tip shows once the mouse rests on them. One
// instance per table view; created at the first game over, then shown and
// hidden.
#include <functional>

#include "game/common/result_board.h"
#include "platform/image/ximage.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/gdi_object.h"
#include "rules/game_result_info.h"

constexpr UINT_PTR IDT_RESULT_HOVER = 1043;

class CResultDlg : public CDialog
{
public:
    // onClose: the table view's preparation of the next round.
    CResultDlg(CWnd* parent, std::function<void()> onClose);
    ~CResultDlg() override;

    // Shown centred on (x, y) with this result.
    void ShowResult(const GameResultInfo& result, int x, int y);
    // The skin's background and the fixed folder's pictures again.
    void LoadSkin();

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool IsTipShown(int row) const;

protected:
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    BOOL OnInitDialog() override;
    int OnCreate(CREATESTRUCTA* cs) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    BOOL OnSize(UINT type, int cx, int cy) override;
    void OnTimer(UINT_PTR id) override;
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;

private:
    void PaintRow(CDC* dc, int row);

    CBitmap m_background;
    int m_width = 0;
    int m_height = 0;
    GameResultInfo m_result;
    CFont m_font;
    int m_members[RESULT_ROWS] = {};
    CString m_names[RESULT_ROWS];
    CxImage m_memberBadge;
    CxImage m_doubledIcon;
    CxImage m_waivedIcon;
    UINT_PTR m_hoverTimer = 0;
    CResultHover m_hover;
    std::function<void()> m_onClose;
};
