/*
 * Plays the hall's side of the exchange with a client through window messages. Configure and
 * SetWindows must run first, since they supply the settings, key and windows used later.
 * OnGameWindow stores the client window and posts WM_APP to the hall; SendEnterData then collects
 * the table and sends it. The collected lists also serve OnShowPlayer. Replies are packed as
 * fixed-size records and pass through SendBlock, which enciphers them and applies the block test
 * modes.
 */
#include "tools/hall/hall_conversation.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "framework/app/common/enter_data.h"
#include "framework/app/common/hall_messages.h"
#include "framework/app/common/hall_records.h"
#include "tools/hall/hall_log.h"
#include "tools/hall/hall_server_query.h"

namespace
{
const char kSection[] = "Hall";
// What the local server starts every seat with, so that the player list
// shows the figures the server settles from.
const int kServerStartScore = 1000;
const int kServerStartSilver = 10000;

std::string Text(const char* key, const char* fallback, const std::string& path)
{
    // The value is cut at 1023 characters, which limits how long a player list can be. A missing
    // key gives the fallback.
    char text[1024] = {};
    ::GetPrivateProfileStringA(kSection, key, fallback, text, sizeof text, path.c_str());
    return text;
}

// "id,name,chair[,lookOn];..." in the order the entries are sent.
std::vector<HallPlayer> ParsePlayers(const std::string& text)
{
    std::vector<HallPlayer> players;
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ';'))
    {
        std::stringstream fields(item);
        // Declared inside the loop so that a missing field stays empty instead of keeping the
        // previous entry's text. "12,abc,2" therefore gives chair 2 and lookOn 0, because atoi
        // turns an empty string into 0.
        std::string id, name, chair, lookOn;
        std::getline(fields, id, ',');
        std::getline(fields, name, ',');
        std::getline(fields, chair, ',');
        std::getline(fields, lookOn, ',');
        HallPlayer p;
        p.userId = std::atoi(id.c_str());
        p.name = name;
        p.chair = std::atoi(chair.c_str());
        p.lookOn = std::atoi(lookOn.c_str());
        // Zero marks an unusable id, so empty items and those without a leading number are
        // dropped.
        if (p.userId)
            players.push_back(p);
    }
    return players;
}

// "id,id,..."
std::vector<int> ParseUserIds(const std::string& text)
{
    std::vector<int> ids;
    std::stringstream list(text);
    std::string item;
    // Items that convert to 0 are skipped, so "5,,x,7" gives 5 and 7.
    while (std::getline(list, item, ','))
        if (const int id = std::atoi(item.c_str()))
            ids.push_back(id);
    return ids;
}
}  // namespace

// The member flag is part of the hall's own record of a user, whichever
// table or chair the server reports him at.
PlayerEntry CHallConversation::EntryOf(const HallPlayer& p) const
{
    PlayerEntry e;
    e.SetUserId(p.userId);
    e.SetName(p.name.c_str());
    // HallPlayer carries no table number; all entries take the one from the settings.
    e.SetTableNo(m_settings.record.tableNo);
    e.SetChair(p.chair);
    e.SetLookOn(p.lookOn);
    e.SetScore(kServerStartScore);
    e.SetSilver(kServerStartSilver);
    if (std::find(m_members.begin(), m_members.end(), p.userId) != m_members.end())
        e.SetFlags(e.GetFlags() | USER_FLAG_MEMBER);
    return e;
}

// The result reports only whether the key could be parsed. The players and test options are loaded
// either way.
bool CHallConversation::Configure(const HallSettings& settings, const std::string& settingsPath,
                                  const std::string& deployPath)
{
    m_settings = settings;
    m_deployPath = deployPath;
    m_own.userId = settings.record.userId;
    m_own.name = settings.userName;
    m_own.chair = settings.record.chairNo;
    m_own.lookOn = settings.record.lookOn;
    m_known = ParsePlayers(Text("Players", "", settingsPath));
    for (HallPlayer p : ParsePlayers(Text("Watchers", "", settingsPath)))
    {
        // The list decides the role: whatever lookOn an entry under Watchers gives, it becomes 1.
        p.lookOn = 1;
        m_known.push_back(p);
    }
    // Only the first entry of this list and of PlayerQuit is used. With none, the id stays 0,
    // which SendEnterData takes as nothing to send.
    const std::vector<HallPlayer> joining = ParsePlayers(Text("JoinWatcher", "", settingsPath));
    if (!joining.empty())
    {
        m_joiningWatcher = joining.front();
        m_joiningWatcher.lookOn = 1;
    }
    const std::vector<HallPlayer> quitting = ParsePlayers(Text("PlayerQuit", "", settingsPath));
    if (!quitting.empty())
    {
        m_quitUser = quitting.front().userId;
        m_quitChair = quitting.front().chair;
    }
    m_members = ParseUserIds(Text("Members", "", settingsPath));
    m_signMode = Text("SignMode", "answer", settingsPath);
    m_sign = Text("Sign", "0123abcd", settingsPath);
    m_blockMode = Text("BlockMode", "", settingsPath);

    char key[80] = {};
    ::GetPrivateProfileStringA("GameHall", "HallKey", "", key, sizeof key, deployPath.c_str());
    const bool haveKey = ParseHallKey(key, m_key);
    // Wipes the key text from the stack as soon as it is parsed. Unlike a plain memset, this call
    // is not optimised away. The log line below names only where the key belongs.
    SecureZeroMemory(key, sizeof key);
    if (!haveKey)
        HallLog("no hall key in %s ([GameHall] HallKey)", deployPath.c_str());
    return haveKey;
}

