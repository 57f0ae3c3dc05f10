#pragma once
// Static text control ("STATIC"): nothing of its own yet beyond CWnd.
#include "platform/mfc/wnd.h"

class CStatic : public CWnd
{
};
