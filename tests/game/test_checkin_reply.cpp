/*
 * Feeds reply texts to the check-in parsers and compares the records they fill. Query replies and
 * claim replies have a parser each, and ParseCheckInAnswer picks one by request kind and wraps the
 * outcome in a single result record. The rule throughout is that an absent member reads as zero or
 * false, while a member of the wrong type or out of range fails the whole reply. A failed reply
 * leaves an error text and does not touch the record's fields.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/common/checkin_reply.h"

namespace
{
const char kDay[] = R"({"ContinueJoinNum":1,"IsRewarded":true,"IsCheck":false,"SilverNum":10})";

std::string Days(int count)
{
    std::string list = "[";
    // The comma goes before every entry but the first, so Days(2) has one comma and Days(0) would
    // be an empty list.
    for (int i = 0; i < count; ++i)
        list += std::string(i ? "," : "") + kDay;
    return list + "]";
}
}  // namespace

TEST(CheckInReply, FullQueryReplyFillsEveryField)
{
    // The adjacent literals join into one JSON text. The two days carry opposite flags, so reading
    // IsRewarded and IsCheck the wrong way round would show.
    const std::string text =
        R"({"Status":0,"Message":"ok","TotalJoinNum":2,"Reward":[)"
        R"({"ContinueJoinNum":1,"IsRewarded":true,"IsCheck":false,"SilverNum":10},)"
        R"({"ContinueJoinNum":2,"IsRewarded":false,"IsCheck":true,"SilverNum":120}]})";
    CheckInQueryReply reply;
    std::string error;
    ASSERT_TRUE(ParseCheckInReply(text, &reply, &error)) << error;
    EXPECT_EQ(reply.status, 0);
    EXPECT_EQ(reply.joinedDays, 2);
    EXPECT_EQ(reply.message, "ok");
    ASSERT_TRUE(reply.hasDays);
    ASSERT_EQ(reply.days.size(), 2u);
    EXPECT_TRUE(reply.days[0].rewarded);
    EXPECT_FALSE(reply.days[0].checkable);
    EXPECT_EQ(reply.days[1].continuousDays, 2);
    EXPECT_TRUE(reply.days[1].checkable);
    EXPECT_EQ(reply.days[1].silver, 120);
}

TEST(CheckInReply, QueryRepliesTable)
{
    struct Case
    {
        std::string text;
        bool ok;
        // Tells an empty list from no list: "Reward":[] gives true with 0 days, while null or an
        // absent member gives false.
        bool hasDays;
        size_t days;
    };
    // 31 days is the longest list accepted, and 32 fails the reply instead of being cut. A whole
    // number written as 1.0 is accepted, but 1.5, a quoted "0" and 99999999999, which does not fit
    // 32 bits, are not. The flags must be real booleans, so IsRewarded 1 fails. The deeply nested
    // brackets must be refused without running out of stack, both as the whole text and inside a
    // member.
    const Case cases[] = {
        {R"({"Status":2,"TotalJoinNum":0})", true, false, 0},
        {R"({"Status":0,"TotalJoinNum":0,"Reward":null})", true, false, 0},
        {R"({"Status":0,"TotalJoinNum":0,"Reward":[]})", true, true, 0},
        {R"({"Status":0,"TotalJoinNum":3,"Reward":)" + Days(5) + "}", true, true, 5},
        {R"({"Status":0,"TotalJoinNum":3,"Reward":)" + Days(31) + "}", true, true, 31},
        {R"({"Status":0,"TotalJoinNum":3,"Reward":)" + Days(32) + "}", false, false, 0},
        {R"({"Status":1.0,"TotalJoinNum":0})", true, false, 0},
        {"", false, false, 0},
        {"garbage<html>", false, false, 0},
        {"[1,2]", false, false, 0},
        {"42", false, false, 0},
        {R"("Status")", false, false, 0},
        {R"({"Status":0,"TotalJoinNum":0)", false, false, 0},
        {R"({"TotalJoinNum":0})", true, false, 0},   // a missing member reads as 0
        {R"({"Status":"0","TotalJoinNum":0})", false, false, 0},
        {R"({"Status":1.5,"TotalJoinNum":0})", false, false, 0},
        {R"({"Status":99999999999,"TotalJoinNum":0})", false, false, 0},
        {R"({"Status":0})", true, false, 0},
        {"{}", true, false, 0},
        {R"({"Status":0,"TotalJoinNum":-1})", false, false, 0},
        {R"({"Status":0,"TotalJoinNum":true})", false, false, 0},
        {R"({"Status":0,"TotalJoinNum":0,"Reward":{}})", false, false, 0},
        {R"({"Status":0,"TotalJoinNum":0,"Reward":"five"})", false, false, 0},
        {R"({"Status":0,"TotalJoinNum":0,"Reward":[1]})", false, false, 0},
        {R"({"Status":0,"TotalJoinNum":0,"Reward":[{"ContinueJoinNum":1,"IsRewarded":1,"IsCheck":false,"SilverNum":10}]})",
         false, false, 0},
        {R"({"Status":0,"TotalJoinNum":0,"Reward":[{"ContinueJoinNum":1,"IsRewarded":true,"SilverNum":10}]})",
         true, true, 1},
        {R"({"Status":0,"TotalJoinNum":0,"Reward":[{}]})", true, true, 1},
        {R"({"Status":0,"TotalJoinNum":0,"Reward":[{"ContinueJoinNum":1,"IsRewarded":true,"IsCheck":false,"SilverNum":-5}]})",
         false, false, 0},
        {R"({"Status":0,"TotalJoinNum":0,"Reward":[{"ContinueJoinNum":1,"IsRewarded":true,"IsCheck":false,"SilverNum":"10"}]})",
         false, false, 0},
        {R"({"Status":0,"TotalJoinNum":0,"Reward":[{"ContinueJoinNum":1,"IsRewarded":true,"IsCheck":false,"SilverNum":1e12}]})",
         false, false, 0},
        {std::string(100000, '[') + std::string(100000, ']'), false, false, 0},
        {"{\"Status\":" + std::string(5000, '[') + "0" + std::string(5000, ']') + "}", false, false,
         0},
    };
    for (const Case& c : cases)
    {
        CheckInQueryReply reply;
        // None of the texts holds 77, so finding it afterwards shows that the parser wrote
        // nothing.
        reply.status = 77;
        std::string error;
        // Failure messages show at most 120 characters, since one case is 200000 brackets long.
        const std::string shown = c.text.substr(0, 120);
        ASSERT_EQ(ParseCheckInReply(c.text, &reply, &error), c.ok) << shown;
        // The error text is empty exactly when the parse succeeds.
        EXPECT_EQ(error.empty(), c.ok) << shown << ": " << error;
        EXPECT_EQ(reply.hasDays, c.hasDays) << shown;
        EXPECT_EQ(reply.days.size(), c.days) << shown;
        if (!c.ok)
        {
            EXPECT_EQ(reply.status, 77) << "a failed reply fills nothing: " << shown;
        }
    }
}

TEST(CheckInReply, MissingMembersReadAsZeroOrFalse)
{
    CheckInQueryReply reply;
    // The record starts with values other than zero, so the zeros below prove that absent members
    // are written and not just left alone.
    reply.status = 77;
    reply.joinedDays = 9;
    std::string error;
    ASSERT_TRUE(ParseCheckInReply(R"({"Reward":[{"IsRewarded":true},{}]})", &reply, &error)) << error;
    EXPECT_EQ(reply.status, 0);
    EXPECT_EQ(reply.joinedDays, 0);
    // An empty object in the list still counts as a day, with all its members at zero or false.
    ASSERT_EQ(reply.days.size(), 2u);
    EXPECT_TRUE(reply.days[0].rewarded);
    EXPECT_FALSE(reply.days[0].checkable);
    EXPECT_EQ(reply.days[0].silver, 0);
    EXPECT_FALSE(reply.days[1].rewarded);
    EXPECT_EQ(reply.days[1].continuousDays, 0);
    // A member of the wrong type still fails the reply.
    EXPECT_FALSE(ParseCheckInReply(R"({"Reward":[{"IsRewarded":"yes"}]})", &reply, &error));
    EXPECT_FALSE(error.empty());
}

TEST(CheckInReply, ClaimRepliesTable)
{
    struct Case
    {
        const char* text;
        bool ok;
        int status;
        int silver;
    };
    // Silver is read only when the status is 1: with status 0 a text in SilverNum does no harm,
    // and with status 3 the 999 comes out as 0. At status 1 a negative amount, a quoted one or
    // 100000001 fails the reply. Message may be absent or null, but a number or a list there fails
    // it at either status. The bare word null is valid JSON, but not an object.
    const Case cases[] = {
        {R"({"Status":1,"Message":"ok","SilverNum":50})", true, 1, 50},
        {R"({"Status":0,"Message":"already"})", true, 0, 0},
        {R"({"Status":0,"SilverNum":"ignored"})", true, 0, 0},
        {R"({"Status":3,"SilverNum":999})", true, 3, 0},
        {R"({"Status":1})", true, 1, 0},   // a missing member reads as 0
        {R"({"Status":1,"SilverNum":-50})", false, 0, 0},
        {R"({"Status":0,"Message":null})", true, 0, 0},
        {R"({"Status":0,"Message":7})", false, 0, 0},
        {R"({"Status":1,"Message":["x"],"SilverNum":50})", false, 0, 0},
        {R"({"Status":1,"SilverNum":100000001})", false, 0, 0},
        {R"({"Status":1,"SilverNum":"50"})", false, 0, 0},
        {R"({"Status":true,"SilverNum":50})", false, 0, 0},
        {R"({"SilverNum":50})", true, 0, 0},
        {"", false, 0, 0},
        {"<html>502</html>", false, 0, 0},
        {"null", false, 0, 0},
    };
    for (const Case& c : cases)
    {
        // The record is new for each case, so a failed reply is expected to show its starting
        // zeros, even where the text says status 1.
        CheckInClaimReply reply;
        std::string error;
        ASSERT_EQ(ParseCheckInResult(c.text, &reply, &error), c.ok) << c.text;
        EXPECT_EQ(reply.status, c.status) << c.text;
        EXPECT_EQ(reply.silver, c.silver) << c.text;
    }
}

TEST(CheckInReply, MessageIsKeptCutAndMayHoldAnyBytes)
{
    // The doubled backslashes put JSON escapes into the text, so the parser itself has to decode a
    // zero byte and a line break after the 1000 letters.
    const std::string text = "{\"Status\":0,\"TotalJoinNum\":0,\"Message\":\"" +
                             std::string(1000, 'm') + "\\u0000\\n\"}";
    CheckInQueryReply reply;
    std::string error;
    ASSERT_TRUE(ParseCheckInReply(text, &reply, &error)) << error;
    // An overlong message is shortened and does not fail the reply. The cut falls within the
    // letters, so the decoded zero byte and line break are gone.
    EXPECT_EQ(reply.message, std::string(CHECKIN_MAX_MESSAGE, 'm'));
}

TEST(CheckInReply, AnswerRecordNamesItsKindAndFailure)
{
    CheckInResult result;
    ParseCheckInAnswer(CHECKIN_REQ_CLAIM, R"({"Status":1,"SilverNum":50})", &result);
    EXPECT_EQ(result.kind, CHECKIN_REQ_CLAIM);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.claim.silver, 50);

    // The same record is used again, so the success of the claim before must be cleared by the
    // empty reply.
    ParseCheckInAnswer(CHECKIN_REQ_QUERY, "", &result);
    EXPECT_EQ(result.kind, CHECKIN_REQ_QUERY);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "empty reply");

    // 9 is neither request kind. The answer fails although the same empty object is accepted as a
    // query reply.
    ParseCheckInAnswer(9, "{}", &result);
    EXPECT_FALSE(result.ok);
}