// Names come from the settings; an unlisted or nameless user 42 becomes "player42".
std::string CHallConversation::NameOf(int userId) const
{
    for (const HallPlayer& p : m_known)
        if (p.userId == userId && !p.name.empty())
            return p.name;
    return "player" + std::to_string(userId);
}

void CHallConversation::CollectTable()
{
    // The lists are rebuilt on each call, so entries from an earlier announcement do not pile up.
    // The own entry goes in first and therefore leads its list.
    m_players.clear();
    m_watchers.clear();
    (m_own.lookOn ? m_watchers : m_players).push_back(m_own);
    std::vector<TablePlayer> reported;
    std::string error;
    // If the server cannot be asked, the settings' players stand in for its report, so the client
    // still gets a table.
    if (!AskServerForTable(m_settings, m_deployPath, &reported, &error))
    {
        HallLog("table from the settings: %s", error.c_str());
        for (const HallPlayer& p : m_known)
            (p.lookOn ? m_watchers : m_players).push_back(p);
        return;
    }
    for (const TablePlayer& t : reported)
    {
        // The own entry is already in its list; taking the server's copy too would show the user
        // twice.
        if (t.userId == m_own.userId)
            continue;
        HallPlayer p;
        p.userId = t.userId;
        p.name = NameOf(t.userId);
        p.chair = t.chair;
        p.lookOn = t.watching ? 1 : 0;
        (p.lookOn ? m_watchers : m_players).push_back(p);
    }
    HallLog("table from the server: %u players, %u watchers", static_cast<unsigned>(m_players.size()),
            static_cast<unsigned>(m_watchers.size()));
}

// The layout is the room record, the table record, then one entry per player followed by one per
// watcher. The counts in the table record come from the same lists as the entries, so CollectTable
// must have run.
std::vector<unsigned char> CHallConversation::BuildEnterData() const
{
    RoomRecord room;
    room.SetRoomOptions(m_settings.record.roomOptions);
    room.SetRoomConfig(m_settings.record.roomConfig);
    room.SetRoomValue(m_settings.record.roomValue);
    room.SetText(20, ROOM_TEXT_SIZE, "本地");
    room.SetText(212, ROOM_TEXT_SIZE, "测试房");
    // The local page service's address, for the banner, the advert and the notices.
    room.SetText(84, ROOM_TEXT_SIZE, m_settings.pageBase.c_str());
    room.SetText(148, ROOM_TEXT_SIZE, m_settings.pageBase.c_str());
    TableRecord table;
    table.SetInt(0, m_settings.record.tableNo);
    table.SetPlayerCount(static_cast<int32_t>(m_players.size()));
    table.SetInt(12, static_cast<int32_t>(m_watchers.size()));
    std::vector<unsigned char> data(room.m_bytes, room.m_bytes + ROOM_RECORD_SIZE);
    data.insert(data.end(), table.m_bytes, table.m_bytes + TABLE_RECORD_SIZE);
    for (const auto* list : {&m_players, &m_watchers})
        for (const HallPlayer& p : *list)
        {
            const PlayerEntry e = EntryOf(p);
            data.insert(data.end(), e.m_bytes, e.m_bytes + PLAYER_ENTRY_SIZE);
        }
    return data;
}

