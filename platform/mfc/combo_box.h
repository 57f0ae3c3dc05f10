#pragma once
// CComboBox: the system COMBOBOX control, one-line wrappers of the messages
// the chat input uses.
#include "platform/mfc/wnd.h"

class CComboBox : public CWnd
{
public:
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::CreateEx(0, "COMBOBOX", "", style, rect, parent, id);
    }
    // The index of the new item, or CB_ERR / CB_ERRSPACE.
    int AddString(const char* text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    CString GetLBText(int index) const;
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    bool LimitText(int bytes) { return SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(bytes)) != 0; }
};

inline CString CComboBox::GetLBText(int index) const
{
    const LRESULT n = SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    if (n == CB_ERR || n < 0)
        return CString();
    CString text;
    char* buffer = text.GetBuffer(static_cast<int>(n) + 1);
    SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    text.ReleaseBuffer();
    return text;
}
