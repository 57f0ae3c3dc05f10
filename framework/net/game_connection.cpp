/*
 * Carries the client's requests to the game server over one channel, opened directly or through a
 * proxy tunnel. A request method typically builds a record from GetRequestContext, hands it to
 * SendRequest and reads the result code and reply body that come back, while DecideRequestOutcome
 * judges whether the exchange succeeded. The packet key must be loaded before SetCipherKey can
 * succeed, and the proxy settings and the notify thread must be set before Connect, which reads
 * them. Reply times gather in m_latency until SendPulse takes them.
 */
#include "framework/net/game_connection.h"

#include "framework/app/game_app.h"

#include <cstring>
#include <vector>

#include "framework/net/common/action_record.h"
#include "framework/net/common/chat_record.h"
#include "framework/net/common/reply_decisions.h"
#include "framework/net/common/request_ids.h"
#include "framework/net/common/request_outcome.h"
#include "framework/net/common/request_timeout.h"
#include "framework/net/common/result_codes.h"
#include "framework/net/common/result_texts.h"
#include "framework/net/common/small_records.h"
#include "framework/net/common/version_reply.h"
#include "support/codec_flags.h"
#include "support/greeting.h"
#include "support/log.h"
#include "support/net_limits.h"

namespace
{

const int kConnectSeconds = 10;
const int kAttachSeconds = 5;
const int kGreetingWaitMs = 10000;

void CopyText(char* field, std::size_t size, const char* text)
{
    // strncpy writes no terminator when the text fills the field, so the last byte is set by hand.
    // A name of 40 characters keeps its first 31 in the 32-byte m_name.
    std::strncpy(field, text ? text : "", size - 1);
    field[size - 1] = '\0';
}

// EnterGame copies ENTER_PLAYER_INFO_SIZE bytes out of a player record, so with unequal sizes it
// would read past the record or cut it short.
static_assert(ENTER_PLAYER_INFO_SIZE == PLAYER_INFO_SIZE, "the enter request carries the player record whole");

// Takes the pointer by reference and nulls it, so the same variable cannot lead to the freed block
// again. A null reply is fine, since delete[] ignores it.
void FreeReply(unsigned char*& reply)
{
    delete[] reply;
    reply = nullptr;
}

}  // namespace

CGameConnection::CGameConnection(const unsigned char* key, int keyBits, int cipherFlags, int compressionFlags)
    : CNetChannel(key, keyBits, cipherFlags, compressionFlags, 1, NET_MAX_CHUNK)
{
}

CGameConnection::~CGameConnection() = default;

bool CGameConnection::LoadPacketKey(const char* path)
{
    char text[128] = {};
    ::GetPrivateProfileStringA("GameServer", "PacketKey", "", text, sizeof text, path);
    // The flag follows the latest load, so a failed reload makes SetCipherKey refuse even if an
    // earlier load had found a key.
    m_havePacketKey = ParsePacketKey(text, m_packetKey);
    if (!m_havePacketKey)
        LogWrite("packet key missing or malformed in the deployment settings");
    return m_havePacketKey;
}

int CGameConnection::SetCipherKey()
{
    // Without the deployment's key no message could be read by the server.
    if (!m_havePacketKey)
    {
        LogWrite("no packet key loaded; the cipher is not set");
        return 0;
    }
    return CNetChannel::SetCodec(m_packetKey, 128, CODEC_AES, 0);
}

void CGameConnection::Close()
{
    // Once Connect has detached a tunnel, the channel's Close is what ends the connection; closing
    // the proxy socket covers a handle not yet handed over.
    m_proxySocket.Close();
    CNetChannel::Close();
}

