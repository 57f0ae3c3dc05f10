/*
 * Holds a comctl32 image list and destroys it with the object, unless Detach has handed it over.
 * Images are addressed by a zero-based index, and conversions lend the handle without giving up
 * ownership.
 */
#pragma once
// An owned image list (comctl32).
#include <windows.h>
#include <commctrl.h>

#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_object.h"

class CImageList
{
public:
    CImageList() = default;
    ~CImageList() { DeleteImageList(); }
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }
    bool Create(int cx, int cy, UINT flags, int initial, int grow);
    bool DeleteImageList();
    HIMAGELIST Detach();

    // The index of the new image, or -1.
    int Add(CBitmap* bitmap, CBitmap* mask);
    int Add(CBitmap* bitmap, COLORREF maskColour);
    // The icon is copied, so the caller still destroys its own.
    int Add(HICON icon) { return ImageList_AddIcon(m_hImageList, icon); }
    bool Replace(int index, CBitmap* bitmap, CBitmap* mask);
    // Later images move down by one; -1 removes all.
    bool Remove(int index) { return ImageList_Remove(m_hImageList, index) != 0; }
    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    bool Draw(CDC* dc, int index, POINT at, UINT style);
    // Makes a new icon, which the caller must free with DestroyIcon.
    HICON ExtractIcon(int index) { return ImageList_GetIcon(m_hImageList, index, ILD_NORMAL); }

    HIMAGELIST m_hImageList = nullptr;
};
