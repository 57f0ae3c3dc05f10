/*
 * Runs owner-drawn menus whose items show an image, a check mark, a label and an accelerator. Each
 * level keeps one record per item in m_items, in menu order, and the menu item carries a pointer
 * to its record, from which MeasureItem and DrawItem get all they show. Menus come from a template
 * through LoadFromTemplate and Build, or item by item through InsertMenuW. The menu and m_items
 * must change together, because lookups go from a position in one to the same position in the
 * other. DrawItem then picks between a classic and a flat look by the device and the system
 * colours.
 */
#include "framework/controls/icon_menu.h"

#include <algorithm>
#include <vector>

#include "framework/controls/common/icon_menu_layout.h"
#include "framework/controls/common/menu_template.h"
#include "framework/controls/menu_mem_dc.h"

namespace
{
const int W = CIconMenu::ICON_WIDTH;
const int H = CIconMenu::ICON_HEIGHT;

// Converts from the ANSI code page in two calls, the first only to get the length. Null or a
// failed conversion gives an empty string.
std::wstring Wide(const char* text)
{
    if (!text)
        return std::wstring();
    const int n = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (n <= 0)
        return std::wstring();
    std::wstring out(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, &out[0], n);
    // A length of -1 makes the count include the closing null, so it is cut off again: "Open"
    // gives n = 5 and a string of 4.
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

std::wstring FromU16(const std::u16string& s)
{
    // Copied unit by unit, which keeps surrogate pairs whole because wchar_t is 16 bits wide on
    // Windows.
    return std::wstring(s.begin(), s.end());
}

std::u16string ToU16(const std::wstring& s)
{
    return std::u16string(s.begin(), s.end());
}

// Widths in the menu font on the screen.
class CMenuTextMeasure
{
public:
    CMenuTextMeasure() : m_dc(::GetDC(nullptr))
    {
        // The default GUI font is also the one DrawText starts from, so measured and drawn widths
        // agree for text that is not bold. The old font is kept because it has to be selected back
        // before the DC is released.
        m_old = ::SelectObject(m_dc, ::GetStockObject(DEFAULT_GUI_FONT));
    }
    ~CMenuTextMeasure()
    {
        ::SelectObject(m_dc, m_old);
        ::ReleaseDC(nullptr, m_dc);
    }
    int Width(const std::wstring& text) const
    {
        SIZE size = {};
        ::GetTextExtentPoint32W(m_dc, text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    }

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

CRect ToRect(const CtlRect& r)
{
    return CRect(r.left, r.top, r.right, r.bottom);
}

void Frame(CDC* dc, const CRect& r, COLORREF colour)
{
    dc->Draw3dRect(r, colour, colour);
}

void DrawTick(CDC* dc, int x, int y, COLORREF colour)
{
    // The tick is seven columns side by side, each one pixel wide and three high; the table gives
    // how far down each column starts.
    for (int i = 0; i < 7; i++)
        dc->FillSolidRect(x + i, y + TICK_STROKE_TOPS[i], 1, 3, colour);
}

void DrawBullet(CDC* dc, int x, int y, COLORREF colour)
{
    CBrush brush(colour);
    CPen pen(PS_SOLID, 1, colour);
    HGDIOBJ oldBrush = dc->SelectObject(&brush);
    HGDIOBJ oldPen = dc->SelectObject(&pen);
    ::Ellipse(*dc, x, y, x + 6, y + 6);
    // Brush and pen are local objects, deleted on return, and GDI does not delete an object that
    // is still selected; so the old ones go back first.
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

// Looks the item up by command, not by position. A failed lookup counts as having no bitmap.
bool HasCheckBitmap(HMENU menu, UINT id)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_CHECKMARKS;
    return ::GetMenuItemInfoA(menu, id, FALSE, &info) && info.hbmpChecked;
}

// The bitmap of a toolbar; a 16-colour one has its standard greys turned
// into the current system colours, as the buttons of a toolbar show them.
HBITMAP LoadToolbarBitmap(HINSTANCE module, int id)
{
    HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(id), reinterpret_cast<LPCSTR>(RT_BITMAP));
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const auto* header = loaded ? static_cast<const BITMAPINFOHEADER*>(::LockResource(loaded)) : nullptr;
    const DWORD size = found ? ::SizeofResource(module, found) : 0;
    if (!header || size < sizeof(BITMAPINFOHEADER) || header->biSize < sizeof(BITMAPINFOHEADER))
        return nullptr;
    // Only 16-colour bitmaps are recoloured; other depths go to the normal loader as they are.
    if (header->biBitCount != 4)
        return ::LoadBitmapA(module, MAKEINTRESOURCEA(id));
    // In a bitmap header a count of 0 means the full table, here 16 colours.
    const DWORD colours = header->biClrUsed ? header->biClrUsed : 16;
    // Offset of the first pixel from the header: a 40-byte header with 16 colours gives 40 + 16 *
    // 4 = 104.
    const size_t table = header->biSize + colours * sizeof(RGBQUAD);
    if (colours > 16 || table > size)
        return nullptr;
    // The colours are changed in a copy of header and table, as resource memory is not meant to be
    // written.
    std::vector<BYTE> info(reinterpret_cast<const BYTE*>(header), reinterpret_cast<const BYTE*>(header) + table);
    auto* quads = reinterpret_cast<RGBQUAD*>(info.data() + header->biSize);
    const struct
    {
        COLORREF from;
        int to;
    } map[] = {{RGB(0, 0, 0), COLOR_BTNTEXT},
               {RGB(128, 128, 128), COLOR_BTNSHADOW},
               {RGB(192, 192, 192), COLOR_BTNFACE},
               {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT}};
    for (DWORD i = 0; i < colours; i++)
    {
        // Taken before any change to the entry, so a system colour written below cannot match a
        // later row of the map and be replaced again.
        const COLORREF c = RGB(quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue);
        for (const auto& m : map)
        {
            if (c != m.from)
                continue;
            const COLORREF to = ::GetSysColor(m.to);
            quads[i].rgbRed = GetRValue(to);
            quads[i].rgbGreen = GetGValue(to);
            quads[i].rgbBlue = GetBValue(to);
        }
    }
    const LONG height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    // Rows are padded to whole 32-bit units: 17 pixels take 68 bits, which round up to 3 units or
    // 12 bytes.
    const size_t stride = ((static_cast<size_t>(header->biWidth) * 4 + 31) / 32) * 4;
    // CreateDIBitmap reads the pixels straight from the resource, so the uncompressed rows must
    // fit in its size. A negative height only marks a top-down bitmap and was made positive above
    // for this sum.
    if (header->biWidth <= 0 || header->biCompression != BI_RGB || table + stride * static_cast<size_t>(height) > size)
        return nullptr;
    HDC screen = ::GetDC(nullptr);
    // Size and pixels come from the resource, colours from the changed copy. The screen DC makes
    // the result match the display format; the caller owns the bitmap.
    HBITMAP bitmap = ::CreateDIBitmap(screen, header, CBM_INIT, reinterpret_cast<const BYTE*>(header) + table,
                                      reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    return bitmap;
}

// The image index of the command's button in the toolbar resource; 0 when
// it has none there.
int ToolbarButtonImage(HINSTANCE module, int id, UINT command)
{
    HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(241));
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    if (!data)
        return 0;
    const int index = ToolbarImageIndex(static_cast<const uint8_t*>(data), ::SizeofResource(module, found), command);
    return index > 0 ? index : 0;
}

int TakeSystemClass()
{
    OSVERSIONINFOA version = {};
    // GetVersionExA fails unless the structure's size is set first.
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!::GetVersionExA(&version))
        return 0;
#pragma GCC diagnostic pop
    return ClassifySystem(version.dwPlatformId == VER_PLATFORM_WIN32_NT, version.dwMajorVersion);
}

// Worked out once during static initialization; Windows4 and GetSystemClass only read it
// afterwards.
const int SYSTEM_CLASS = TakeSystemClass();

bool Windows4()
{
    return IsWindows4OrLater(SYSTEM_CLASS);
}

// The face colour of the items.
COLORREF Face()
{
    // Where Windows4 is false this equals the menu colour, and DrawItem takes that match as the
    // sign to draw the classic look.
    return ::GetSysColor(Windows4() ? COLOR_BTNFACE : COLOR_MENU);
}

// The brush where the source is black, the destination where it is white.
const DWORD BRUSH_WHERE_SOURCE_BLACK = 0x00B8074A;

// Embossing paints the image's shape twice: lit one pixel down and right,
// then shaded in place.
const struct
{
    // The order of the rows matters. A shape pixel at (3, 4) is lit at (4, 5) and shaded at (3,
    // 4); where the two passes overlap, the shade is painted last and stays on top.
    int offset;
    int colour;
} EMBOSS_PASSES[] = {{1, COLOR_BTNHIGHLIGHT}, {0, COLOR_BTNSHADOW}};

// The pixels of a W x H rendering that are neither the face colour nor the
// highlight, row by row.
std::vector<bool> ImageShape(CDC* rendered, COLORREF face)
{
    const COLORREF lit = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    // Left out as well as the face colour the caller painted, because LoadToolbarBitmap may have
    // turned an image's own light grey into it.
    const COLORREF buttonFace = ::GetSysColor(COLOR_BTNFACE);
    std::vector<bool> shape(static_cast<size_t>(W * H));
    for (int j = 0; j < H; j++)
    {
        for (int i = 0; i < W; i++)
        {
            const COLORREF c = rendered->GetPixel(i, j);
            shape[static_cast<size_t>(j * W + i)] = c != face && c != buttonFace && c != lit;
        }
    }
    return shape;
}

void EmbossPixels(CDC* dc, const std::vector<bool>& shape, int x, int y)
{
    for (const auto& pass : EMBOSS_PASSES)
    {
        // One pass covers the whole image before the next begins; mixing them pixel by pixel would
        // let the highlight of one pixel cover the shade of its neighbour.
        const COLORREF colour = ::GetSysColor(pass.colour);
        for (int j = 0; j < H; j++)
            for (int i = 0; i < W; i++)
                if (shape[static_cast<size_t>(j * W + i)])
                    dc->SetPixel(x + i + pass.offset, y + j + pass.offset, colour);
    }
}

// The same passes, each one blit of its colour through a one-bit DIB whose
// clear bits are the shape.
void EmbossThroughDib(CDC* dc, const std::vector<bool>& shape, int x, int y)
{
    // BITMAPINFO itself has room for only one colour, while a one-bit DIB needs two; this layout
    // puts the second right behind the first.
    struct
    {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
    } info = {};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = W;
    info.header.biHeight = -H; // top-down
    info.header.biPlanes = 1;
    info.header.biBitCount = 1;
    info.header.biCompression = BI_RGB;
    info.header.biClrUsed = 2;
    // Entry 0 stays zero, which is black, so clear bits are black and set bits white.
    info.colours[1] = {255, 255, 255, 0};
    void* bits = nullptr;
    HBITMAP dib = ::CreateDIBSection(*dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC mask = dib ? ::CreateCompatibleDC(*dc) : nullptr;
    // Without the DIB or its DC nothing is embossed, and only the DIB can be left over to delete.
    if (!mask)
    {
        if (dib)
            ::DeleteObject(dib);
        return;
    }
    // One bit per pixel, padded to 32 bits: a width of 16 would give 47 / 32 * 4 = 4 bytes a row.
    const int stride = (W + 31) / 32 * 4;
    auto* rows = static_cast<BYTE*>(bits);
    // All bits start clear, meaning shape; the loop below sets those outside it.
    std::fill(rows, rows + stride * H, BYTE(0));
    // The leftmost pixel is the highest bit of its byte: column 10 lands in byte 1 with 0x80 >> 2
    // = 0x20.
    for (int j = 0; j < H; j++)
        for (int i = 0; i < W; i++)
            if (!shape[static_cast<size_t>(j * W + i)])
                rows[j * stride + i / 8] |= static_cast<BYTE>(0x80 >> (i % 8));
    HGDIOBJ oldMask = ::SelectObject(mask, dib);
    // A one-bit source counts as black where clear and white where set.
    const COLORREF oldText = dc->SetTextColor(RGB(0, 0, 0));
    const COLORREF oldBk = dc->SetBkColor(RGB(255, 255, 255));
    for (const auto& pass : EMBOSS_PASSES)
    {
        CBrush brush(::GetSysColor(pass.colour));
        HGDIOBJ oldBrush = dc->SelectObject(&brush);
        ::BitBlt(*dc, x + pass.offset, y + pass.offset, W, H, mask, 0, 0, BRUSH_WHERE_SOURCE_BLACK);
        // The brush ends with this turn of the loop, so it must be out of the DC by then.
        dc->SelectObject(oldBrush);
    }
    dc->SetTextColor(oldText);
    dc->SetBkColor(oldBk);
    ::SelectObject(mask, oldMask);
    ::DeleteDC(mask);
    ::DeleteObject(dib);
}

// The item's check bitmap is not drawn here: having one only selects the bullet instead of the
// tick. The two x values let each mark have its own left edge.
void DrawCheck(CDC* dc, HMENU menu, UINT id, int tickX, int bulletX, int y)
{
    const COLORREF colour = ::GetSysColor(COLOR_MENUTEXT);
    if (HasCheckBitmap(menu, id))
        DrawBullet(dc, bulletX, y, colour);
    else
        DrawTick(dc, tickX, y, colour);
}
}

CIconMenu::~CIconMenu()
{
    DestroyMenu();
}

int CIconMenu::GetSystemClass()
{
    return SYSTEM_CLASS;
}

// Read when an image is loaded, so it has to be set before the items are added; images already in
// records keep the mask they were made with.
void CIconMenu::SetMaskColour(COLORREF colour)
{
    m_maskColour = colour;
    m_useMaskColour = TRUE;
}

// This level takes ownership of the list, so it must come from new and the caller must not delete
// it. A list owned before is deleted, and the new one is handed down to every submenu on a shared
// basis.
void CIconMenu::SetCheckImages(CImageList* images, int unchecked, int checked)
{
    if (!m_checkImagesShared)
        delete m_checkImages;
    m_checkImages = images;
    m_checkImagesShared = FALSE;
    m_checkIndexes[0] = unchecked;
    m_checkIndexes[1] = checked;
    for (auto& sub : m_subMenus)
        ShareCheckImages(sub.get());
}

void CIconMenu::ShareCheckImages(CIconMenu* sub) const
{
    // A submenu gives up a list of its own here. From then on its shared flag keeps it from
    // deleting the one it only borrows, which would otherwise be freed once per level.
    if (!sub->m_checkImagesShared)
        delete sub->m_checkImages;
    sub->m_checkImages = m_checkImages;
    sub->m_checkImagesShared = TRUE;
    sub->m_checkIndexes[0] = m_checkIndexes[0];
    sub->m_checkIndexes[1] = m_checkIndexes[1];
    for (auto& below : sub->m_subMenus)
        sub->ShareCheckImages(below.get());
}

BOOL CIconMenu::LoadMenu(UINT id)
{
    return LoadMenu(MAKEINTRESOURCEA(id));
}

BOOL CIconMenu::LoadMenu(const char* name)
{
    // A null name means the program's own executable, so menu resources of a DLL are not found
    // here.
    HINSTANCE module = ::GetModuleHandleA(nullptr);
    HRSRC found = ::FindResourceA(module, name, reinterpret_cast<LPCSTR>(RT_MENU));
    if (!found)
        return FALSE;
    HGLOBAL loaded = ::LoadResource(module, found);
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    if (!data)
        return FALSE;
    return LoadFromTemplate(data, ::SizeofResource(module, found));
}

BOOL CIconMenu::LoadFromTemplate(const void* data, size_t size)
{
    std::vector<MenuTemplateItem> top;
    // Parsed in full before anything is destroyed, so a template that cannot be read leaves the
    // present menu as it was.
    if (!ParseMenuTemplate(static_cast<const uint8_t*>(data), size, &top))
        return FALSE;
    // A check image list set before loading serves the new levels.
    DestroyLevels();
    if (!CreateMenu())
        return FALSE;
    Build(top);
    // The first level is never shown as a popup: plain items again.
    for (size_t i = 0; i < m_items.size(); i++)
    {
        MENUITEMINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STRING;
        // Build made these items owner-drawn. Setting the whole type to a string takes that off,
        // and the menu gets the text itself, while the records stay in m_items for lookups by
        // command.
        info.fType = MFT_STRING;
        info.dwTypeData = const_cast<wchar_t*>(m_items[i]->text.c_str());
        ::SetMenuItemInfoW(m_hMenu, static_cast<UINT>(i), TRUE, &info);
    }
    return TRUE;
}

// Appends the items of one level and calls itself for each popup's children. Once the level is
// complete, the record texts are rewritten so that the accelerators line up.
void CIconMenu::Build(const std::vector<MenuTemplateItem>& items)
{
    for (const MenuTemplateItem& item : items)
    {
        const std::wstring text = FromU16(item.text);
        if (item.flags & MF_POPUP)
        {
            std::unique_ptr<CIconMenu> sub(new CIconMenu());
            // A popup without a handle is skipped together with its children; the rest of the
            // level is still built.
            if (!sub->CreatePopupMenu())
                continue;
            // Must come before the submenu's own Build, which hands the same list on to the levels
            // below it.
            ShareCheckImages(sub.get());
            // The move below empties the unique_ptr, so the plain pointer is taken first;
            // m_subMenus keeps the object alive.
            CIconMenu* raw = sub.get();
            m_subMenus.push_back(std::move(sub));
            AppendMenuW(item.flags, reinterpret_cast<UINT_PTR>(raw->m_hMenu), text.c_str());
            raw->Build(item.children);
        }
        else
        {
            AppendMenuW(item.flags, item.id, text.c_str());
        }
    }
    // Aligning needs the widths of the whole level, so it waits until all items are in. The texts
    // are taken from m_items and not from the template, so that the indexes still match if an item
    // was skipped.
    std::vector<std::u16string> texts;
    for (const auto& record : m_items)
        texts.push_back(ToU16(record->text));
    CMenuTextMeasure measure;
    AlignAccelerators(texts, [&measure](const std::u16string& t) { return measure.Width(FromU16(t)); });
    // The menu points at the records, so changing their text is enough and no menu call is needed.
    for (size_t i = 0; i < m_items.size(); i++)
        m_items[i]->text = FromU16(texts[i]);
}

// Lets go of the handles without destroying them, because Windows destroys submenus along with the
// menu that holds them. With the handle detached, the destructors run by clear() find no menu left
// to destroy.
void CIconMenu::ReleaseTree()
{
    for (auto& sub : m_subMenus)
        sub->ReleaseTree();
    m_subMenus.clear();
    m_subHandles.clear();
    m_items.clear();
    Detach();
}

// Frees the submenus, the records and the menu but keeps the check images, which is how
// LoadFromTemplate carries them over to a new menu. Gives FALSE when there was no menu.
BOOL CIconMenu::DestroyLevels()
{
    for (auto& sub : m_subMenus)
        sub->ReleaseTree();
    m_subMenus.clear();
    m_subHandles.clear();
    m_items.clear();
    return m_hMenu ? CMenu::DestroyMenu() : FALSE;
}

BOOL CIconMenu::DestroyMenu()
{
    // The levels go first, so no submenu is left holding the shared list when its owner deletes
    // it. A second call is harmless, as the pointers and the handle are cleared.
    const BOOL result = DestroyLevels();
    if (!m_checkImagesShared)
        delete m_checkImages;
    m_checkImages = nullptr;
    m_checkImagesShared = FALSE;
    return result;
}

namespace
{
UINT OwnerDrawFlags(UINT flags, UINT_PTR id)
{
    // An id of 0 that is not a popup becomes a separator and loses its other flags, so even a text
    // passed with id 0 ends up as a line.
    if (id == 0 && !(flags & MF_POPUP))
        return MF_OWNERDRAW | MF_SEPARATOR | (flags & MF_BYPOSITION);
    return flags | MF_OWNERDRAW;
}
}

BOOL CIconMenu::AppendMenuW(UINT flags, UINT_PTR id, const wchar_t* text, int toolbarId)
{
    // As an unsigned number -1 is larger than any item count, so InsertMenuW puts the item last.
    // The position flag keeps it from being taken for a command.
    return InsertMenuW(static_cast<UINT>(-1), flags | MF_BYPOSITION, id, text, toolbarId);
}

BOOL CIconMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text, int toolbarId)
{
    // The temporary string lives until the call returns, which is long enough because the record
    // keeps its own copy. A null text becomes an empty one.
    return AppendMenuW(flags, id, Wide(text).c_str(), toolbarId);
}

BOOL CIconMenu::InsertMenu(UINT pos, UINT flags, UINT_PTR id, const char* text, int toolbarId)
{
    return InsertMenuW(pos, flags, id, Wide(text).c_str(), toolbarId);
}

// The other append and insert calls end up here. Without MF_BYPOSITION, pos is a command: the
// level that holds it is searched for, and the item goes in front of it by position.
BOOL CIconMenu::InsertMenuW(UINT pos, UINT flags, UINT_PTR id, const wchar_t* text, int toolbarId)
{
    if (!m_hMenu)
        return FALSE;
    if (!(flags & MF_BYPOSITION))
    {
        CIconMenu* level = FindLevel(pos);
        if (!level)
            return FALSE;
        for (int i = 0; i < level->GetMenuItemCount(); i++)
            if (level->GetMenuItemID(i) == pos)
                return level->InsertMenuW(static_cast<UINT>(i), flags | MF_BYPOSITION, id, text, toolbarId);
        return FALSE;
    }
    // Done before the record is filled, so that a separator made from id 0 is also marked as one
    // in the record, where measuring and drawing look for it.
    flags = OwnerDrawFlags(flags, id);
    std::unique_ptr<CIconMenuItem> record(new CIconMenuItem());
    record->text = text ? text : L"";
    record->flags = flags & ~MF_BYPOSITION;
    record->command = id;
    record->imageSource = toolbarId;
    if (toolbarId >= 0)
        LoadToolbarImage(record.get(), toolbarId, static_cast<UINT>(id));
    // Positions past the end are brought back to the end, so that the menu and m_items get the
    // item at the same place: with 3 items, pos 7 becomes 3.
    const size_t at = pos >= m_items.size() ? m_items.size() : pos;
    const UINT where = at == m_items.size() ? static_cast<UINT>(-1) : static_cast<UINT>(at);
    // For an owner-drawn item the text argument is stored as item data, so the record's address
    // goes there. If the call fails, the unique_ptr frees the record and m_items is untouched.
    if (!::InsertMenuW(m_hMenu, where, flags | MF_BYPOSITION, id, reinterpret_cast<LPCWSTR>(record.get())))
        return FALSE;
    if (flags & MF_POPUP)
        m_subHandles.push_back(reinterpret_cast<HMENU>(id));
    // Inserting moves only the owning pointers; the records stay at their addresses, so those
    // stored in the menu remain valid.
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(record));
    return TRUE;
}

