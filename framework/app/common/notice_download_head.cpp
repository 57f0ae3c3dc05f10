/*
 * Collects the first eight bytes of a download over several reads and judges them once they are
 * complete; until then Add answers true.
 */
#include "framework/app/common/notice_download_head.h"

#include "framework/app/common/notice_text.h"

namespace
{
const std::size_t kTagBytes = 8;   // "<notify>"
}

bool CNoticeHead::Add(const char* data, std::size_t size)
{
    // With 5 bytes held, only 3 of the next piece are taken.
    if (m_head.size() < kTagBytes && data)
        m_head.append(data, size < kTagBytes - m_head.size() ? size : kTagBytes - m_head.size());
    return m_head.size() < kTagBytes || IsNotice();
}

bool CNoticeHead::IsNotice() const
{
    return IsNoticeStart(m_head.data(), m_head.size());
}
