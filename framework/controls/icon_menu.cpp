#include "framework/controls/icon_menu.h"

#include <algorithm>

#include "framework/controls/common/icon_menu_layout.h"
#include "framework/controls/common/menu_template.h"
#include "framework/controls/menu_mem_dc.h"

namespace
{
const int W = CIconMenu::ICON_WIDTH;
const int H = CIconMenu::ICON_HEIGHT;

std::wstring Wide(const char* text)
{
    if (!text)
        return std::wstring();
    const int n = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (n <= 0)
        return std::wstring();
    std::wstring out(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text, -1, &out[0], n);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

std::wstring FromU16(const std::u16string& s)
{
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
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

bool HasCheckBitmap(HMENU menu, UINT id)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_CHECKMARKS;
    return ::GetMenuItemInfoA(menu, id, FALSE, &info) && info.hbmpChecked;
}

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

BOOL CIconMenu::LoadMenu(UINT id)
{
    return LoadMenu(MAKEINTRESOURCEA(id));
}

BOOL CIconMenu::LoadMenu(const char* name)
{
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
    if (!ParseMenuTemplate(static_cast<const uint8_t*>(data), size, &top))
        return FALSE;
    DestroyMenu();
    if (!CreateMenu())
        return FALSE;
    Build(top);
    // The first level is never shown as a popup: plain items again.
    for (size_t i = 0; i < m_items.size(); i++)
    {
        MENUITEMINFOW info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STRING;
        info.fType = MFT_STRING;
        info.dwTypeData = const_cast<wchar_t*>(m_items[i]->text.c_str());
        ::SetMenuItemInfoW(m_hMenu, static_cast<UINT>(i), TRUE, &info);
    }
    return TRUE;
}

void CIconMenu::Build(const std::vector<MenuTemplateItem>& items)
{
    for (const MenuTemplateItem& item : items)
    {
        const std::wstring text = FromU16(item.text);
        if (item.flags & MF_POPUP)
        {
            std::unique_ptr<CIconMenu> sub(new CIconMenu());
            if (!sub->CreatePopupMenu())
                continue;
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
    std::vector<std::u16string> texts;
    for (const auto& record : m_items)
        texts.push_back(ToU16(record->text));
    CMenuTextMeasure measure;
    AlignAccelerators(texts, [&measure](const std::u16string& t) { return measure.Width(FromU16(t)); });
    for (size_t i = 0; i < m_items.size(); i++)
        m_items[i]->text = FromU16(texts[i]);
}

void CIconMenu::ReleaseTree()
{
    for (auto& sub : m_subMenus)
        sub->ReleaseTree();
    m_subMenus.clear();
    m_subHandles.clear();
    m_items.clear();
    Detach();
}

BOOL CIconMenu::DestroyMenu()
{
    for (auto& sub : m_subMenus)
        sub->ReleaseTree();
    m_subMenus.clear();
    m_subHandles.clear();
    m_items.clear();
    return m_hMenu ? CMenu::DestroyMenu() : FALSE;
}

namespace
{
UINT OwnerDrawFlags(UINT flags, UINT_PTR id)
{
    if (id == 0 && !(flags & MF_POPUP))
        return MF_OWNERDRAW | MF_SEPARATOR | (flags & MF_BYPOSITION);
    return flags | MF_OWNERDRAW;
}
}

BOOL CIconMenu::AppendMenuW(UINT flags, UINT_PTR id, const wchar_t* text, int toolbarId)
{
    return InsertMenuW(static_cast<UINT>(-1), flags | MF_BYPOSITION, id, text, toolbarId);
}

BOOL CIconMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text, int toolbarId)
{
    return AppendMenuW(flags, id, Wide(text).c_str(), toolbarId);
}

BOOL CIconMenu::InsertMenu(UINT pos, UINT flags, UINT_PTR id, const char* text, int toolbarId)
{
    return InsertMenuW(pos, flags, id, Wide(text).c_str(), toolbarId);
}

BOOL CIconMenu::InsertMenuW(UINT pos, UINT flags, UINT_PTR id, const wchar_t* text, int toolbarId)
{
    if (!m_hMenu || toolbarId != -1)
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
    flags = OwnerDrawFlags(flags, id);
    std::unique_ptr<CIconMenuItem> record(new CIconMenuItem());
    record->text = text ? text : L"";
    record->flags = flags & ~MF_BYPOSITION;
    record->command = id;
    const size_t at = pos >= m_items.size() ? m_items.size() : pos;
    const UINT where = at == m_items.size() ? static_cast<UINT>(-1) : static_cast<UINT>(at);
    if (!::InsertMenuW(m_hMenu, where, flags | MF_BYPOSITION, id, reinterpret_cast<LPCWSTR>(record.get())))
        return FALSE;
    if (flags & MF_POPUP)
        m_subHandles.push_back(reinterpret_cast<HMENU>(id));
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(record));
    return TRUE;
}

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

CIconMenuItem* CIconMenu::RecordOf(UINT command)
{
    for (int i = 0; i < GetMenuItemCount() && static_cast<size_t>(i) < m_items.size(); i++)
        if (!::GetSubMenu(m_hMenu, i) && GetMenuItemID(i) == command)
            return m_items[static_cast<size_t>(i)].get();
    return nullptr;
}

BOOL CIconMenu::ModifyMenu(const char* text, UINT command, CImageList* images, int index)
{
    if (!text)
        return ModifyMenuW(nullptr, command, images, index);
    return ModifyMenuW(Wide(text).c_str(), command, images, index);
}

BOOL CIconMenu::ModifyMenuW(const wchar_t* text, UINT command, CImageList* images, int index)
{
    std::vector<CIconMenu*> levels;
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
        record->images.reset();
        record->imageIndex = -1;
        record->imageSource = -1;
        int cx = 0, cy = 0;
        if (images && images->GetSafeHandle() && ImageList_GetIconSize(*images, &cx, &cy))
        {
            std::unique_ptr<CImageList> own(new CImageList());
            HICON icon = images->ExtractIcon(index);
            if (icon && own->Create(cx, cy, ILC_COLORDDB | ILC_MASK, 1, 0) && own->Add(icon) == 0)
            {
                record->images = std::move(own);
                record->imageIndex = 0;
                record->imageSource = 0;
            }
            if (icon)
                ::DestroyIcon(icon);
        }
        const UINT state = level->GetMenuState(command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
        record->flags = MF_OWNERDRAW | state;
        result = ::ModifyMenuW(level->m_hMenu, command, MF_BYCOMMAND | MF_OWNERDRAW | state, command,
                               reinterpret_cast<LPCWSTR>(record));
    }
    return result;
}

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
    HMENU sub = ::GetSubMenu(m_hMenu, static_cast<int>(pos));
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
    m_items[pos]->text = Wide(text);
    return TRUE;
}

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
    const int width = separator ? 0 : CMenuTextMeasure().Width(record->text);
    const MenuItemSize size = MeasureMenuItem(separator, width, ::GetSystemMetrics(SM_CYMENU), W, H);
    mis->itemWidth = static_cast<UINT>(size.width);
    mis->itemHeight = static_cast<UINT>(size.height);
}