// Gives the record an image list of its own. In icon mode source is an icon handle, otherwise the
// id of a toolbar resource. On failure imageIndex becomes -1 or is left alone, and images is not
// set.
void CIconMenu::LoadToolbarImage(CIconMenuItem* record, int source, UINT command)
{
    std::unique_ptr<CImageList> own(new CImageList());
    if (!own->Create(W, H, ILC_COLORDDB | ILC_MASK, 1, 1))
        return;
    record->imageIndex = 0;
    if (m_iconMode)
    {
        // The source is an icon handle: user handles fit in 32 bits.
        HICON icon = reinterpret_cast<HICON>(static_cast<intptr_t>(source));
        if (own->Add(icon) < 0)
        {
            record->imageIndex = -1;
            return;
        }
        record->images = std::move(own);
        return;
    }
    HINSTANCE module = ::GetModuleHandleA(nullptr);
    // The whole toolbar bitmap is added to the list below, so the button's index in the toolbar
    // also selects its image there.
    record->imageIndex = ToolbarButtonImage(module, source, command);
    CBitmap bitmap;
    bitmap.Attach(LoadToolbarBitmap(module, source));
    // The default mask is the button face colour because LoadToolbarBitmap turns the standard
    // light grey of 16-colour bitmaps into it, which makes that background transparent.
    const COLORREF mask = m_useMaskColour ? m_maskColour : ::GetSysColor(COLOR_BTNFACE);
    if (!bitmap.m_hObject || own->Add(&bitmap, mask) < 0)
    {
        record->imageIndex = -1;
        return;
    }
    record->images = std::move(own);
}

