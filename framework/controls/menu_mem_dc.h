#pragma once
// A memory DC for one menu item: drawing uses the item's coordinates and
// lands in the target when the object goes. On a printer it draws
// straight into the target.
#include "platform/mfc/dc.h"

class CMenuMemDC : public CDC
{
public:
    CMenuMemDC(CDC* target, const CRect& item);
    ~CMenuMemDC() override;

private:
    CBitmap m_bitmap;
    HGDIOBJ m_oldBitmap = nullptr;
    CDC* m_target;
    CRect m_rect;
    bool m_memory = false;
};
