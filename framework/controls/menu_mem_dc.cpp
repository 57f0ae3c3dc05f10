#include "framework/controls/menu_mem_dc.h"

CMenuMemDC::CMenuMemDC(CDC* target, const CRect& item) : m_target(target), m_rect(item)
{
    const bool printer = target->GetDeviceCaps(TECHNOLOGY) == DT_RASPRINTER;
    if (!printer && CreateCompatibleDC(target) &&
        m_bitmap.CreateCompatibleBitmap(target, item.Width(), item.Height()))
    {
        m_memory = true;
        m_oldBitmap = SelectObject(&m_bitmap);
        ::SetWindowOrgEx(m_hDC, item.left, item.top, nullptr);
        return;
    }
    if (m_hDC)
        DeleteDC();
    Attach(target->m_hDC);
}

CMenuMemDC::~CMenuMemDC()
{
    if (!m_memory)
    {
        Detach();
        return;
    }
    m_target->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                     SRCCOPY);
    SelectObject(m_oldBitmap);
}
