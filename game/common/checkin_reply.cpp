/*
 * Turns the JSON text of a check-in reply into typed records, using JsonCpp. ParseCheckInAnswer
 * picks the parser by request kind; each parser first gets a root object from ParseRoot and then
 * reads its members through the typed helpers. The helpers return false on the first failure and
 * leave its reason in the error text. Parsing goes into a local record that is copied out only at
 * the end, so a failed reply leaves the caller's record as it was.
 */
#include "game/common/checkin_reply.h"

#include <json/json.h>

#include <cstdint>
#include <exception>
#include <memory>

namespace
{
// Deep nesting is refused by the reader (it throws); replies are flat.
constexpr int kStackLimit = 16;

bool ParseRoot(const std::string& text, Json::Value* root, std::string* error)
{
    Json::CharReaderBuilder builder;
    // Nesting beyond this limit makes JsonCpp throw instead of returning false, which is why the
    // parse call sits in a try block.
    builder["stackLimit"] = kStackLimit;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try
    {
        if (!reader->parse(text.data(), text.data() + text.size(), root, &errors))
        {
            *error = text.empty() ? "empty reply" : "reply is not JSON";
            return false;
        }
    }
    catch (const std::exception&)
    {
        *error = "reply nested too deeply";
        return false;
    }
    // Valid JSON may also be a bare number or an array. Members can be looked up by name only in
    // an object, so this test has to come before the Read helpers.
    if (!root->isObject())
    {
        *error = "reply is not a JSON object";
        return false;
    }
    return true;
}

// A missing member reads as the JSON reader's default (0, false); one of
// another type, or out of range, fails the reply.
bool ReadInt(const Json::Value& object, const char* key, int low, int high, int* out,
             std::string* error)
{
    const Json::Value& value = object[key];
    // JsonCpp returns a null value for a missing member, so an explicit null in the reply is
    // treated the same way.
    if (value.isNull())
    {
        *out = 0;
        return true;
    }
    // The type test must stand first, because asInt throws on a value it cannot convert. Both
    // bounds are inclusive.
    if (!value.isInt() || value.asInt() < low || value.asInt() > high)
    {
        *error = std::string("\"") + key + "\" is not an integer in range";
        return false;
    }
    *out = value.asInt();
    return true;
}

bool ReadBool(const Json::Value& object, const char* key, bool* out, std::string* error)
{
    const Json::Value& value = object[key];
    if (value.isNull())
    {
        *out = false;
        return true;
    }
    // Only true and false pass; the numbers 0 and 1 are refused.
    if (!value.isBool())
    {
        *error = std::string("\"") + key + "\" is not a boolean";
        return false;
    }
    *out = value.asBool();
    return true;
}

// The service's own text; optional, for display only.
bool ReadMessage(const Json::Value& object, std::string* out, std::string* error)
{
    const Json::Value& value = object["Message"];
    // The output is left alone here, which gives an empty message because the callers pass a fresh
    // record.
    if (value.isNull())
        return true;
    if (!value.isString())
    {
        *error = "\"Message\" is not a string";
        return false;
    }
    *out = value.asString().substr(0, CHECKIN_MAX_MESSAGE);
    return true;
}

bool ReadDay(const Json::Value& item, CheckInDay* day, std::string* error)
{
    if (!item.isObject())
    {
        *error = "a \"Reward\" element is not an object";
        return false;
    }
    // The chain stops at the first member that fails, so the error names that member and is not
    // overwritten by a later one.
    return ReadBool(item, "IsRewarded", &day->rewarded, error) &&
           ReadBool(item, "IsCheck", &day->checkable, error) &&
           ReadInt(item, "ContinueJoinNum", 0, CHECKIN_MAX_JOIN, &day->continuousDays, error) &&
           ReadInt(item, "SilverNum", 0, CHECKIN_MAX_SILVER, &day->silver, error);
}

bool ReadDays(const Json::Value& root, CheckInQueryReply* reply, std::string* error)
{
    const Json::Value& reward = root["Reward"];
    // hasDays stays false in this case, which tells ApplyCheckInQuery to keep its current list.
    if (reward.isNull())
        return true;  // no list: the days stay as they are
    if (!reward.isArray())
    {
        *error = "\"Reward\" is not an array";
        return false;
    }
    if (reward.size() > static_cast<Json::ArrayIndex>(CHECKIN_MAX_DAYS))
    {
        *error = "\"Reward\" has too many days";
        return false;
    }
    // An empty array also counts as a list, so it replaces the known days with none.
    reply->hasDays = true;
    for (Json::ArrayIndex i = 0; i < reward.size(); ++i)
    {
        CheckInDay day;
        // Days read before the bad one remain in the record, but it is the caller's local one and
        // is dropped.
        if (!ReadDay(reward[i], &day, error))
            return false;
        reply->days.push_back(day);
    }
    return true;
}
}  // namespace

bool ParseCheckInReply(const std::string& text, CheckInQueryReply* reply, std::string* error)
{
    Json::Value root;
    CheckInQueryReply parsed;
    // The whole int range is allowed for the status, so an unfamiliar code is passed on and does
    // not fail the reply.
    if (!ParseRoot(text, &root, error) ||
        !ReadInt(root, "Status", INT32_MIN, INT32_MAX, &parsed.status, error) ||
        !ReadInt(root, "TotalJoinNum", 0, CHECKIN_MAX_JOIN, &parsed.joinedDays, error) ||
        !ReadMessage(root, &parsed.message, error) ||
        !ReadDays(root, &parsed, error))
        return false;
    *reply = parsed;
    return true;
}

bool ParseCheckInResult(const std::string& text, CheckInClaimReply* reply, std::string* error)
{
    Json::Value root;
    CheckInClaimReply parsed;
    // The status has to be read first, as it decides whether the silver amount is looked at; a
    // refused claim is still a successful parse with silver 0.
    if (!ParseRoot(text, &root, error) ||
        !ReadInt(root, "Status", INT32_MIN, INT32_MAX, &parsed.status, error) ||
        !ReadMessage(root, &parsed.message, error))
        return false;
    // A granted claim must name a silver amount the server can be told.
    if (parsed.status == CHECKIN_CLAIM_OK &&
        !ReadInt(root, "SilverNum", 0, CHECKIN_MAX_SILVER, &parsed.silver, error))
        return false;
    *reply = parsed;
    return true;
}

void ParseCheckInAnswer(int kind, const std::string& text, CheckInResult* result)
{
    result->kind = kind;
    // Clearing the text keeps a reused result from carrying the reason of an earlier failure.
    result->error.clear();
    if (kind == CHECKIN_REQ_QUERY)
        result->ok = ParseCheckInReply(text, &result->query, &result->error);
    else if (kind == CHECKIN_REQ_CLAIM)
        result->ok = ParseCheckInResult(text, &result->claim, &result->error);
    else
    {
        result->ok = false;
        result->error = "unknown request";
    }
}
