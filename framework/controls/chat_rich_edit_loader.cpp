/*
 * Loads the rich edit library on demand into one global holder. m_tried is set whatever the
 * outcome, so a failed load is not repeated and later calls return false.
 */
#include "framework/controls/chat_rich_edit.h"

namespace
{
// Frees the library when the process ends.
class CRichEditLibrary
{
public:
    ~CRichEditLibrary()
    {
        if (m_module)
            ::FreeLibrary(m_module);
    }
    HMODULE m_module = nullptr;
    bool m_tried = false;
};
CRichEditLibrary g_richEdit;
}

bool EnsureRichEdit2()
{
    if (!AfxInitRichEdit())
        return false;
    if (!g_richEdit.m_tried)
    {
        g_richEdit.m_tried = true;
        g_richEdit.m_module = ::LoadLibraryA("RICHED20.DLL");
    }
    return g_richEdit.m_module != nullptr;
}