int CGameConnection::Connect(const char* name, const char* host, int port, int* proxyFailed)
{
    CWaitCursor wait;
    // The old connection goes first, so a failed attempt leaves the channel closed and not on its
    // former server.
    CNetChannel::Close();
    int connected = 0;
    if (m_proxyNeed != 0)
    {
        // An empty user name is passed as null, and the password is then withheld too, even if the
        // settings hold one.
        const char* user = m_proxyUser[0] ? m_proxyUser : nullptr;
        if (!m_proxySocket.ConnectBlocking(host, static_cast<UINT>(port), m_proxyType, m_proxyHost, m_proxyPort,
                                           user, user ? m_proxyPassword : nullptr, kConnectSeconds, 1))
        {
            LogWrite("connect through proxy %s:%d failed (error %d)", m_proxyHost, m_proxyPort,
                     m_proxySocket.GetLastProxyError());
            m_proxySocket.Close();
            // The flag is only ever set to 1 here, so the caller clears it beforehand. A failure
            // in AttachConnected, after the proxy has let the tunnel through, leaves it as it was.
            if (proxyFailed)
                *proxyFailed = 1;
            return 0;
        }
        // The channel owns the tunnel from here: the proxy socket lets it go,
        // so that closing one never closes the other's handle.
        const SOCKET tunnel = m_proxySocket.Detach();
        connected = CNetChannel::AttachConnected(tunnel, nullptr, m_notifyThread, 0, GREETING_TEXT, GREETING_LENGTH,
                                                 kGreetingWaitMs, nullptr, 0, kAttachSeconds);
    }
    else
    {
        connected = CNetChannel::Connect(host, port, kConnectSeconds, nullptr, m_notifyThread, 0, GREETING_TEXT,
                                         GREETING_LENGTH, kGreetingWaitMs, 0);
    }
    if (connected)
    {
        // Port, name and host are recorded only for a connection that came up; after a failed
        // attempt they still hold the previous values.
        m_serverPort = port;
        CopyText(m_name, sizeof m_name, name);
        CopyText(m_host, sizeof m_host, host);
    }
    return connected;
}

CString CGameConnection::GetProxyHost()
{
    return CString(m_proxyHost);
}

void CGameConnection::SetNotifyThread(DWORD threadId)
{
    m_notifyThread = threadId;
}

void CGameConnection::LoadProxySettings(const char* path)
{
    // Missing entries fall back to no proxy, port 1080 and type 3. Loading does not touch an open
    // connection: the values take effect at the next Connect.
    m_proxyNeed = static_cast<int>(::GetPrivateProfileIntA("PROXY", "Need", 0, path));
    m_proxyPort = static_cast<int>(::GetPrivateProfileIntA("PROXY", "Port", 1080, path));
    m_proxyType = static_cast<int>(::GetPrivateProfileIntA("PROXY", "Sock", 3, path));
    ::GetPrivateProfileStringA("PROXY", "Host", "", m_proxyHost, sizeof m_proxyHost, path);
    ::GetPrivateProfileStringA("PROXY", "User", "", m_proxyUser, sizeof m_proxyUser, path);
    ::GetPrivateProfileStringA("PROXY", "pwd", "", m_proxyPassword, sizeof m_proxyPassword, path);
}

int CGameConnection::GetRequestTimeout(std::int32_t requestId)
{
    return DefaultRequestTimeout(requestId);
}

void CGameConnection::GetReplyText(CString& text, std::int32_t code)
{
    // When the code has no reply text, text is left alone, so a message already in it survives.
    if (const char* reply = ReplyTextFor(code))
        text = reply;
}

