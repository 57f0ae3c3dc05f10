#pragma once
// The exchange between a form's controls and its members (DoDataExchange).
#include "platform/mfc/wnd.h"

class CDataExchange
{
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

// Binds the control object to the form's control id once.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
