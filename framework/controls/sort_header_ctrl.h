#pragma once
// The report list's header: owner-drawn items show their caption with
// margins of two blanks. No column is ever marked sorted here, so the sort
// triangle is not drawn.
#include "platform/mfc/header_ctrl.h"

class CSortHeaderCtrl : public CHeaderCtrl
{
public:
    void DrawItem(DRAWITEMSTRUCT* dis) override;
};
