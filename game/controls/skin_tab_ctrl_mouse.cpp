// The tab strip's mouse: clicks select tabs, the scroll buttons repeat
// while held, and the buttons light up under the mouse.
#include "game/controls/skin_tab_ctrl.h"

namespace
{
constexpr UINT REPEAT_PERIOD_MS = 100;
// The timer only polls. After a step at 0 ms the ticks near 100 and 200 are too early and the one
// near 300 steps, so a held button moves about every 300 ms.
constexpr DWORD REPEAT_STEP_MS = 250;
// Close is left out, so holding it repeats nothing.
const int SCROLL_BUTTONS[] = {TAB_HIT_FIRST, TAB_HIT_PREV, TAB_HIT_NEXT, TAB_HIT_LAST};
const int ALL_BUTTONS[] = {TAB_HIT_FIRST, TAB_HIT_PREV, TAB_HIT_NEXT, TAB_HIT_LAST, TAB_HIT_CLOSE};
}

void CCustomTabCtrl::ScrollStep(int hit)
{
    switch (hit)
    {
    case TAB_HIT_PREV: RecalcLayout(TAB_LAYOUT_PREV); break;
    case TAB_HIT_NEXT: RecalcLayout(TAB_LAYOUT_NEXT); break;
    case TAB_HIT_FIRST: RecalcLayout(TAB_LAYOUT_FIRST); break;
    case TAB_HIT_LAST: RecalcLayout(TAB_LAYOUT_LAST); break;
    default: break;
    }
    Invalidate(false);
}

// State, layout and picture are finished before the first message goes out, so the parent's
// handler finds the new selection in place.
void CCustomTabCtrl::SelectTab(int index)
{
    const int old = m_strip.selected;
    for (auto& item : m_items)
    {
        item->selected = false;
        item->highlightChanged = false;
    }
    m_items[size_t(index)]->selected = true;
    m_strip.selected = index;
    // Several highlighted tabs only with the style; a plain click keeps the
    // highlight on the selection alone.
    if (GetStyle() & TAB_STYLE_MULTI_HIGHLIGHT)
    {
        const bool add = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
        for (size_t i = 0; i < m_items.size(); ++i)
        {
            CCustomTabCtrlItem& item = *m_items[i];
            // With tabs 0 and 2 lit, a plain click on 1 leaves only 1 lit and marks three changes;
            // with Ctrl held all three are lit and one change is marked.
            const bool now = i == size_t(index) ? true : (add && item.highlighted);
            item.highlightChanged = now != item.highlighted;
            item.highlighted = now;
        }
    }
    RecalcLayout(TAB_LAYOUT_SHOW, index);
    Invalidate(false);
    // Paints now, so the new tab shows even if the parent's handler takes long.
    UpdateWindow();
    // A click on the selected tab sends no selection change, though highlights may still have
    // changed.
    if (index != old)
        Notify(TAB_NOTIFY_SELCHANGE, index, CPoint(0, 0));
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        if (m_items[i]->highlightChanged)
        {
            m_items[i]->highlightChanged = false;
            Notify(TAB_NOTIFY_HIGHLIGHTCHANGE, static_cast<int>(i), CPoint(0, 0));
        }
    }
}

void CCustomTabCtrl::OnLButtonDown(UINT, CPoint point)
{
    const int hit = HitTest(point.x, point.y);
    // Sent before anything changes, so the parent still sees the old selection.
    Notify(TAB_NOTIFY_CLICK, hit, point);
    // The parent may have destroyed us on the click.
    if (!IsWindow())
        return;
    // With the capture the button-up arrives even when the mouse is released outside the strip.
    SetCapture();
    // The range test depends on the button codes being consecutive, from close as the lowest to
    // first as the highest.
    if (hit >= TAB_HIT_CLOSE && hit <= TAB_HIT_FIRST)
    {
        m_strip.buttons[size_t(TabButtonSlot(hit))] = TAB_BUTTON_PRESSED;
        m_pressed = hit;
        ScrollStep(hit);
        m_lastStep = ::GetTickCount();
        SetTimer(TAB_REPEAT_TIMER, REPEAT_PERIOD_MS);
    }
    else if (hit >= 0 && hit < GetItemCount())
    {
        SelectTab(hit);
    }
}

void CCustomTabCtrl::OnTimer(UINT_PTR id)
{
    if (id != TAB_REPEAT_TIMER)
        return CWnd::OnTimer(id);
    // The unsigned difference stays right when the tick count wraps to zero.
    if (::GetTickCount() - m_lastStep < REPEAT_STEP_MS)
        return;
    for (int hit : SCROLL_BUTTONS)
    {
        // Moving off a held button makes it normal while m_pressed remembers it, so scrolling
        // pauses and can resume when the mouse returns.
        if (GetButtonState(hit) == TAB_BUTTON_PRESSED)
        {
            ScrollStep(hit);
            m_lastStep = ::GetTickCount();
            return;
        }
    }
}

void CCustomTabCtrl::AllButtonsNormal()
{
    for (int hit : ALL_BUTTONS)
    {
        int& state = m_strip.buttons[size_t(TabButtonSlot(hit))];
        // Absent means the strip has no such button, so it must not turn into a drawable one.
        if (state != TAB_BUTTON_ABSENT)
            state = TAB_BUTTON_NORMAL;
    }
    Invalidate(false);
    KillTimer(TAB_REPEAT_TIMER);
}

void CCustomTabCtrl::OnLButtonUp(UINT, CPoint)
{
    AllButtonsNormal();
    m_pressed = TAB_HIT_NONE;
    // Someone else, such as a parent's handler, may hold the capture by now; only our own is
    // released.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CCustomTabCtrl::OnMouseMove(UINT flags, CPoint point)
{
    // Windows sends one leave message per request, so OnMouseLeave clears the flag and the next
    // move asks again.
    if (!m_trackingLeave)
    {
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, m_hWnd, 0};
        m_trackingLeave = ::TrackMouseEvent(&track) != 0;
    }
    bool changed = false;
    for (int hit : ALL_BUTTONS)
    {
        int& state = m_strip.buttons[size_t(TabButtonSlot(hit))];
        if (state == TAB_BUTTON_ABSENT)
            continue;
        const bool over = m_strip.buttonRects[size_t(TabButtonSlot(hit))].Contains(point.x, point.y);
        int now = TAB_BUTTON_NORMAL;
        if (over && m_pressed == hit)
            now = TAB_BUTTON_PRESSED;
        else if (over && m_pressed == TAB_HIT_NONE && !(flags & MK_LBUTTON))
            now = TAB_BUTTON_HOT;
        changed = changed || now != state;
        state = now;
    }
    if (changed)
        Invalidate(false);
}

void CCustomTabCtrl::OnMouseLeave()
{
    m_trackingLeave = false;
    AllButtonsNormal();
}

void CCustomTabCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    // The second quick press comes as a double click instead of a button-down, so it is handled as
    // one too and fast clicks on a scroll button all count.
    OnLButtonDown(flags, point);
    // Tested again, because the press may have scrolled the tabs under the mouse.
    if (IsWindow())
        Notify(TAB_NOTIFY_DBLCLICK, HitTest(point.x, point.y), point);
}

void CCustomTabCtrl::OnRButtonDown(UINT, CPoint point)
{
    Notify(TAB_NOTIFY_RCLICK, HitTest(point.x, point.y), point);
}
