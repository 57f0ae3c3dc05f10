/*
 * Drives a comctl32 tooltip window by messages. A tool is known by its window and id together, so
 * UpdateTipText needs the same pair that AddTool registered.
 */
#include "platform/mfc/tooltip_ctrl.h"

bool CToolTipCtrl::Create(CWnd* owner, DWORD style)
{
    const RECT none = {0, 0, 0, 0};
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | style, none, owner, 0);
}

namespace
{
TOOLINFOA ToolOf(CWnd* wnd, UINT_PTR id, const char* text)
{
    TOOLINFOA info = {};
    // This size leaves out the structure's newest field, so that older comctl32 releases accept it
    // as well.
    info.cbSize = TTTOOLINFOA_V2_SIZE;
    info.hwnd = wnd->m_hWnd;
    info.uId = id;
    info.lpszText = const_cast<char*>(text);
    return info;
}
}

bool CToolTipCtrl::AddTool(CWnd* wnd, const char* text, const RECT* rect, UINT_PTR id)
{
    TOOLINFOA info = ToolOf(wnd, id, text);
    if (rect)
        info.rect = *rect;
    else
        ::GetClientRect(wnd->m_hWnd, &info.rect);
    return SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

void CToolTipCtrl::UpdateTipText(const char* text, CWnd* wnd, UINT_PTR id)
{
    TOOLINFOA info = ToolOf(wnd, id, text);
    SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}
