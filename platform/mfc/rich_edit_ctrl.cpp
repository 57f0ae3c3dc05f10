/*
 * Loads the Rich Edit library and reads text and the OLE interface from the control by message.
 */
#include "platform/mfc/rich_edit_ctrl.h"

#include <vector>

bool AfxInitRichEdit()
{
    // Initialized once, on the first call; a failed load is kept and not retried.
    static HMODULE s_module = ::LoadLibraryA("RICHED32.DLL");
    return s_module != nullptr;
}

CString CRichEditCtrl::GetTextRange(long first, long last) const
{
    if (last <= first)
        return CString();
    // Two bytes per character at most in a double-byte code page.
    std::vector<char> buffer(static_cast<size_t>(last - first) * 2 + 1);
    // For positions 0 to 5 the buffer has 11 bytes, terminator included.
    TEXTRANGEA range = {{first, last}, buffer.data()};
    const LRESULT n = SendMessage(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    return CString(buffer.data(), static_cast<int>(n));
}

IRichEditOle* CRichEditCtrl::GetIRichEditOle() const
{
    IRichEditOle* ole = nullptr;
    SendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole));
    return ole;
}