// The path under the request methods here. Connection state, send result, time-out and answer are
// gathered in a ChannelResult, and DecideRequestOutcome says from that what goes into result, text
// and reply. Without a connection nothing is sent, but the decision is still made, so the caller's
// outputs are settled in the same way.
int CGameConnection::SendRequest(CString& text, std::int32_t requestId, int& length, const void* data,
                                 std::int32_t& result, unsigned char** reply, int replyWanted)
{
    CWaitCursor wait;
    // Cleared before anything can fail, so the caller never sees a stale pointer, whatever the
    // outcome.
    if (reply)
        *reply = nullptr;
    ChannelResult channel;
    channel.connected = CNetChannel::IsConnected() != 0;
    channel.replyWanted = replyWanted != 0;
    NetMessage answer;
    DWORD elapsed = 0;
    if (channel.connected)
    {
        MessageEnvelope envelope;
        envelope.socket = static_cast<std::int32_t>(CNetChannel::GetSocket());
        envelope.replyWanted = replyWanted ? 1 : 0;
        NetMessage request;
        request.header.id = requestId;
        request.bodyLength = length;
        // The request only borrows the caller's buffer, which is a stack array in the
        // record-sending methods. That is why just the answer's body is freed below.
        request.body = static_cast<unsigned char*>(const_cast<void*>(data));
        const std::uint32_t waitMs = RequestWaitMs(GetRequestTimeout(requestId), m_timeoutCapMs);
        const DWORD start = ::GetTickCount();
        int timedOut = 0;
        channel.sent = CNetChannel::SendRequest(&envelope, &request, &answer, &timedOut,
                                                static_cast<int>(waitMs), 0, 0, 1, nullptr, 0) != 0;
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // gives 32 ms.
        elapsed = ::GetTickCount() - start;
        channel.timedOut = timedOut != 0;
        channel.replyCode = answer.header.id;
        channel.body = answer.body;
        // A negative length becomes 0, because the cast to size_t would otherwise turn it into a
        // huge one.
        channel.length = answer.bodyLength > 0 ? static_cast<std::size_t>(answer.bodyLength) : 0;
    }

    const RequestOutcome outcome = DecideRequestOutcome(channel);
    if (outcome.countLatency)
        m_latency.Add(elapsed);
    if (outcome.setCode)
        result = outcome.code;
    if (outcome.textAction == OUTCOME_TEXT_SET)
        text = outcome.text.c_str();
    // From here on length describes the reply. It stays 0 unless a body is handed over, so a
    // caller cannot mistake the size of its own request for that of a reply.
    length = 0;
    if (outcome.keepBody && reply)
    {
        *reply = answer.body;
        length = answer.bodyLength;
        // The block belongs to the caller now; clearing the pointer keeps FreeNetMessageBody from
        // freeing it as well.
        answer.body = nullptr;
        answer.bodyLength = 0;
    }
    FreeNetMessageBody(&answer);
    // This lookup goes by result, so it must come after outcome.code has been stored there.
    if (outcome.textAction == OUTCOME_TEXT_REPLY)
        GetReplyText(text, result);
    return outcome.ok ? 1 : 0;
}

CGameApp* CGameConnection::GetApp()
{
    return dynamic_cast<CGameApp*>(AfxGetApp());
}

RequestContext CGameConnection::GetRequestContext()
{
    // The application's values as they stand at this request: the own entry
    // arrives with the hall's enter data, the chair may change later.
    if (!m_hasContext)
    {
        if (CGameApp* app = GetApp())
            return app->BuildRequestContext();
    }
    return m_context;
}

std::int32_t CGameConnection::GetUserChair(std::int32_t userId)
{
    CGameApp* app = GetApp();
    return app ? app->GetUserChair(userId) : -1;
}

int CGameConnection::SendHeadRecord(CString& text, std::int32_t requestId, std::int32_t& result,
                                    unsigned char** reply, int& length, int replyWanted)
{
    unsigned char record[HEAD_RECORD_SIZE];
    WriteHeadRecord(record, GetRequestContext().head);
    // length is set here, so callers pass it only to receive the size of the reply body.
    length = static_cast<int>(sizeof record);
    return SendRequest(text, requestId, length, record, result, reply, replyWanted);
}

