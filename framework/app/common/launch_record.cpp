/*
 * Parses the hall's quoted command line into a launch record and formats a record back into such a
 * line, with the fields in the same order both ways. Parsing works on its own writable copy of the
 * line and fills a local record, which is handed over only after the field count has passed.
 */
#include "framework/app/common/launch_record.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "records/bounded_text.h"
#include "framework/app/common/decimal_text.h"
#include "records/text_fields.h"

bool ParseLaunchRecord(const char* commandLine, int32_t defaultPort, LaunchRecord* record)
{
    const std::string line(commandLine ? commandLine : "");
    std::vector<char> text(line.begin(), line.end());
    // Even a null or empty line yields a valid buffer this way; length leaves the terminator out.
    text.push_back(0);
    char* body = text.data();
    const size_t length = text.size() - 1;
    if (length > 0 && body[0] == '"')
    {
        // The last character is taken to be the closing quote. For a lone quote, length is 1 and
        // body moves on to the terminator, giving an empty text.
        body[length - 1] = 0;
        body++;
    }
    char* fields[LAUNCH_SPLIT_MAX];
    char* rest = nullptr;
    const int count = SplitFields(body, fields, LAUNCH_SPLIT_MAX, &rest);
    if (count < LAUNCH_REQUIRED_FIELDS)
        return false;

    // Starting from the caller's values lets optional fields that are absent keep them; only
    // relaunched falls back to 0.
    LaunchRecord r = *record;
    r.gameId = ParseDecimal(fields[0]);
    CopyTextField(r.serverHost, sizeof r.serverHost, fields[1]);
    r.roomId = ParseDecimal(fields[2]);
    r.hallWindow = ParseDecimal(fields[3]);
    r.passThrough = ParseDecimal(fields[4]);
    r.userId = ParseDecimal(fields[5]);
    r.tableNo = ParseDecimal(fields[6]);
    r.chairNo = ParseDecimal(fields[7]);
    r.lookOn = ParseDecimal(fields[8]);
    r.relaunched = count > 9 ? ParseDecimal(fields[9]) : 0;
    if (count > 10)
        CopyTextField(r.title, sizeof r.title, fields[10]);
    if (count > 11)
        r.serverPort = ParseDecimal(fields[11]);
    if (count > 12)
        r.roomOptions = ParseDecimal(fields[12]);
    if (count > 13)
        r.roomConfig = ParseDecimal(fields[13]);
    if (count > 14)
        r.roomValue = ParseDecimal(fields[14]);
    // Applies to an explicit 0 as well as to an absent field when the caller's record held no
    // port.
    if (r.serverPort == 0)
        r.serverPort = defaultPort;
    *record = r;
    return true;
}

namespace
{
std::string WithoutSeparators(const char* text, size_t size)
{
    std::string s(text, strnlen(text, size));
    for (size_t i = 0; i < s.size(); i++)
    {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // In double-byte text such as GBK the second byte of a character can equal "|" (0x7C), so
        // the byte after a lead byte is skipped, not replaced.
        if (c >= 0x81 && c <= 0xFE && i + 1 < s.size())
            i++;
        else if (s[i] == '|')
            s[i] = ' ';
    }
    return s;
}
}

std::string FormatLaunchRecord(const LaunchRecord& r)
{
    const std::string host = WithoutSeparators(r.serverHost, sizeof r.serverHost);
    const std::string title = WithoutSeparators(r.title, sizeof r.title);
    const char* format = "\"%d|%s|%d|%d|%d|%d|%d|%d|%d|%d|%s|%d|%d|%d|%d\"";
    // This call only measures; the second one writes n characters and the terminator. Both
    // argument lists must stay identical and match the format.
    const int n = std::snprintf(nullptr, 0, format, r.gameId, host.c_str(), r.roomId, r.hallWindow, r.passThrough,
                                r.userId, r.tableNo, r.chairNo, r.lookOn, r.relaunched, title.c_str(), r.serverPort,
                                r.roomOptions, r.roomConfig, r.roomValue);
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::snprintf(buf.data(), buf.size(), format, r.gameId, host.c_str(), r.roomId, r.hallWindow, r.passThrough,
                  r.userId, r.tableNo, r.chairNo, r.lookOn, r.relaunched, title.c_str(), r.serverPort, r.roomOptions,
                  r.roomConfig, r.roomValue);
    return std::string(buf.data(), static_cast<size_t>(n));
}
