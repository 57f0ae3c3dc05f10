#pragma once
// The head of a notice file as it arrives, in pieces of any size (a read may
// bring fewer bytes than the tag has): the file is judged by its first eight
// bytes, whichever reads they came in.
#include <cstddef>
#include <string>

class CNoticeHead
{
public:
    // Takes the next piece; false once the bytes so far cannot begin a notice.
    bool Add(const char* data, std::size_t size);
    // Whether the bytes taken so far begin with the notice tag.
    bool IsNotice() const;

private:
    std::string m_head;
};
