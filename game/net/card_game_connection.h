#pragma once
// The game's connection to the game server: the framework's connection with
// the game's form of entering a table and the requests of play, watching,
// quitting, time-outs, presence, membership and the check-in bonus. The one
// instance lives in the application object; everything runs on the
// user-interface thread.
#include "framework/net/game_connection.h"

#include "game/common/game_req_records.h"
#include "game/net/card_game_panes.h"

class CCardGameState;

class CCardGameConnection : public CGameConnection
{
public:
    // No key yet: it comes with SetCipherKey.
    CCardGameConnection();

    int GetRequestTimeout(std::int32_t requestId) override;
    void GetReplyText(CString& text, std::int32_t code) override;
    int EnterGame(CString& text) override;
    // Table records go into the game state (checked there; a refused record
    // leaves the state as it was).
    void StoreTableData(const unsigned char* data, int length) override;

    // The application's game state, where table records go; the main frame's
    // play area, told what the entry found.
    void SetGameState(CCardGameState* state) { m_state = state; }
    void SetPanes(const CardGamePanes& panes) { m_panes = panes; }

    // head: the caller's 32-byte head record (own user, room, table, chair).
    int SendStart(CString& text, const unsigned char* head);
    int SendTableEntered();
    // cards: the 41-entry selection padded with -1. On REQ_RESULT_OK the next
    // chair and lead flag; when the server refuses with a card list, those
    // cards into returned (41 entries, -1 padded) and 0. Otherwise 0 with
    // every output unchanged.
    int SendThrow(const int* cards, int* returned, int* nextChair, int* leadFlag);
    int SendPass(int* nextChair, int* leadFlag);
    // On behalf of a late player: one-way, nothing comes back.
    void SendAutoThrow(int chair);
    void SendAutoPass(int chair);
    int SendWatchRequest();
    int SendWatchPermission(int watcherUserId, int allow);
    // The table record into the game state; 0 when none came.
    int RequestGameTableInfo();
    int SendQuitRequest(const char* reason);
    int SendQuitReply(int requesterUserId, int agree);
    // chair -1 sends nothing and answers 0.
    int SendTimeoutReport(int flag, int chair);
    int SendOnlineStatus(int status);
    int SendMemberNotice();
    int SendCheckInSilver(int amount);

    // The result code of the latest awaited game request (0 before any).
    std::int32_t GetLastResult() const { return m_lastResult; }

protected:
    // The application's seat table: the user on a chair, whether that user is
    // a member, the own chair's display name.
    virtual int GetChairUserId(int chair);
    virtual bool IsChairMember(int chair);
    virtual CString GetOwnDisplayName();
    virtual void SetJoinedRunningGame(bool joined);
    virtual void ApplyTableEnterRecord(const unsigned char* record, int length);

private:
    int SendOneWay(std::int32_t requestId, const unsigned char* record, std::size_t size);
    int SendAwaited(std::int32_t requestId, const unsigned char* record, std::size_t size,
                    unsigned char** reply, int* replyLength);
    void ShowMemberIcons();

    CCardGameState* m_state = nullptr;
    CardGamePanes m_panes;
    std::int32_t m_lastResult = 0;
};
