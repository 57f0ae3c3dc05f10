/*
 * Creates, fills and draws a comctl32 image list through the one handle the object owns. Create
 * has to succeed before images are added or drawn.
 */
#include "platform/mfc/image_list.h"

bool CImageList::Create(int cx, int cy, UINT flags, int initial, int grow)
{
    // The old list goes first, so a failed Create leaves the object empty.
    DeleteImageList();
    m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
    return m_hImageList != nullptr;
}

bool CImageList::DeleteImageList()
{
    if (!m_hImageList)
        return false;
    const bool ok = ImageList_Destroy(m_hImageList) != 0;
    m_hImageList = nullptr;
    return ok;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST h = m_hImageList;
    m_hImageList = nullptr;
    return h;
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask)
{
    return ImageList_Add(m_hImageList, *bitmap, mask ? static_cast<HBITMAP>(*mask) : nullptr);
}

int CImageList::Add(CBitmap* bitmap, COLORREF maskColour)
{
    // The call turns pixels of maskColour black in the bitmap itself, so do not reuse it expecting
    // the old colours.
    return ImageList_AddMasked(m_hImageList, *bitmap, maskColour);
}

bool CImageList::Replace(int index, CBitmap* bitmap, CBitmap* mask)
{
    return ImageList_Replace(m_hImageList, index, *bitmap, mask ? static_cast<HBITMAP>(*mask) : nullptr) != 0;
}

bool CImageList::Draw(CDC* dc, int index, POINT at, UINT style)
{
    return ImageList_Draw(m_hImageList, index, dc->GetSafeHdc(), at.x, at.y, style) != 0;
}
