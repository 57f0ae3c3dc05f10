/*
 * Fills a popup window with face buttons and reports the picked one. Creation sets up the image
 * list, then scans the folder, and each usable bitmap becomes an icon on a button in the next
 * cell. The face number doubles as the button's control id, which is how a click in OnCommand
 * leads back to the number sent to the owner. The folder must therefore be set before the window
 * is created.
 */
#include "framework/views/face_picker.h"

#include "support/log.h"

namespace
{
const int kHoverShade = -30;
}

int CFaceWnd::OnCreate(CREATESTRUCTA* cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    // The image list has to exist before LoadFaces, because AddFace puts each bitmap into it.
    m_images.Create(FACE_IMAGE, FACE_IMAGE, ILC_COLOR24 | ILC_MASK, 50, 1);
    m_count = LoadFaces();
    return 0;
}

int CFaceWnd::LoadFaces()
{
    int count = 0;
    WIN32_FIND_DATAA found;
    const CString pattern = m_folder + "*.bmp";
    HANDLE search = ::FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    // Cells are filled in the order the search returns the files, not by face number. A continue
    // in this loop still runs the FindNextFileA condition, so a skipped file does not stall the
    // search.
    do
    {
        if (count >= FACE_MAX)
            break;
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))
            continue;
        const int number = FaceNumberFromFileName(found.cFileName);
        if (number <= 0)
            continue;
        CString path;
        path.Format("%s%s", m_folder.GetString(), found.cFileName);
        HANDLE image = ::LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
        if (!image)
        {
            LogWrite("face file %s does not load", found.cFileName);
            continue;
        }
        // The count moves on only when the button was made. A failed face leaves no gap, and the
        // cells below m_count all have buttons, as GetFaceButton expects.
        if (AddFace(count, number, static_cast<HBITMAP>(image)))
            ++count;
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return count;
}

bool CFaceWnd::AddFace(int cell, int number, HBITMAP bitmap)
{
    if (cell < 0 || cell >= FACE_MAX)
    {
        ::DeleteObject(bitmap);
        return false;
    }
    char tip[FACE_TIP_MAX + 1] = {};
    CString key;
    key.Format("%d", number);
    const CString ini = m_folder + "face.ini";
    ::GetPrivateProfileStringA("Remark", key, "", tip, sizeof tip, ini);

    CBitmap image;
    image.Attach(bitmap);
    // White is the mask colour, so white pixels of a face become transparent. The list keeps its
    // own copy, which is why the bitmap can be deleted right after. On failure the index is -1 and
    // the button is made without an icon.
    const int index = m_images.Add(&image, RGB(255, 255, 255));
    image.DeleteObject();

    const FaceCell at = FaceCellAt(cell);
    CSkinButton& button = m_buttons[cell];
    // Owner-drawn from the start, as the chat's face button.
    if (!button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                       CRect(at.left, at.top, at.left + FACE_CELL, at.top + FACE_CELL), this,
                       static_cast<UINT>(number)))
        return false;
    if (index >= 0)
        button.SetIcon(m_images.ExtractIcon(index), nullptr);
    button.SetTooltipText(tip, true);
    // The hover highlight is white darkened a little: a full shift would paint
    // the hovered face on black.
    button.SetColor(BTN_COLOR_HOT_BK, RGB(255, 255, 255), false);
    button.OffsetColor(BTN_COLOR_HOT_BK, kHoverShade, false);
    button.SetColor(BTN_COLOR_BK, RGB(255, 255, 255), false);
    return true;
}

void CFaceWnd::OnKillFocus(CWnd* newWnd)
{
    CWnd::OnKillFocus(newWnd);
    POINT cursor;
    RECT window;
    ::GetCursorPos(&cursor);
    GetWindowRect(&window);
    // Pressing a face button takes the focus away from this window too. Hiding it then would lose
    // the click, so it stays while the cursor is inside.
    if (!::PtInRect(&window, cursor))
        ShowWindow(SW_HIDE);
}

BOOL CFaceWnd::OnCommand(WPARAM wp, LPARAM lp)
{
    const int id = LOWORD(wp);
    if (HIWORD(wp) == BN_CLICKED && IsPickableFace(id))
    {
        OnFaceClicked(id);
        return TRUE;
    }
    return CWnd::OnCommand(wp, lp);
}

void CFaceWnd::OnFaceClicked(int number)
{
    // Hidden first because SendMessage returns only when the owner is done; the grid would
    // otherwise stay up while the owner handles the face.
    ShowWindow(SW_HIDE);
    if (m_owner && m_owner->IsWindow())
        m_owner->SendMessage(WM_FACE_PICKED, static_cast<WPARAM>(number));
}

BOOL CFaceWnd::OnEraseBkgnd(CDC* dc)
{
    RECT client;
    GetClientRect(&client);
    ::FillRect(dc->m_hDC, &client, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    return TRUE;
}
