#pragma once
// The owner-drawn popup menu: every item of its submenus carries a record
// with a wide text (TAB before the accelerator) and an optional image, and
// is drawn in a classic 3-D look or a flat look with an icon column. The
// owner window of a tracked popup hands it WM_MEASUREITEM and WM_DRAWITEM
// through CMenu::DispatchMeasureItem and CMenu::DispatchDrawItem.
#include <memory>
#include <string>
#include <vector>

#include "framework/controls/common/menu_template.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/menu.h"

struct CIconMenuItem
{
    std::wstring text;
    int imageIndex = -1;  // in the own image list; -1 none
    int imageSource = -1; // 0 from an image list, -1 none
    UINT flags = 0;
    UINT_PTR command = 0; // or the submenu handle
    std::unique_ptr<CImageList> images;
    // Images drawn in a row after the text; not owned.
    CImageList* extraImages = nullptr;
    int extraGap = 4;     // before the first extra image
    int extraOffset = 0;  // vertical shift of the row
    int extraSpacing = 4; // between extra images
};

class CIconMenu : public CMenu
{
public:
    CIconMenu() = default;
    ~CIconMenu() override;

    virtual BOOL LoadMenu(UINT id);
    virtual BOOL LoadMenu(const char* name);
    BOOL DestroyMenu() override;

    // toolbarId: the toolbar resource (and bitmap of the same id) whose
    // button for the command gives the item's image, -1 none; in icon mode
    // an icon handle instead.
    BOOL AppendMenuW(UINT flags, UINT_PTR id, const wchar_t* text, int toolbarId = -1);
    BOOL AppendMenu(UINT flags, UINT_PTR id, const char* text, int toolbarId = -1);
    // By command: in the level that holds it; by position: -1 is the end.
    BOOL InsertMenuW(UINT pos, UINT flags, UINT_PTR id, const wchar_t* text, int toolbarId = -1);
    BOOL InsertMenu(UINT pos, UINT flags, UINT_PTR id, const char* text, int toolbarId = -1);
    // Text (null keeps it) and image (null list: none) of every item with
    // the command in every level.
    BOOL ModifyMenuW(const wchar_t* text, UINT command, CImageList* images, int index);
    BOOL ModifyMenu(const char* text, UINT command, CImageList* images, int index);
    BOOL RemoveMenu(UINT pos, UINT flags);
    BOOL SetMenuText(UINT pos, const char* text, UINT flags);
    void SetDefaultItem(UINT command) { m_defaultItem = command; }
    // Toolbar bitmaps are then masked by this colour, not COLOR_BTNFACE.
    void SetMaskColour(COLORREF colour);
    // Image sources of the items added from here on are icon handles.
    void SetIconMode(BOOL on) { m_iconMode = on; }
    // Greyed images are embossed through a one-bit DIB of their shape
    // instead of pixel by pixel; the look is the same.
    void SetEmbossedDib(BOOL on) { m_embossedDib = on; }
    // A checked item without image draws image 0 (1 when selected) of the
    // list when both indexes are positive; the menu owns the list, which
    // its submenus share.
    void SetCheckImages(CImageList* images, int unchecked, int checked);
    // The operating system's class, taken once per process.
    static int GetSystemClass();
    CIconMenu* GetSubMenu(int pos) const;

    void MeasureItem(MEASUREITEMSTRUCT* mis) override;
    void DrawItem(DRAWITEMSTRUCT* dis) override;

    static const int ICON_WIDTH = 16;
    static const int ICON_HEIGHT = 15;

private:
    BOOL LoadFromTemplate(const void* data, size_t size);
    // Appends the template's items (popups as new levels) and lines up the
    // accelerators of this level.
    void Build(const std::vector<MenuTemplateItem>& items);
    // Destroys the menu and its levels; the check image list stays.
    BOOL DestroyLevels();
    // Forgets the handles of this level and all below without destroying
    // them (the parent's destruction takes them along).
    void ReleaseTree();
    // The level holding the command, depth first; null when none does.
    CIconMenu* FindLevel(UINT command);
    CIconMenuItem* RecordOf(UINT command);
    void DrawClassic(CDC* dc, const DRAWITEMSTRUCT* dis, const CIconMenuItem* item);
    void DrawFlat(CDC* dc, const DRAWITEMSTRUCT* dis, const CIconMenuItem* item, COLORREF face);
    void DrawText(CDC* dc, const CIconMenuItem* item, const CRect& rect, COLORREF colour);
    void DrawImage(CDC* dc, CImageList* images, int index, int x, int y, bool greyed, COLORREF face);
    void DrawExtraImages(CDC* dc, const CIconMenuItem* item, const CRect& text, int y, bool greyed, COLORREF face);
    // Draws the check image and answers true when the check image list serves.
    bool DrawCheckImage(CDC* dc, bool selected, int x, int y);
    // The item's own image list from the toolbar resource or, in icon mode,
    // the icon; left without one when the image cannot be added.
    void LoadToolbarImage(CIconMenuItem* record, int source, UINT command);
    void ShareCheckImages(CIconMenu* sub) const;

    std::vector<std::unique_ptr<CIconMenuItem>> m_items;
    std::vector<HMENU> m_subHandles;
    std::vector<std::unique_ptr<CIconMenu>> m_subMenus;
    COLORREF m_maskColour = RGB(192, 192, 192);
    BOOL m_useMaskColour = FALSE;
    BOOL m_embossedDib = FALSE;
    CImageList* m_checkImages = nullptr;
    BOOL m_checkImagesShared = FALSE;
    int m_checkIndexes[2] = {-1, -1};
    BOOL m_iconMode = FALSE;
    UINT m_defaultItem = 0;
    COLORREF m_grey = RGB(128, 128, 128);
};
