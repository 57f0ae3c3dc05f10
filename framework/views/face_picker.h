#pragma once
// The face picker: a borderless popup grid of up to 256 face buttons made
// from the face folder's bitmaps, with tips from its face.ini. Picking a face
// hides the grid and tells the owner view (WM_FACE_PICKED, wParam the number).
#include "framework/app/app_messages.h"
#include "framework/controls/skin_button.h"
#include "framework/views/common/face_grid.h"
#include "platform/mfc/image_list.h"

class CFaceWnd : public CWnd
{
public:
    CFaceWnd() = default;

    void SetOwnerView(CWnd* view) { m_owner = view; }
    // Ends with a separator; read when the window is created.
    void SetFaceFolder(const char* path) { m_folder = path ? path : ""; }
    void GetWindowSize(int* width, int* height) const { FaceWindowSize(m_count, width, height); }
    int GetFaceCount() const { return m_count; }
    // The folder's faces into the cells, at most FACE_MAX; the count.
    int LoadFaces();
    // Takes the bitmap over (it is deleted once in the image list).
    bool AddFace(int cell, int number, HBITMAP bitmap);
    // The button of a cell, for tests and the caller's look.
    CSkinButton* GetFaceButton(int cell) { return cell >= 0 && cell < m_count ? &m_buttons[cell] : nullptr; }

protected:
    int OnCreate(CREATESTRUCTA* cs) override;
    void OnKillFocus(CWnd* newWnd) override;
    BOOL OnCommand(WPARAM wp, LPARAM lp) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    virtual void OnFaceClicked(int number);

private:
    CWnd* m_owner = nullptr;
    CString m_folder;
    CImageList m_images;
    int m_count = 0;
    CSkinButton m_buttons[FACE_MAX];
};
