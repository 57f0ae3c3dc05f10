#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the scripted server does when a request arrives: a text of rules,
// one per line, "on ID ACTION [; ACTION]...", ID a request id or "*" for any
// other. '#' starts a comment.
enum ScriptActionKind
{
    ACTION_REPLY,      // reply CODE [BODY]: a reply with the request's serial
    ACTION_NOTIFY,     // notify ID [BODY]: a server message
    ACTION_DELAY,      // delay MS
    ACTION_DROP,       // drop: answer nothing
    ACTION_GARBAGE,    // garbage N: N bytes that are no packet
    ACTION_BAD_CRC,    // badcrc CODE: a reply whose checksum is wrong
    ACTION_OVERSIZE,   // oversize: a length word beyond the largest packet
    ACTION_CLOSE,      // close: orderly shutdown
    ACTION_RESET,      // reset: abortive close
    ACTION_CHUNK,      // chunk N: largest chunk of the later messages
};

// BODY: "echo" (the request's body), "text <rest of the action>", "bytes N",
// "greeting" (the greeting the client sent), "serial" (the request's serial
// as decimal text); none: empty.
enum ScriptBodyKind
{
    BODY_EMPTY,
    BODY_ECHO,
    BODY_TEXT,
    BODY_BYTES,
    BODY_GREETING,
    BODY_SERIAL,
};

struct ScriptAction
{
    ScriptActionKind kind = ACTION_DROP;
    std::int32_t value = 0;   // code, id, milliseconds or count
    ScriptBodyKind body = BODY_EMPTY;
    std::string text;
    std::int32_t bytes = 0;
};

class CServerScript
{
public:
    // False with a message naming the line on a bad script.
    bool Parse(const std::string& text, std::string* error);

    // The actions for a request: its rule, the "*" rule, or the default:
    // an empty reply with result code 10 when a reply is wanted.
    std::vector<ScriptAction> ActionsFor(std::int32_t requestId, bool replyWanted) const;
    // Whether a rule names this request id (the framework's answers yield to it).
    bool HasRule(std::int32_t requestId) const { return m_rules.count(requestId) != 0; }

private:
    std::map<std::int32_t, std::vector<ScriptAction>> m_rules;
    std::vector<ScriptAction> m_any;
    bool m_hasAny = false;
};
