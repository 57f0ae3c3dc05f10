/*
 * Points at the caller's body when it is long enough, so that buffer must outlive this object, and
 * otherwise at its own copy padded with zeros.
 */
#include "framework/net/common/zero_filled_body.h"

#include <cstring>

CZeroFilledBody::CZeroFilledBody(const unsigned char* body, std::size_t size, std::size_t recordSize)
{
    if (body == nullptr)
        size = 0;
    if (size >= recordSize && body != nullptr)
    {
        m_data = body;
        m_size = size;
        return;
    }
    // Never empty, so Data() always points at a byte.
    m_copy.assign(recordSize > 0 ? recordSize : 1, 0);
    if (size > 0)
        std::memcpy(m_copy.data(), body, size);
    m_data = m_copy.data();
    m_size = recordSize;
}
