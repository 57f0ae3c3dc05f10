#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The server's answers to the framework's requests: version check, entering a
// table, the playing query, leaving, chat and calls relayed to the table, the
// pulse. A script rule for a request id takes precedence over these answers.

// Section [Framework] of the deployment settings file.
struct FrameworkSettings
{
    std::int32_t versionMajor = 4;     // VersionMajor: the version the server requires
    std::int32_t versionMinor = 1;     // VersionMinor
    std::int32_t enterRefusal = 0;     // EnterRefusal: a result code every enter gets; 0 seats
    bool playing = false;              // Playing: the playing query answers "in progress"
    std::int32_t roomOptions = 0;      // RoomOptions: sent with the playing query's answer
    std::int32_t leaveSeatCode = 10;   // LeaveSeatCode: the answer to leaving a random seat
    std::int32_t leaveSeatWait = 0;    // LeaveSeatWait: seconds sent with REQ_RESULT_MUST_WAIT
};

// Missing keys keep their defaults; a missing file reads as no settings.
FrameworkSettings ReadFrameworkSettings(const std::string& path);
void SetFrameworkSettings(const FrameworkSettings& settings);

struct FrameworkAnswer
{
    bool reply = false;   // false: nothing goes back
    std::int32_t code = 0;
    std::string body;
};

// Sends a server message to a client: id and body. False when it could not.
using NoticeSender = std::function<bool(std::int32_t id, const std::string& body)>;

// One client's part in the shared tables. Leaving (or the connection's end)
// frees its seat.
class CFrameworkSession
{
public:
    explicit CFrameworkSession(NoticeSender send);
    ~CFrameworkSession();
    CFrameworkSession(const CFrameworkSession&) = delete;
    CFrameworkSession& operator=(const CFrameworkSession&) = delete;

    // Leaves the shared tables: no notices reach this session afterwards.
    // Called before the connection's socket closes; the destructor does it too.
    void Stop();

    // False for ids that are not the framework's.
    bool Answer(std::int32_t requestId, const unsigned char* body, std::size_t length, FrameworkAnswer* answer);

private:
    // Seated or watching at the same table of the same room.
    bool AtTableOf(const CFrameworkSession& other) const;
    FrameworkAnswer Enter(const unsigned char* body, std::size_t length);
    // The users at a table, for the local hall's enter data.
    FrameworkAnswer TablePlayers(const unsigned char* body, std::size_t length) const;
    void Leave(const unsigned char* body, std::size_t length);
    void Relay(std::int32_t id, const unsigned char* body, std::size_t length);
    void CallPlayer(const unsigned char* body, std::size_t length);

    NoticeSender m_send;
    std::int32_t m_userId = 0;
    std::int32_t m_roomId = 0;
    std::int32_t m_tableNo = -1;
    std::int32_t m_chairNo = -1;
    bool m_watching = false;
};