// Looks through this level before going down, and returns the first level that has the command, or
// null. Popups are skipped, since they have no command of their own.
CIconMenu* CIconMenu::FindLevel(UINT command)
{
    for (int i = 0; i < GetMenuItemCount(); i++)
        if (!::GetSubMenu(m_hMenu, i) && GetMenuItemID(i) == command)
            return this;
    for (auto& sub : m_subMenus)
        if (CIconMenu* found = sub->FindLevel(command))
            return found;
    return nullptr;
}

// Searches this level only. The position in the menu is used as the index into m_items, which
// holds as long as both are changed together.
CIconMenuItem* CIconMenu::RecordOf(UINT command)
{
    for (int i = 0; i < GetMenuItemCount() && static_cast<size_t>(i) < m_items.size(); i++)
        if (!::GetSubMenu(m_hMenu, i) && GetMenuItemID(i) == command)
            return m_items[static_cast<size_t>(i)].get();
    return nullptr;
}

BOOL CIconMenu::ModifyMenu(const char* text, UINT command, CImageList* images, int index)
{
    // Null means that the text stays as it is. Wide would turn it into an empty string and so
    // erase the text.
    if (!text)
        return ModifyMenuW(nullptr, command, images, index);
    return ModifyMenuW(Wide(text).c_str(), command, images, index);
}