// Sends the check without a body and compares the reply with the version in the context. For an
// own 2.5, a server at 3.1 sets serverMajor to 3 and leaves serverMinor alone, while a server at
// 2.7 sets only serverMinor, to 7. An older server or a missing reply sets neither.
int CGameConnection::CheckVersion(CString& text, std::int32_t* serverMajor, std::int32_t* serverMinor)
{
    CWaitCursor wait;
    const RequestContext context = GetRequestContext();
    int length = 0;
    std::int32_t result = 0;
    unsigned char* reply = nullptr;
    const bool replied = SendRequest(text, REQ_CHECK_VERSION, length, nullptr, result, &reply, 1) != 0;
    const std::size_t size = length > 0 ? static_cast<std::size_t>(length) : 0;
    const VersionVerdict verdict = JudgeVersion(replied, reply, size, context.versionMajor, context.versionMinor);
    // The numbers are read before the block is freed; with a null reply both are 0.
    const VersionReply server = ReadVersionReply(reply, size);
    FreeReply(reply);
    // An answer with an empty body gets the same verdict as no answer at all, and this log line is
    // what tells the two apart.
    if (verdict == VERSION_NO_REPLY && replied)
        LogWrite("version check answered with result %d and %d bytes", result, length);
    if (verdict == VERSION_CLIENT_TOO_OLD && serverMajor)
        *serverMajor = server.major;
    if (verdict == VERSION_CLIENT_UPDATE && serverMinor)
        *serverMinor = server.minor;
    // A verdict's text replaces whatever SendRequest put there; for VERSION_OK there is none, and
    // text stays as it is.
    if (const char* verdictText = VersionVerdictText(verdict))
        text = verdictText;
    return verdict == VERSION_OK ? 1 : 0;
}

int CGameConnection::FillEnterRecord(EnterRecord* record)
{
    const RequestContext context = GetRequestContext();
    // Without an own player the record stays as the caller made it. EnterGame tests userId
    // afterwards and does not use this return value.
    if (!context.hasOwnPlayer)
        return 0;
    record->userId = context.ownPlayer.GetUserId();
    record->playerFlags = context.ownPlayer.GetFlags();
    record->gameId = context.gameId;
    record->roomId = context.head.roomId;
    record->tableNo = context.head.tableNo;
    record->chairNo = context.head.chairNo;
    record->machineId = context.machineId;
    record->watching = context.watching ? 1 : 0;
    record->enterParam = context.enterParam;
    record->roomEnterValue = context.roomEnterValue;
    return 1;
}

int CGameConnection::FillPlayerInfo(PlayerInfoRecord* record)
{
    const RequestContext context = GetRequestContext();
    if (!context.hasOwnPlayer)
        return 0;
    *record = context.ownPlayer;
    return 1;
}

void CGameConnection::StoreTableData(const unsigned char* data, int length)
{
    // An empty block changes nothing, so the table data of an earlier reply remains available.
    if (!data || length <= 0)
        return;
    // The copy kept here is capped: of an 800-byte reply it holds the first 756 bytes, while the
    // application is given the full length.
    m_tableData.assign(reinterpret_cast<const char*>(data),
                       static_cast<std::size_t>(length < GAME_TABLE_DATA_MAX ? length : GAME_TABLE_DATA_MAX));
    if (CGameApp* app = GetApp())
        app->StoreGameTableInfo(data, static_cast<std::size_t>(length));
}

