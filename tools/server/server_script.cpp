/*
 * Turns a script's text into lists of actions by request id and looks them up for each request.
 * Parse cuts the text into lines and each line into actions at the semicolons; ParseAction matches
 * the verb and its number, and ParseBody reads what a reply or notification carries. The first
 * error stops the parsing, and its reason passes back up to Parse, which puts the line number in
 * front.
 */
#include "tools/server/server_script.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace {

const std::int32_t RESULT_OK = 10;
const std::int32_t MAX_BYTES = 1 << 20;

// Base 0 takes the prefixes of C: "0x10" is 16 and "010" is 8. Trailing characters and values
// outside 32 bits are refused, and *out is then left unchanged.
bool ToInt(const std::string& word, std::int32_t* out)
{
    if (word.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(word.c_str(), &end, 0);
    if (*end || errno || v < INT32_MIN || v > INT32_MAX)
        return false;
    *out = static_cast<std::int32_t>(v);
    return true;
}

// Strips carriage returns too, so scripts with CRLF line ends work. For "  ab " the first kept
// position is 2 and the last is 3, giving a length of 2.
std::string Trim(const std::string& s)
{
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

bool ParseBody(std::istringstream& in, ScriptAction& action, std::string* error)
{
    std::string word;
    // The body is optional: without a word the action keeps its default.
    if (!(in >> word))
        return true;
    if (word == "echo")
        action.body = BODY_ECHO;
    else if (word == "greeting")
        action.body = BODY_GREETING;
    else if (word == "serial")
        action.body = BODY_SERIAL;
    else if (word == "text")
    {
        action.body = BODY_TEXT;
        // Takes the rest of the action, inner spaces included, so there is no check for extra
        // words. The text can hold neither '#' nor ';', since Parse has already cut at both.
        std::getline(in, action.text);
        action.text = Trim(action.text);
        return true;
    }
    else if (word == "bytes")
    {
        action.body = BODY_BYTES;
        std::string count;
        if (!(in >> count) || !ToInt(count, &action.bytes) || action.bytes < 0 ||
            action.bytes > MAX_BYTES)
        {
            *error = "bad byte count";
            return false;
        }
    }
    else
    {
        *error = "unknown body '" + word + "'";
        return false;
    }
    std::string extra;
    if (in >> extra)
    {
        *error = "unexpected '" + extra + "'";
        return false;
    }
    return true;
}

bool ParseAction(const std::string& text, ScriptAction& action, std::string* error)
{
    std::istringstream in(text);
    std::string verb;
    std::string number;
    in >> verb;
    struct Verb
    {
        const char* name;
        ScriptActionKind kind;
        bool hasValue;
        bool hasBody;
    };
    // The two flags say what may follow the verb: a number, and after it a body. A new action
    // needs a row here and a case in CServerConnection::Perform.
    static const Verb VERBS[] = {
        {"reply", ACTION_REPLY, true, true},   {"notify", ACTION_NOTIFY, true, true},
        {"delay", ACTION_DELAY, true, false},  {"drop", ACTION_DROP, false, false},
        {"garbage", ACTION_GARBAGE, true, false}, {"badcrc", ACTION_BAD_CRC, true, false},
        {"oversize", ACTION_OVERSIZE, false, false}, {"close", ACTION_CLOSE, false, false},
        {"reset", ACTION_RESET, false, false}, {"chunk", ACTION_CHUNK, true, false},
    };
    for (const Verb& v : VERBS)
    {
        if (verb != v.name)
            continue;
        action.kind = v.kind;
        if (v.hasValue && (!(in >> number) || !ToInt(number, &action.value)))
        {
            *error = "'" + verb + "' needs a number";
            return false;
        }
        // One limit serves both: 1048576 bytes of garbage, or as many milliseconds of delay, about
        // 17 minutes.
        if ((v.kind == ACTION_DELAY || v.kind == ACTION_GARBAGE) &&
            (action.value < 0 || action.value > MAX_BYTES))
        {
            *error = "'" + verb + "' out of range";
            return false;
        }
        if (v.kind == ACTION_CHUNK && (action.value < 1 || action.value > 4000))
        {
            *error = "chunk must be 1 to 4000";
            return false;
        }
        if (v.hasBody)
            return ParseBody(in, action, error);
        std::string extra;
        if (in >> extra)
        {
            *error = "unexpected '" + extra + "'";
            return false;
        }
        return true;
    }
    *error = "unknown action '" + verb + "'";
    return false;
}

} // namespace

bool CServerScript::Parse(const std::string& text, std::string* error)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line))
    {
        ++number;
        // Comments go before anything else is looked at, so a line holding only a comment counts
        // as empty but still advances the line number.
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        line = Trim(line);
        if (line.empty())
            continue;
        std::istringstream in(line);
        std::string on;
        std::string id;
        in >> on >> id;
        std::int32_t requestId = 0;
        const bool any = id == "*";
        std::string why;
        if (on != "on" || (!any && !ToInt(id, &requestId)))
            why = "expected 'on ID' or 'on *'";
        std::vector<ScriptAction> actions;
        std::string rest;
        std::getline(in, rest);
        std::istringstream parts(rest);
        std::string part;
        // Checked here because getline yields no last empty piece: "reply 10;" would split into
        // one valid action and pass.
        if (!Trim(rest).empty() && Trim(rest).back() == ';')
            why = "empty action";
        while (why.empty() && std::getline(parts, part, ';'))
        {
            ScriptAction action;
            if (Trim(part).empty())
                why = "empty action";
            else if (ParseAction(Trim(part), action, &why))
                actions.push_back(action);
        }
        if (why.empty() && actions.empty())
            why = "no actions";
        if (!why.empty())
        {
            if (error)
                *error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
        if (any)
        {
            // A later line for the same id, or another "on *", replaces the earlier actions and
            // does not add to them. Lines stored before a failing one stay stored.
            m_any = actions;
            m_hasAny = true;
        }
        else
            m_rules[requestId] = actions;
    }
    return true;
}

// An exact id wins over "on *", and the two lists are not combined. With neither, a request that
// wants a reply gets one with RESULT_OK and an unset body, and any other gets an empty list.
std::vector<ScriptAction> CServerScript::ActionsFor(std::int32_t requestId, bool replyWanted) const
{
    const auto rule = m_rules.find(requestId);
    if (rule != m_rules.end())
        return rule->second;
    if (m_hasAny)
        return m_any;
    std::vector<ScriptAction> actions;
    if (replyWanted)
    {
        ScriptAction reply;
        reply.kind = ACTION_REPLY;
        reply.value = RESULT_OK;
        actions.push_back(reply);
    }
    return actions;
}
