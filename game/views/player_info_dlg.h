#pragma once
// CPlayerInfoDlg: the player-details popup left of the player list. It
// shows the hall's record of a player (portrait, names, wealth, level,
// games and rates, friend marks, the chair he watches) and can ask the
// hall for a fresh record. Modeless, made once and then hidden and shown;
// it deletes itself when its window goes.
#include "records/player_entry.h"
#include "framework/controls/link_static.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/image_list.h"

class CPlayerInfoDlg : public CDialog
{
public:
    explicit CPlayerInfoDlg(CWnd* parent = nullptr);

    // The popup's window (hidden) owned by parent; null when it could not
    // be made. The object goes with its window.
    static CPlayerInfoDlg* CreatePopup(CWnd* parent);

    // The record's texts and portrait; the caller shows the popup.
    void Fill(const PlayerEntry& record);
    const PlayerEntry& GetRecord() const { return m_record; }
    CImageList& GetPortraitImages() { return m_portraits; }

protected:
    void DoDataExchange();
    void PostNcDestroy() override;
    BOOL OnInitDialog() override;
    // Hides instead of ending.
    void OnCancel() override;
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT type) override;

private:
    void LoadPortrait();
    void OnClose();
    void OnRefresh();

    PlayerEntry m_record;
    CImageList m_portraits;
    CLinkStatic m_refresh;
    CLinkStatic m_close;
    bool m_deleteWithWindow = false;
};
