/*
 * Builds the web address of a notice file and recognises the tag such a file must begin with.
 */
#include "framework/app/common/notice_text.h"

#include <cctype>
#include <cstring>

#include "framework/app/common/web_prefix.h"

std::string NoticeUrl(const char* base, const char* path)
{
    std::string url = std::string(base ? base : "") + "/" + (path ? path : "");
    EnsureWebPrefix(url);
    return url;
}

bool IsNoticeStart(const char* data, std::size_t size)
{
    static const char kTag[] = "<notify>";
    const std::size_t length = sizeof kTag - 1;
    if (!data || size < length)
        return false;
    for (std::size_t i = 0; i < length; ++i)
    {
        // The cast keeps bytes above 0x7F from reaching tolower as negative values. Only the data
        // is lowered, so kTag must stay in lower case.
        if (std::tolower(static_cast<unsigned char>(data[i])) != kTag[i])
            return false;
    }
    return true;
}