void CIconMenu::DrawText(CDC* dc, const CIconMenuItem* item, const CRect& rect, COLORREF colour)
{
    CFont bold;
    HGDIOBJ font = ::GetStockObject(DEFAULT_GUI_FONT);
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

void CIconMenu::DrawImage(CDC* dc, const CIconMenuItem* item, int x, int y, bool greyed, COLORREF face)
{
    if (!greyed)
    {
        item->images->Draw(dc, item->imageIndex, CPoint(x, y), ILD_TRANSPARENT);
        return;
    }
    // Embossed: the image's shape lit one pixel down and right, then shaded in place.
    CDC mem;
    CBitmap bitmap;
    if (!mem.CreateCompatibleDC(dc) || !bitmap.CreateCompatibleBitmap(dc, W, H))
        return;
    HGDIOBJ old = mem.SelectObject(&bitmap);
    // Rendered over the face colour, so that only the image counts as shape.
    mem.FillSolidRect(0, 0, W, H, face);
    item->images->Draw(&mem, item->imageIndex, CPoint(0, 0), ILD_TRANSPARENT);
    dc->FillSolidRect(x, y, W, H, face);
    const COLORREF lit = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF shade = ::GetSysColor(COLOR_BTNSHADOW);
    for (int pass = 0; pass < 2; pass++)
    {
        for (int j = 0; j < H; j++)
        {
            for (int i = 0; i < W; i++)
            {
                const COLORREF c = mem.GetPixel(i, j);
                if (c == face || c == ::GetSysColor(COLOR_BTNFACE) || c == lit)
                    continue;
                if (pass == 0)
                    dc->SetPixel(x + i + 1, y + j + 1, lit);
                else
                    dc->SetPixel(x + i, y + j, shade);
            }
        }
    }
    mem.SelectObject(old);
}

void CIconMenu::DrawItem(DRAWITEMSTRUCT* dis)
{
    const CIconMenuItem* record = reinterpret_cast<const CIconMenuItem*>(dis->itemData);
    if (!record || dis->CtlType != ODT_MENU)
        return;
    CDC dc;
    dc.Attach(dis->hDC);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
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

void CIconMenu::DrawClassic(CDC* dc, const DRAWITEMSTRUCT* dis, const CIconMenuItem* item)
{
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    const CRect r(dis->rcItem);
    if (item->flags & MF_SEPARATOR)
    {
        dc->FillSolidRect(r, face);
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

    if (!selected)
        dc->FillSolidRect(r, face);
    else if (hasImage || checked)
        dc->FillSolidRect(CRect(r.left + W + 5, r.top, r.right, r.bottom), ::GetSysColor(COLOR_HIGHLIGHT));
    else
        dc->FillSolidRect(r, ::GetSysColor(COLOR_HIGHLIGHT));

    if (hasImage)
    {
        Frame(dc, box, face);
        if (greyed)
        {
            Frame(dc, larger, face);
            DrawImage(dc, item, p.imageX, p.imageY, true, face);
        }
        else if (selected)
        {
            dc->FillSolidRect(box, face);
            if (checked)
                dc->Draw3dRect(larger, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
            else
                dc->Draw3dRect(larger, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
            DrawImage(dc, item, p.imageX, p.imageY, false, face);
        }
        else
        {
            if (checked)
            {
                dc->FillSolidRect(box, ::GetSysColor(COLOR_3DLIGHT));
                dc->Draw3dRect(larger, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
            }
            else
            {
                dc->FillSolidRect(box, face);
                Frame(dc, larger, face);
            }
            DrawImage(dc, item, p.imageX, p.imageY, false, face);
        }
    }
    else if (checked)
    {
        const int o = p.largerBox.top - r.top;
        CRect mark(r.left + 1, r.top + o + 2, r.left + W + 1, r.top + o + H + 2);
        dc->FillSolidRect(mark, ::GetSysColor(selected ? COLOR_MENU : COLOR_3DLIGHT));
        ::DrawEdge(*dc, &mark, BDR_SUNKENOUTER, BF_RECT);
        DrawCheck(dc, reinterpret_cast<HMENU>(dis->hwndItem), dis->itemID, mark.left + 4, mark.left + 5, mark.top + 4);
    }

    const CRect text = ToRect(p.text);
    if (greyed && !selected)
    {
        CRect lit = text;
        lit.OffsetRect(1, 1);
        DrawText(dc, item, lit, ::GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawText(dc, item, text, m_grey);
    }
    else if (greyed)
    {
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
    const COLORREF soft = BlendTowardsWhite(hc, 0.7);
    const COLORREF pale = BlendTowardsWhite(hc, 0.85);
    const CRect r(dis->rcItem);
    const CRect column(r.left, r.top, r.left + W + 5, r.bottom);
    if (item->flags & MF_SEPARATOR)
    {
        dc->FillSolidRect(r, menu);
        dc->FillSolidRect(column, face);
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
        dc->FillSolidRect(r, soft);
        Frame(dc, r, hc);
    }

    if (hasImage)
    {
        Frame(dc, box, face);
        if (greyed)
        {
            Frame(dc, larger, face);
            DrawImage(dc, item, p.imageX, p.imageY, true, face);
        }
        else if (selected)
        {
            dc->FillSolidRect(box, soft);
            if (checked)
                Frame(dc, CRect(r.left, r.top, r.left + W + 4, r.bottom), hc);
            DrawImage(dc, item, p.imageX + 1, p.imageY, false, face);
        }
        else
        {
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
            DrawImage(dc, item, p.imageX + 1, p.imageY, false, face);
        }
    }
    else if (checked)
    {
        const int o = p.largerBox.top - r.top;
        const CRect mark(r.left + 2, r.top + o + 2, r.left + W + 2, r.top + o + H + 3);
        dc->FillSolidRect(mark, pale);
        Frame(dc, mark, hc);
        DrawCheck(dc, reinterpret_cast<HMENU>(dis->hwndItem), dis->itemID, mark.left + 5, mark.left + 5, mark.top + 4);
    }
    DrawText(dc, item, ToRect(p.text), greyed ? m_grey : ::GetSysColor(COLOR_MENUTEXT));
}
