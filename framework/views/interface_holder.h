#pragma once
// One COM interface of a pane with four words of its own; the holder
// releases the interface when it goes. The framework only makes and frees
// it; subclasses decide what it holds.
#include <windows.h>
#include <unknwn.h>

class CInterfaceHolder
{
public:
    CInterfaceHolder() = default;
    virtual ~CInterfaceHolder();
    CInterfaceHolder(const CInterfaceHolder&) = delete;
    CInterfaceHolder& operator=(const CInterfaceHolder&) = delete;

    IUnknown* m_pInterface = nullptr;
    DWORD m_dwValues[4] = {};
};
