#pragma once

#include <cstdint>
#include <string>

// The socket headers come before anything that brings in <windows.h>.
#include "support/win/net_channel.h"
#include "support/win/proxy_connect_socket.h"

#include "records/player_info_record.h"
#include "framework/net/common/enter_record.h"
#include "framework/net/common/latency_stats.h"
#include "framework/net/common/packet_key.h"
#include "framework/net/common/reply_decisions.h"
#include "framework/net/common/request_head.h"
#include "platform/mfc/cstring.h"

// What the requests take from the application: the own user and seat, the
// machine id and the client's version.
struct RequestContext
{
    RequestHead head;
    std::string machineId;
    std::string userName;
    std::int32_t versionMajor = 0;
    std::int32_t versionMinor = 0;
    bool watching = false;
    // For entering: the own player's entry, the game and the room.
    bool hasOwnPlayer = false;
    PlayerInfoRecord ownPlayer;
    std::int32_t gameId = 0;
    std::int32_t enterParam = 0;
    std::int32_t roomEnterValue = 0;
    bool randomSeatRoom = false;
    // For the safe box.
    bool canUseSafeBox = false;
    std::int32_t silverInGame = 0;
    std::string windowTitle;
};

// The largest game-table record the enter and table-data replies carry.
const int GAME_TABLE_DATA_MAX = 756;

class CGameApp;

// The client's one connection to the game server: a message channel that
// connects directly or through the hall's proxy, and one synchronous request
// envelope for every request. Runs on the user-interface thread.
class CGameConnection : public CNetChannel
{
public:
    CGameConnection(const unsigned char* key, int keyBits, int cipherFlags, int compressionFlags);
    ~CGameConnection() override;

    using CNetChannel::Connect;
    using CNetChannel::SendRequest;

    // 0 until LoadPacketKey has found the key.
    virtual int SetCipherKey();
    void Close() override;
    virtual int Connect(const char* name, const char* host, int port, int* proxyFailed);
    virtual CString GetProxyHost();
    virtual void SetNotifyThread(DWORD threadId);
    virtual void LoadProxySettings(const char* path);
    // length: in the request's bytes, out the reply body's; reply: a block of
    // new[] that the caller frees with delete[], or null.
    virtual int SendRequest(CString& text, std::int32_t requestId, int& length, const void* data,
                            std::int32_t& result, unsigned char** reply, int replyWanted);
    virtual int GetRequestTimeout(std::int32_t requestId);
    virtual void GetReplyText(CString& text, std::int32_t code);

    virtual int QueryPlaying();
    virtual int RequestTableData();
    virtual int CheckVersion(CString& text, std::int32_t* serverMajor, std::int32_t* serverMinor);
    virtual int EnterGame(CString& text);
    virtual int StartGame(CString& text);
    virtual int LeaveGame(std::int32_t userId, std::int32_t chair);
    virtual int LeaveRandomSeat(CString& text, std::int32_t userId, std::int32_t chair);
    virtual int SendChat(const char* text);
    virtual int SendChatNoEcho(const char* text);
    virtual int CallPlayer(std::int32_t userId);
    virtual int PostTableValue(std::int32_t value);
    virtual int SendPulse();
    virtual int DrawLottery();
    virtual int FillEnterRecord(EnterRecord* record);
    virtual int FillPlayerInfo(PlayerInfoRecord* record);
    virtual void StoreTableData(const unsigned char* data, int length);
    // Out blocks: SAFE_BOX_OPEN_BLOCK_SIZE, SAFE_BOX_QUERY_BLOCK_SIZE and
    // LOW_INCOME_CONFIG_BLOCK_SIZE bytes, copied only from a reply that long.
    virtual int OpenSafeBox(CString& text, unsigned char* block);
    virtual int SaveToSafeBox(CString& text, std::int32_t& amount, std::int32_t& result);
    virtual int TakeFromSafeBox(CString& text, std::int32_t amount, std::int32_t passwordAnswer);
    virtual int QuerySafeBox(CString& text, unsigned char* block, std::int32_t& result);
    virtual void GetSafeBoxReplyText(CString& text, std::int32_t code);
    virtual void GetErrorText(CString& text, std::int32_t code);
    virtual int GetLowIncomeConfig(CString& text, std::int32_t value, unsigned char* block);
    virtual int TakeLowIncome(CString& text, std::int32_t value, std::int32_t kind, std::int32_t& amount);
    virtual int TakeLowIncomeEx(CString& text, std::int32_t value, std::int32_t kind, std::int32_t& amount);
    // Another table for a player; a too-frequent change is told in the chat.
    virtual int ChangeTable(CString& text);
    // A random table, for a player in rooms with configuration bits 1 and 7;
    // success stops the table view's start deadline.
    virtual int RequestRandomTable(CString& text);
    // A start request whose replies are those of the random table.
    virtual int StartWithLimits(CString& text);

    // The packet key from the deployment settings file ([GameServer]
    // PacketKey); false when it is missing or malformed. Never logged.
    bool LoadPacketKey(const char* path);
    // The values for the request records: those set here, else the
    // application's at the time of each request.
    virtual RequestContext GetRequestContext();
    void SetRequestContext(const RequestContext& context)
    {
        m_context = context;
        m_hasContext = true;
    }
    // Tests shorten every wait to at most this many milliseconds (0: the
    // time-outs by request id as they stand).
    void SetRequestTimeoutCap(std::uint32_t ms) { m_timeoutCapMs = ms; }
    // The game-table record of the latest reply that carried one.
    const std::string& GetTableData() const { return m_tableData; }
    // What the latest enter reply asked of the application.
    const EnterDecision& GetLastEnterDecision() const { return m_lastEnter; }
    // A user's chair at the own table, -1 when unknown.
    virtual std::int32_t GetUserChair(std::int32_t userId);
    // The running application, looked up at each use; null when the
    // process's application is not a game.
    static CGameApp* GetApp();

protected:
    int SendChatRecord(std::int32_t requestId, const char* text);
    int SendSafeBoxQuery(CString& text, std::int32_t requestId, unsigned char* block, std::size_t blockSize,
                         std::int32_t& result);
    int SendSafeBoxTransfer(CString& text, std::int32_t direction, std::int32_t& amount,
                            std::int32_t passwordAnswer, std::int32_t& result);
    int SendLowIncome(CString& text, std::int32_t requestId, std::int32_t value, std::int32_t kind,
                      std::int32_t& amount);
    int SendHeadRecord(CString& text, std::int32_t requestId, std::int32_t& result, unsigned char** reply,
                       int& length, int replyWanted);
    // A request that may start the table: success stops the no-start
    // countdown, a silver limit offers the safe box.
    int SendTableStart(CString& text, std::int32_t requestId);

private:
    int m_serverPort = 0;
    char m_name[32] = {};
    char m_host[104] = {};
    int m_proxyNeed = 0;
    int m_proxyPort = 0;
    int m_proxyType = 0;
    char m_proxyHost[32] = {};
    char m_proxyUser[32] = {};
    char m_proxyPassword[32] = {};
    DWORD m_notifyThread = 0;
    CProxyConnectSocket m_proxySocket;
    CLatencyStats m_latency;

    unsigned char m_packetKey[PACKET_KEY_BYTES] = {};
    bool m_havePacketKey = false;
    RequestContext m_context;
    bool m_hasContext = false;
    std::uint32_t m_timeoutCapMs = 0;
    std::string m_tableData;
    EnterDecision m_lastEnter;
};
