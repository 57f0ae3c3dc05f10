#pragma once
// The framework's chat pane: the chat display of the form's template, with
// an input row the view makes itself (a drop-down box of lines sent and the
// face button). It sends the user's lines and faces, at most one every two
// seconds, and shows the framework's table notifications as chat notices.
#include <cstdint>
#include <string>

#include "framework/controls/chat_rich_edit.h"
#include "framework/controls/skin_button.h"
#include "framework/net/game_notify_handler_panes.h"
#include "framework/views/chat_view_ids.h"
#include "framework/views/common/chat_send_guard.h"
#include "framework/views/face_picker.h"
#include "framework/views/game_form_view.h"
#include "platform/mfc/combo_box.h"

class CGameChatView : public CGameFormView, public virtual CGameChatNotifyPane
{
    DECLARE_DYNAMIC(CGameChatView)

public:
    explicit CGameChatView(UINT templateId);
    ~CGameChatView() override;

    void OnInitialUpdate() override;

    // The input line with a copy in the own pane; the game's form is the one used.
    virtual void SendChatText();
    // The input line; the server's echo is the copy (Enter in the input box).
    virtual void SendChatTextNoEcho();
    virtual void SendFace(int face);
    // A line of the program's own whose links are live.
    virtual void AppendSystemText(const char* text);
    // The hall's new watcher (the main frame).
    virtual void OnWatcherJoined(const PlayerEntry* entry);

    void OnWatcherLeft(const PlayerEntry& entry) override;
    void OnChatMessage(const unsigned char* body, int size) override;
    void OnSystemChat(const unsigned char* body, int size) override;
    void OnSilverChanged(const unsigned char* body, int size) override;
    void OnMovedToTable(const unsigned char* body, int size) override;
    void OnPlayerCalled(const unsigned char* body, int size) override;
    void OnPlayerSatDown(const PlayerEntry& entry) override;
    void OnPlayerLeft(const PlayerEntry& entry) override;
    void OnRandomTableAssigned() override;
    void OnAmuletUsed(const unsigned char* body, int size) override;
    void OnNamesChanged() override;
    void OnClothingChanged(const unsigned char* body, int size) override;
    void OnMemberChanged(const unsigned char* body, int size) override;
    void OnLotteryState(const unsigned char* body, int size) override;
    void OnLotteryStateChanged(const unsigned char* body, int size) override;
    void OnLotteryDraw(const unsigned char* body, int size) override;
    void OnLotteryBroadcast(const unsigned char* body, int size) override;

    virtual void SetMaxCharHeight(int twips);
    // The face button's icon from this program's resources.
    virtual void SetFaceButtonIcon(int iconId);
    virtual void SetFaceFolder(const char* path);
    virtual void LoadPhrases(const char* path);
    virtual void EnableLinks(bool enable);
    virtual void ShowFaceButton(bool show);
    virtual void CreateChatFont();
    virtual void CreateInputBox();
    virtual void CreateFaceButton();

    CChatRichEdit& GetChatControl() { return m_chat; }
    CComboBox& GetInputBox() { return m_input; }
    CSkinButton& GetFaceButton() { return m_faceButton; }
    CFaceWnd& GetFacePicker() { return m_facePicker; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
    BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;
    BOOL OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;

    virtual void OnTableEntered();
    // The framework opens the link's target in the browser.
    virtual LRESULT OnChatLinkClicked(WPARAM wp, LPARAM lp);
    void ShowFacePicker();
    void LayOut(int width, int height);

    // One line of mark-up through WM_CHAT_APPEND to this view.
    void AppendLine(const std::string& markup);
    void AppendWelcome();
    // The input cut to a chat text; empty when there is nothing to send.
    std::string TakeInputText();
    // The input line sent (with or without the server's echo) under the guard
    // and kept in the history; false when nothing went out.
    bool SendInputLine(bool echo, std::string* sent);
    // What both sends do after the text went out.
    void KeepSentText(const std::string& text);
    bool IsHiddenTablePlayer() const;
    std::string NameOf(std::int32_t userId) const;
    // self for the own user, else the name.
    std::string NameOrSelf(std::int32_t userId, const char* self) const;
    bool UserLineName(const unsigned char* body, int size, const char* what, std::string* name,
                      std::int32_t* value) const;

    CChatSendGuard m_guard;
    bool m_faceButtonShown = true;
    CChatRichEdit m_chat;
    int m_chatId = IDC_CHAT_RICHEDIT;
    CComboBox m_input;
    CSkinButton m_faceButton;
    CFaceWnd m_facePicker;
    CFont m_chatFont;
};