void CHallConversation::SendBlock(HWND receiver, int kind, const std::vector<unsigned char>& plain)
{
    std::vector<unsigned char> block = EncipherHallData(m_key, plain.data(), plain.size());
    // The "short" mode sends about half the block, rounded down to a multiple of 16: 176 bytes
    // become 80. Blocks of 16 bytes or fewer stay whole.
    if (m_blockMode == "short" && block.size() > 16)
        block.resize(block.size() / 2 - block.size() / 2 % 16);
    // The "other-window" mode names a different sender, but only if a second window was set;
    // otherwise the hall window is used.
    const HWND sender = m_blockMode == "other-window" && m_other ? m_other : m_hall;
    COPYDATASTRUCT data = {};
    data.dwData = static_cast<ULONG_PTR>(kind);
    data.cbData = static_cast<DWORD>(block.size());
    data.lpData = block.data();
    DWORD_PTR answer = 0;
    // WM_COPYDATA has to be sent rather than posted, because the data pointer is valid only during
    // the call. A zero result, such as after a timeout, is logged and not retried.
    const bool sent = ::SendMessageTimeoutA(receiver, WM_COPYDATA, reinterpret_cast<WPARAM>(sender),
                                            reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, HALL_SEND_TIMEOUT_MS,
                                            &answer) != 0;
    HallLog("sent block kind=%d of %lu bytes%s%s", kind, static_cast<unsigned long>(block.size()),
            sender == m_hall ? "" : " from another window", sent ? "" : " (not taken)");
}

// The announced table number is only logged; the records use the number from the settings.
void CHallConversation::OnGameWindow(HWND client, int tableNo)
{
    HallLog("client window announced, table=%d", tableNo);
    m_client = client;
    // The client waits in its send: answer once the send has returned.
    ::PostMessageA(m_hall, WM_APP, 0, 0);
}

void CHallConversation::SendEnterData()
{
    if (!m_client)
        return;
    // Must come before BuildEnterData, which reads the lists filled here. The watcher and the
    // departure follow as separate blocks, so the client receives the full table first.
    CollectTable();
    SendBlock(m_client, COPYDATA_ENTER_DATA, BuildEnterData());
    if (m_joiningWatcher.userId)
    {
        const PlayerEntry e = EntryOf(m_joiningWatcher);
        SendBlock(m_client, COPYDATA_WATCHER_JOINED, std::vector<unsigned char>(e.m_bytes, e.m_bytes + PLAYER_ENTRY_SIZE));
    }
    if (m_quitUser)
    {
        PlayerQuitNotice notice;
        // Window handles carry only 32 significant bits, even in 64-bit programs, so the handle
        // fits this field.
        notice.hallWindow = static_cast<int32_t>(reinterpret_cast<intptr_t>(m_hall));
        notice.userId = m_quitUser;
        notice.tableNo = m_settings.record.tableNo;
        notice.chair = m_quitChair;
        // WritePlayerQuitNotice receives only a pointer, so the buffer must already have the full
        // record size.
        std::vector<unsigned char> plain(PLAYER_QUIT_NOTICE_SIZE);
        WritePlayerQuitNotice(notice, plain.data());
        SendBlock(m_client, COPYDATA_PLAYER_QUIT, plain);
    }
}

void CHallConversation::OnGetSign(HWND dialog, uint32_t reference)
{
    HallLog("signature request %u (%s)", reference, m_signMode.c_str());
    if (m_signMode == "silent")
        return;
    // Waits one second beyond the signature timeout and then answers all the same. The sleep
    // blocks this thread, so its windows handle no messages meanwhile.
    if (m_signMode == "late")
        ::Sleep(HALL_SIGN_WAIT_MS + 1000);
    SignReply reply;
    // The "wrong-user" mode shifts the id by 1 and "unknown-reference" shifts the reference by
    // 1000. Otherwise the reference is echoed unchanged, which ties the reply to its request.
    reply.userId = m_settings.record.userId + (m_signMode == "wrong-user" ? 1 : 0);
    reply.sign = m_sign;
    reply.reference = reference + (m_signMode == "unknown-reference" ? 1000 : 0);
    std::vector<unsigned char> plain(SIGN_REPLY_SIZE);
    WriteSignReply(reply, plain.data());
    SendBlock(dialog, COPYDATA_SIGN_REPLY, plain);
}

void CHallConversation::OnShowPlayer(HWND client, int userId)
{
    HallLog("player details asked for user %d", userId);
    // The collected lists come before the settings' list, so a user at the table is described with
    // the chair and role last collected. The first match is sent and ends the search; an unknown
    // id gets no reply.
    for (const auto* list : {&m_players, &m_watchers, &m_known})
        for (const HallPlayer& p : *list)
            if (p.userId == userId)
            {
                const PlayerEntry e = EntryOf(p);
                SendBlock(client, COPYDATA_PLAYER_INFO, std::vector<unsigned char>(e.m_bytes, e.m_bytes + PLAYER_ENTRY_SIZE));
                return;
            }
}
