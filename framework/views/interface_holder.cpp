/*
 * Releases the held COM interface, if there is one, and clears the fields.
 */
#include "framework/views/interface_holder.h"

CInterfaceHolder::~CInterfaceHolder()
{
    if (m_pInterface)
        m_pInterface->Release();
    m_pInterface = nullptr;
    for (DWORD& value : m_dwValues)
        value = 0;
}
