#pragma once
// Rich Edit control (version 2.0 or later, class "RichEdit20A"): one-line
// wrappers of the messages the chat panes use.
#include <richedit.h>
#include <richole.h>

#include "platform/mfc/wnd.h"

// Loads the first Rich Edit library once per process; false when it cannot.
bool AfxInitRichEdit();

class CRichEditCtrl : public CWnd
{
public:
    // Selection by character positions; -1, -1 puts it at the end.
    void SetSel(long start, long end) { CHARRANGE r = {start, end}; SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&r)); }
    void GetSel(CHARRANGE& r) const { SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&r)); }
    void ReplaceSel(const char* text, bool canUndo = false) { SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text)); }
    void HideSelection(bool hide, bool permanent) { SendMessage(EM_HIDESELECTION, hide, permanent); }
    bool SetSelectionCharFormat(CHARFORMATA& cf) { return SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)) != 0; }
    DWORD GetDefaultCharFormat(CHARFORMATA& cf) const
    {
        cf.cbSize = sizeof cf;
        return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)));
    }
    int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
    bool LineScroll(int lines, int chars = 0) { return SendMessage(EM_LINESCROLL, chars, lines) != 0; }
    bool SetReadOnly(bool readOnly = true) { return SendMessage(EM_SETREADONLY, readOnly) != 0; }
    DWORD SetEventMask(DWORD mask) { return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, mask)); }
    void LimitText(long limit) { SendMessage(EM_EXLIMITTEXT, 0, limit); }
    // Text of [first, last) in the program's code page.
    CString GetTextRange(long first, long last) const;
    // The control's OLE interface with one reference for the caller, or null.
    IRichEditOle* GetIRichEditOle() const;
};
