#pragma once
// The hall's half of the conversation with the client: the enter data that
// answers the client's announcement (the users the local server has at the
// table), the answers to signature and
// player-detail requests, watcher arrivals and departures, all enciphered
// with the hall key. Test options in [Hall] make it misbehave on purpose.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/app/common/hall_cipher.h"
#include "records/player_entry.h"
#include "tools/hall/hall_settings.h"

struct HallPlayer
{
    int userId = 0;
    std::string name;
    int chair = 0;
    int lookOn = 0;
};

class CHallConversation
{
public:
    // Reads the players and the test options from the hall's settings file
    // and the hall key from the deployment settings; false without a key.
    bool Configure(const HallSettings& settings, const std::string& settingsPath, const std::string& deployPath);
    void SetWindows(HWND hall, HWND other) { m_hall = hall; m_other = other; }

    // WM_HALL_GAME_WINDOW arrived: answered once it has returned.
    void OnGameWindow(HWND client, int tableNo);
    // After the announcement: the enter data, then the configured watcher and departure.
    void SendEnterData();
    void OnGetSign(HWND dialog, uint32_t reference);
    void OnShowPlayer(HWND client, int userId);

private:
    // The own entry and the users the local server reports at the table,
    // named as the settings name them; the settings' players when the
    // server cannot be asked.
    void CollectTable();
    std::string NameOf(int userId) const;
    PlayerEntry EntryOf(const HallPlayer& p) const;
    std::vector<unsigned char> BuildEnterData() const;
    void SendBlock(HWND receiver, int kind, const std::vector<unsigned char>& plain);

    HallSettings m_settings;
    std::string m_deployPath;
    HallPlayer m_own;
    // [Hall] Players and Watchers: names, and the table without a server.
    std::vector<HallPlayer> m_known;
    std::vector<HallPlayer> m_players;
    std::vector<HallPlayer> m_watchers;
    // [Hall] Members: the users whose records carry the member flag.
    std::vector<int> m_members;
    HallPlayer m_joiningWatcher;
    int m_quitUser = 0;
    int m_quitChair = 0;
    std::string m_signMode = "answer";
    std::string m_sign;
    std::string m_blockMode;
    unsigned char m_key[HALL_KEY_BYTES] = {};
    HWND m_hall = nullptr;
    HWND m_other = nullptr;
    HWND m_client = nullptr;
};