int CGameConnection::EnterGame(CString& text)
{
    EnterRecord record;
    PlayerInfoRecord player;
    FillEnterRecord(&record);
    FillPlayerInfo(&player);
    // A zero user id ends the call before anything is sent, with the text for
    // REQ_RESULT_NO_OBJECT.
    if (record.userId == 0)
    {
        text = ResultCodeText(REQ_RESULT_NO_OBJECT);
        return 0;
    }
    unsigned char data[ENTER_REQUEST_WITH_PLAYER_SIZE] = {};
    WriteEnterRecord(data, record);
    int length = static_cast<int>(ENTER_RECORD_SIZE);
    // For a random-seat room the player record follows directly behind the enter record. Otherwise
    // length stays at ENTER_RECORD_SIZE and the zeroed rest of the buffer is not sent.
    if (GetRequestContext().randomSeatRoom)
    {
        std::memcpy(data + ENTER_RECORD_SIZE, player.m_bytes, ENTER_PLAYER_INFO_SIZE);
        length = static_cast<int>(ENTER_REQUEST_WITH_PLAYER_SIZE);
    }
    std::int32_t result = 0;
    unsigned char* reply = nullptr;
    const bool replied = SendRequest(text, REQ_ENTER_GAME, length, data, result, &reply, 1) != 0;
    const std::size_t size = length > 0 ? static_cast<std::size_t>(length) : 0;
    // The whole decision is kept, so GetLastEnterDecision can tell more than the 0 or 1 returned
    // here.
    m_lastEnter = DecideEnter(replied, result, size, GetRequestContext().watching);
    // The table data has to be copied before FreeReply releases the block it lies in.
    if (m_lastEnter.storeTableData)
        StoreTableData(reply, length);
    FreeReply(reply);
    return m_lastEnter.ok ? 1 : 0;
}

int CGameConnection::RequestTableData()
{
    CString text;
    std::int32_t result = 0;
    unsigned char* reply = nullptr;
    int length = 0;
    const bool replied = SendHeadRecord(text, REQ_TABLE_DATA, result, &reply, length, 1) != 0;
    // An OK result with an empty body does not count: the call returns 0 and the earlier table
    // data stays.
    const bool stored = replied && result == REQ_RESULT_OK && reply && length > 0;
    if (stored)
        StoreTableData(reply, length);
    FreeReply(reply);
    return stored ? 1 : 0;
}

int CGameConnection::QueryPlaying()
{
    CString text;
    std::int32_t result = 0;
    unsigned char* reply = nullptr;
    int length = 0;
    const bool replied = SendHeadRecord(text, REQ_QUERY_PLAYING, result, &reply, length, 1) != 0;
    std::int32_t options = 0;
    // The room's options follow the latest reply.
    CGameApp* app = GetApp();
    // This does not look at result, so the options are updated from a readable reply whatever its
    // code says.
    if (replied && app && ReadFirstInt(reply, static_cast<std::size_t>(length), options))
        app->GetTables().room.SetRoomOptions(options);
    FreeReply(reply);
    if (!replied)
        LogWrite("playing query failed with result %d; taken as not playing", result);
    return DecidePlaying(replied, result) ? 1 : 0;
}

int CGameConnection::StartGame(CString& text)
{
    // Emptied first, so that a message from an earlier call is not taken for one about this start.
    text.Empty();
    std::int32_t result = 0;
    int length = 0;
    // No reply is asked for, so the return value speaks of the sending and not of whether the
    // table starts.
    return SendHeadRecord(text, REQ_START, result, nullptr, length, 0);
}

int CGameConnection::LeaveGame(std::int32_t userId, std::int32_t chair)
{
    const RequestContext context = GetRequestContext();
    unsigned char record[ACTION_RECORD_SIZE];
    // The user and chair come from the caller and only the head from the context, so the two may
    // name different users.
    WriteActionRecord(record, MakeActionRecord(context.head, userId, chair, context.machineId.c_str()));
    CString text;
    std::int32_t result = 0;
    int length = static_cast<int>(sizeof record);
    return SendRequest(text, REQ_LEAVE_GAME, length, record, result, nullptr, 0);
}