BOOL CIconMenu::ModifyMenuW(const wchar_t* text, UINT command, CImageList* images, int index)
{
    std::vector<CIconMenu*> levels;
    // A stack of levels still to visit. The same command may stand in several submenus, and each
    // of its items is changed, unlike the other calls, which stop at the first.
    std::vector<CIconMenu*> open = {this};
    while (!open.empty())
    {
        CIconMenu* level = open.back();
        open.pop_back();
        if (level->RecordOf(command))
            levels.push_back(level);
        for (auto& sub : level->m_subMenus)
            open.push_back(sub.get());
    }
    if (levels.empty())
        return FALSE;
    BOOL result = FALSE;
    for (CIconMenu* level : levels)
    {
        CIconMenuItem* record = level->RecordOf(command);
        if (text)
            record->text = text;
        // The old image goes in any case; without a usable new one the item is left with none.
        record->images.reset();
        record->imageIndex = -1;
        record->imageSource = -1;
        int cx = 0, cy = 0;
        if (images && images->GetSafeHandle() && ImageList_GetIconSize(*images, &cx, &cy))
        {
            std::unique_ptr<CImageList> own(new CImageList());
            HICON icon = images->ExtractIcon(index);
            // The icon is copied into a new list with the source's image size, so the record does
            // not depend on the caller's list afterwards. As the only image it must get index 0.
            if (icon && own->Create(cx, cy, ILC_COLORDDB | ILC_MASK, 1, 0) && own->Add(icon) == 0)
            {
                record->images = std::move(own);
                record->imageIndex = 0;
                record->imageSource = 0;
            }
            // ExtractIcon makes a new icon that belongs to the caller, and the list has its own
            // copy by now.
            if (icon)
                ::DestroyIcon(icon);
        }
        // ModifyMenuW replaces all flags of the item, so its greyed, disabled and checked state is
        // read first and passed back in.
        const UINT state = level->GetMenuState(command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        record->flags = MF_OWNERDRAW | state;
        // The same record is attached again as item data. With several levels, the result is that
        // of the last one changed.
        result = ::ModifyMenuW(level->m_hMenu, command, MF_BYCOMMAND | MF_OWNERDRAW | state, command,
                               reinterpret_cast<LPCWSTR>(record));
    }
    return result;
}

// Removes an item by position, or by command from the first level that has it. A submenu built
// here is destroyed with its item.
BOOL CIconMenu::RemoveMenu(UINT pos, UINT flags)
{
    if (!m_hMenu)
        return FALSE;
    if (!(flags & MF_BYPOSITION))
    {
        CIconMenu* level = FindLevel(pos);
        if (!level)
            return FALSE;
        for (int i = 0; i < level->GetMenuItemCount(); i++)
            if (!::GetSubMenu(level->m_hMenu, i) && level->GetMenuItemID(i) == pos)
                return level->RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
        return FALSE;
    }
    if (static_cast<int>(pos) >= GetMenuItemCount())
        return FALSE;
    // Read before the removal, because afterwards the position belongs to the next item.
    HMENU sub = ::GetSubMenu(m_hMenu, static_cast<int>(pos));
    // Windows only detaches a submenu here and does not destroy it. The CIconMenu found below does
    // that; a popup that was added by its handle alone stays alive.
    if (!::RemoveMenu(m_hMenu, pos, MF_BYPOSITION))
        return FALSE;
    if (sub)
    {
        m_subHandles.erase(std::remove(m_subHandles.begin(), m_subHandles.end(), sub), m_subHandles.end());
        for (auto it = m_subMenus.begin(); it != m_subMenus.end(); ++it)
        {
            if ((*it)->m_hMenu == sub)
            {
                m_subMenus.erase(it); // its destructor destroys the submenu
                break;
            }
        }
    }
    // The record goes only after the menu item that points to it.
    if (pos < m_items.size())
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(pos));
    return TRUE;
}