int CGameConnection::LeaveRandomSeat(CString& text, std::int32_t userId, std::int32_t chair)
{
    text.Empty();
    const RequestContext context = GetRequestContext();
    unsigned char record[ACTION_RECORD_SIZE];
    WriteActionRecord(record, MakeActionRecord(context.head, userId, chair, context.machineId.c_str()));
    std::int32_t result = 0;
    unsigned char* reply = nullptr;
    int length = static_cast<int>(sizeof record);
    const bool replied = SendRequest(text, REQ_LEAVE_RANDOM_SEAT, length, record, result, &reply, 1) != 0;
    // The decision is made from the reply body, so it must come before the block is freed.
    const LeaveSeatDecision decision =
        DecideLeaveRandomSeat(replied, result, reply, static_cast<std::size_t>(length));
    FreeReply(reply);
    // Without a reply the result is 0, as for a decision not to keep open, but text still holds
    // what SendRequest left in it.
    if (!replied)
        return 0;
    if (decision.keepOpen)
        text = decision.text.c_str();
    return decision.keepOpen ? 1 : 0;
}

int CGameConnection::SendChatRecord(std::int32_t requestId, const char* text)
{
    const RequestContext context = GetRequestContext();
    ChatRecord chat;
    chat.head = context.head;
    chat.machineId = context.machineId;
    // A null text is sent as an empty one.
    chat.text = text ? text : "";
    unsigned char record[CHAT_RECORD_SIZE];
    WriteChatRecord(record, chat);
    CString error;
    std::int32_t result = 0;
    int length = static_cast<int>(sizeof record);
    return SendRequest(error, requestId, length, record, result, nullptr, 0);
}

int CGameConnection::SendChat(const char* text)
{
    return SendChatRecord(REQ_CHAT, text);
}

int CGameConnection::SendChatNoEcho(const char* text)
{
    return SendChatRecord(REQ_CHAT_NO_ECHO, text);
}

int CGameConnection::CallPlayer(std::int32_t userId)
{
    unsigned char record[CALL_RECORD_SIZE];
    // The chair is looked up at the moment of the call; an unknown one goes into the record as -1.
    WriteCallRecord(record, GetRequestContext().head, userId, GetUserChair(userId));
    CString text;
    std::int32_t result = 0;
    int length = static_cast<int>(sizeof record);
    return SendRequest(text, REQ_CALL_PLAYER, length, record, result, nullptr, 0);
}

int CGameConnection::PostTableValue(std::int32_t value)
{
    unsigned char record[TABLE_VALUE_RECORD_SIZE];
    // The value takes bytes 16 to 19 of the 36-byte record. The same writer serves
    // GetLowIncomeConfig with another size and offset.
    WriteHeadAndValue(record, sizeof record, GetRequestContext().head, TABLE_VALUE_OFFSET, value);
    CString text;
    std::int32_t result = 0;
    int length = static_cast<int>(sizeof record);
    return SendRequest(text, REQ_POST_TABLE_VALUE, length, record, result, nullptr, 0);
}

int CGameConnection::SendPulse()
{
    std::uint32_t average = 0;
    std::uint32_t maximum = 0;
    // The figures are taken before the request goes out, so the time of this pulse cannot be among
    // them.
    m_latency.TakePulse(average, maximum);
    PulseRecord pulse;
    pulse.userId = GetRequestContext().head.userId;
    pulse.averageMs = static_cast<std::int32_t>(average);
    pulse.maximumMs = static_cast<std::int32_t>(maximum);
    unsigned char record[PULSE_RECORD_SIZE];
    WritePulseRecord(record, pulse);
    CString text;
    std::int32_t result = 0;
    int length = static_cast<int>(sizeof record);
    return SendRequest(text, REQ_PULSE, length, record, result, nullptr, 0);
}

void CGameConnection::GetSafeBoxReplyText(CString& text, std::int32_t code)
{
    // Assigns for whatever code it is given, unlike GetReplyText and GetErrorText, which keep the
    // old text when they find none.
    text = SafeBoxReplyTextFor(code);
}

void CGameConnection::GetErrorText(CString& text, std::int32_t code)
{
    if (const char* error = AccountErrorTextFor(code))
        text = error;
}