BOOL CIconMenu::SetMenuText(UINT pos, const char* text, UINT flags)
{
    if (!(flags & MF_BYPOSITION))
    {
        CIconMenu* level = FindLevel(pos);
        if (!level)
            return FALSE;
        for (int i = 0; i < level->GetMenuItemCount(); i++)
            if (!::GetSubMenu(level->m_hMenu, i) && level->GetMenuItemID(i) == pos)
                return level->SetMenuText(static_cast<UINT>(i), text, MF_BYPOSITION);
        return FALSE;
    }
    if (pos >= m_items.size())
        return FALSE;
    // Only the record changes; measuring and drawing read the text from there.
    m_items[pos]->text = Wide(text);
    return TRUE;
}

// Finds the object that belongs to the submenu's handle. Gives null for an item that is no popup
// and for a popup added by its handle alone.
CIconMenu* CIconMenu::GetSubMenu(int pos) const
{
    HMENU sub = ::GetSubMenu(m_hMenu, pos);
    for (const auto& menu : m_subMenus)
        if (sub && menu->m_hMenu == sub)
            return menu.get();
    return nullptr;
}

void CIconMenu::MeasureItem(MEASUREITEMSTRUCT* mis)
{
    const CIconMenuItem* record = reinterpret_cast<const CIconMenuItem*>(mis->itemData);
    if (!record)
        return;
    const bool separator = (record->flags & MF_SEPARATOR) != 0;
    // Separators ask for no text width, so the other items of the level set how wide the menu
    // gets.
    const int width = separator ? 0 : CMenuTextMeasure().Width(record->text);
    MenuItemSize size = MeasureMenuItem(separator, width, ::GetSystemMetrics(SM_CYMENU), W, H);
    int cx = 0, cy = 0;
    // Room for the extra images that DrawExtraImages puts behind the label.
    if (!separator && record->extraImages && ImageList_GetIconSize(*record->extraImages, &cx, &cy))
        size.width += ExtraImagesWidth(record->extraImages->GetImageCount(), cx, record->extraSpacing, record->extraGap);
    mis->itemWidth = static_cast<UINT>(size.width);
    mis->itemHeight = static_cast<UINT>(size.height);
}

void CIconMenu::DrawText(CDC* dc, const CIconMenuItem* item, const CRect& rect, COLORREF colour)
{
    // Declared out here so that the font lives until the old one has been selected back at the
    // end.
    CFont bold;
    HGDIOBJ font = ::GetStockObject(DEFAULT_GUI_FONT);
    // A default item of 0 means there is none. The bold font is the usual one with only its weight
    // changed, and if it cannot be made the usual one is used.
    if (m_defaultItem && item->command == m_defaultItem)
    {
        LOGFONTA lf = {};
        ::GetObjectA(font, sizeof(lf), &lf);
        lf.lfWeight = FW_BOLD;
        if (bold.CreateFontIndirect(&lf))
            font = bold.m_hObject;
    }
    HGDIOBJ old = dc->SelectObject(font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(colour);
    const std::u16string text = ToU16(item->text);
    const std::wstring label = FromU16(MenuLabel(text));
    const std::wstring accelerator = FromU16(MenuAccelerator(text));
    // Label and accelerator share one rectangle, the first aligned left and the second right. Each
    // gets a fresh copy because DrawTextW takes a rectangle it may change.
    CRect r = rect;
    ::DrawTextW(*dc, label.c_str(), static_cast<int>(label.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (!accelerator.empty())
    {
        r = rect;
        ::DrawTextW(*dc, accelerator.c_str(), static_cast<int>(accelerator.size()), &r,
                    DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    }
    dc->SelectObject(old);
}

// Draws a normal image directly. A greyed one is first rendered into a W x H bitmap, reduced to
// its shape by ImageShape, and then embossed on the target in highlight and shadow colours.
void CIconMenu::DrawImage(CDC* dc, CImageList* images, int index, int x, int y, bool greyed, COLORREF face)
{
    if (!greyed)
    {
        images->Draw(dc, index, CPoint(x, y), ILD_TRANSPARENT);
        return;
    }
    CDC mem;
    CBitmap bitmap;
    if (!mem.CreateCompatibleDC(dc) || !bitmap.CreateCompatibleBitmap(dc, W, H))
        return;
    HGDIOBJ old = mem.SelectObject(&bitmap);
    // Rendered over the face colour, so that only the image counts as shape.
    mem.FillSolidRect(0, 0, W, H, face);
    images->Draw(&mem, index, CPoint(0, 0), ILD_TRANSPARENT);
    const std::vector<bool> shape = ImageShape(&mem, face);
    // The bitmap is destroyed before the memory DC, as locals go in reverse order, so it has to be
    // deselected here.
    mem.SelectObject(old);
    // The embossing paints only the shape's pixels, so the area behind it is cleared first.
    dc->FillSolidRect(x, y, W, H, face);
    if (m_embossedDib)
        EmbossThroughDib(dc, shape, x, y);
    else
        EmbossPixels(dc, shape, x, y);
}

void CIconMenu::DrawExtraImages(CDC* dc, const CIconMenuItem* item, const CRect& text, int y, bool greyed,
                                COLORREF face)
{
    int cx = 0, cy = 0;
    if (!item->extraImages || !ImageList_GetIconSize(*item->extraImages, &cx, &cy))
        return;
    // The label is measured in the default GUI font to find where it ends.
    HGDIOBJ old = dc->SelectObject(::GetStockObject(DEFAULT_GUI_FONT));
    const std::wstring label = FromU16(MenuLabel(ToU16(item->text)));
    SIZE extent = {};
    ::GetTextExtentPoint32W(*dc, label.c_str(), static_cast<int>(label.size()), &extent);
    dc->SelectObject(old);
    // With text.left 30, a label 50 wide and a gap of 4, the first image starts at 84; images 16
    // wide with a spacing of 2 put the next at 102.
    int x = text.left + extent.cx + item->extraGap;
    for (int i = 0; i < item->extraImages->GetImageCount(); i++)
    {
        DrawImage(dc, item->extraImages, i, x, y + item->extraOffset, greyed, face);
        x += cx + item->extraSpacing;
    }
}

bool CIconMenu::DrawCheckImage(CDC* dc, bool selected, int x, int y)
{
    // False tells the caller to draw the tick or bullet instead; this happens without a list or
    // unless both indexes are above 0.
    if (!m_checkImages || !m_checkImages->GetSafeHandle() || m_checkIndexes[0] <= 0 || m_checkIndexes[1] <= 0)
        return false;
    return m_checkImages->Draw(dc, selected ? 1 : 0, CPoint(x, y), ILD_TRANSPARENT);
}

void CIconMenu::DrawItem(DRAWITEMSTRUCT* dis)
{
    const CIconMenuItem* record = reinterpret_cast<const CIconMenuItem*>(dis->itemData);
    if (!record || dis->CtlType != ODT_MENU)
        return;
    CDC dc;
    // The DC is only borrowed from the draw request. It is detached again at the end, as the
    // destructor of dc would otherwise delete it.
    dc.Attach(dis->hDC);
    const COLORREF face = Face();
    // Palette devices and systems whose menu and face colours are equal get the classic look; the
    // flat one sets the image column apart by the difference between those two colours.
    if ((dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) || face == ::GetSysColor(COLOR_MENU))
    {
        DrawClassic(&dc, dis, record);
    }
    else if (dis->itemState & ODS_GRAYED)
    {
        CMenuMemDC item(&dc, CRect(dis->rcItem));
        DrawFlat(&item, dis, record, face);
    }
    else
    {
        DrawFlat(&dc, dis, record, face);
    }
    dc.Detach();
}

// Paints in layers: the row's background, then the image or check mark on the left, then the extra
// images, and the text last.
void CIconMenu::DrawClassic(CDC* dc, const DRAWITEMSTRUCT* dis, const CIconMenuItem* item)
{
    const COLORREF face = Face();
    const bool four = Windows4();
    const CRect r(dis->rcItem);
    if (item->flags & MF_SEPARATOR)
    {
        dc->FillSolidRect(r, face);
        // Only the top edge of this rectangle is drawn, so the line runs through the middle of the
        // row: top 10 and bottom 18 put it at 14.
        CRect line(r.left, (r.top + r.bottom) / 2, r.right, r.bottom);
        ::DrawEdge(*dc, &line, EDGE_ETCHED, BF_TOP);
        return;
    }
    const bool selected = (dis->itemState & ODS_SELECTED) != 0;
    const bool greyed = (dis->itemState & ODS_GRAYED) != 0;
    const bool checked = (dis->itemState & ODS_CHECKED) != 0;
    const bool hasImage = item->images && item->imageIndex >= 0;
    const bool hasTab = item->text.find(L'\t') != std::wstring::npos;
    const MenuItemPlaces p = PlaceMenuItem({r.left, r.top, r.right, r.bottom}, W, H, hasTab);
    const CRect box = ToRect(p.imageBox);
    const CRect larger = ToRect(p.largerBox);

    // With an image or a check mark the highlight starts W + 5 pixels in, leaving the space on the
    // left to the box drawn below; without them it fills the whole row.
    if (!selected)
        dc->FillSolidRect(r, face);
    else if (hasImage || checked)
        dc->FillSolidRect(CRect(r.left + W + 5, r.top, r.right, r.bottom), ::GetSysColor(COLOR_HIGHLIGHT));
    else
        dc->FillSolidRect(r, ::GetSysColor(COLOR_HIGHLIGHT));

    if (hasImage)
    {
        Frame(dc, box, face);
        // Tested before selected, so a greyed image gets no raised or sunken border even under the
        // cursor.
        if (greyed)
        {
            Frame(dc, larger, face);
            DrawImage(dc, item->images.get(), item->imageIndex, p.imageX, p.imageY, true, face);
        }
        else if (selected)
        {
            dc->FillSolidRect(box, face);
            // Shadow at the top left makes the border look pressed in, for a checked item;
            // highlight at the top left makes it look raised.
            if (four && checked)
                dc->Draw3dRect(larger, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
            else if (four)
                dc->Draw3dRect(larger, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
            DrawImage(dc, item->images.get(), item->imageIndex, p.imageX, p.imageY, false, face);
        }
        else
        {
            if (checked)
            {
                dc->FillSolidRect(box, ::GetSysColor(COLOR_3DLIGHT));
                if (four)
                    dc->Draw3dRect(larger, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
            }
            else
            {
                dc->FillSolidRect(box, face);
                Frame(dc, larger, face);
            }
            DrawImage(dc, item->images.get(), item->imageIndex, p.imageX, p.imageY, false, face);
        }
    }
    else if (checked)
    {
        // How far down the row the image area starts, so that the mark sits at the same height as
        // an image would.
        const int o = p.largerBox.top - r.top;
        CRect mark(r.left + 1, r.top + o + 2, r.left + W + 1, r.top + o + H + 2);
        dc->FillSolidRect(mark, ::GetSysColor(selected || !four ? COLOR_MENU : COLOR_3DLIGHT));
        if (four)
            ::DrawEdge(*dc, &mark, BDR_SUNKENOUTER, BF_RECT);
        if (!DrawCheckImage(dc, selected, p.imageX, p.imageY))
            DrawCheck(dc, reinterpret_cast<HMENU>(dis->hwndItem), dis->itemID, mark.left + 4, mark.left + 5,
                      mark.top + 4);
    }

    const CRect text = ToRect(p.text);
    DrawExtraImages(dc, item, text, p.imageY, greyed, face);
    if (greyed && !selected)
    {
        // Disabled text is drawn twice: a highlight copy one pixel right and down, then the grey
        // text over it. In the other order the copy would cover parts of the grey.
        CRect lit = text;
        lit.OffsetRect(1, 1);
        DrawText(dc, item, lit, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawText(dc, item, text, m_grey);
    }
    else if (greyed)
    {
        // On the highlight bar a single pass in the face colour is used, without the lit copy.
        DrawText(dc, item, text, face);
    }
    else
    {
        DrawText(dc, item, text, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    }
}

void CIconMenu::DrawFlat(CDC* dc, const DRAWITEMSTRUCT* dis, const CIconMenuItem* item, COLORREF face)
{
    const COLORREF menu = ::GetSysColor(COLOR_MENU);
    const COLORREF hc = ::GetSysColor(COLOR_HIGHLIGHT);
    // soft fills a selected row, pale the area behind a check; both are mixed from the highlight
    // colour and so follow the user's scheme.
    const COLORREF soft = BlendTowardsWhite(hc, 0.7);
    const COLORREF pale = BlendTowardsWhite(hc, 0.85);
    const CRect r(dis->rcItem);
    // The strip on the left, W + 5 pixels wide, that holds images and marks. It is filled after
    // the row so that its face colour lies on top of the menu colour.
    const CRect column(r.left, r.top, r.left + W + 5, r.bottom);
    if (item->flags & MF_SEPARATOR)
    {
        dc->FillSolidRect(r, menu);
        dc->FillSolidRect(column, face);
        // The line starts 4 pixels to the right of the strip, which therefore runs on unbroken
        // past separators.
        CRect line(r.left + W + 9, (r.top + r.bottom) / 2, r.right, r.bottom);
        ::DrawEdge(*dc, &line, EDGE_ETCHED, BF_TOP);
        return;
    }
    const bool greyed = (dis->itemState & ODS_GRAYED) != 0;
    // A greyed item never looks selected.
    const bool selected = !greyed && (dis->itemState & ODS_SELECTED) != 0;
    const bool checked = (dis->itemState & ODS_CHECKED) != 0;
    const bool hasImage = item->images && item->imageIndex >= 0;
    const bool hasTab = item->text.find(L'\t') != std::wstring::npos;
    const MenuItemPlaces p = PlaceMenuItem({r.left, r.top, r.right, r.bottom}, W, H, hasTab);
    const CRect box = ToRect(p.imageBox);
    const CRect larger = ToRect(p.largerBox);

    if (!selected)
    {
        dc->FillSolidRect(r, menu);
        dc->FillSolidRect(column, face);
        Frame(dc, r, menu);
        Frame(dc, column, face);
    }
    else
    {
        // A selected row is filled across its full width, strip included, and framed in the plain
        // highlight colour.
        dc->FillSolidRect(r, soft);
        Frame(dc, r, hc);
    }

    if (hasImage)
    {
        Frame(dc, box, face);
        if (greyed)
        {
            Frame(dc, larger, face);
            DrawImage(dc, item->images.get(), item->imageIndex, p.imageX, p.imageY, true, face);
        }
        else if (selected)
        {
            // Also covers the face-coloured frame just drawn around the box, which would otherwise
            // show against the selected row.
            dc->FillSolidRect(box, soft);
            if (checked && Windows4())
                Frame(dc, CRect(r.left, r.top, r.left + W + 4, r.bottom), hc);
            DrawImage(dc, item->images.get(), item->imageIndex, p.imageX + 1, p.imageY, false, face);
        }
        else
        {
            // A checked image stands on a pale area with a highlight frame, where DrawClassic uses
            // a sunken border.
            if (checked)
            {
                const CRect mark(r.left + 1, r.top, r.left + W + 4, r.bottom - 1);
                dc->FillSolidRect(mark, pale);
                Frame(dc, mark, hc);
            }
            else
            {
                dc->FillSolidRect(box, face);
                Frame(dc, larger, face);
            }
            DrawImage(dc, item->images.get(), item->imageIndex, p.imageX + 1, p.imageY, false, face);
        }
    }
    else if (checked)
    {
        const int o = p.largerBox.top - r.top;
        const CRect mark(r.left + 2, r.top + o + 2, r.left + W + 2, r.top + o + H + 3);
        dc->FillSolidRect(mark, pale);
        Frame(dc, mark, hc);
        // The bullet or tick is the fallback for when there is no usable check image.
        if (!DrawCheckImage(dc, selected, p.imageX + 1, p.imageY))
            DrawCheck(dc, reinterpret_cast<HMENU>(dis->hwndItem), dis->itemID, mark.left + 5, mark.left + 5,
                      mark.top + 4);
    }
    // Greyed text is drawn once, without the lit copy of DrawClassic, and selected text keeps the
    // normal menu colour instead of changing to COLOR_HIGHLIGHTTEXT.
    DrawText(dc, item, ToRect(p.text), greyed ? m_grey : ::GetSysColor(COLOR_MENUTEXT));
}
