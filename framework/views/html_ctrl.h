#pragma once
// CHtmlCtrl: the filtering HTML view as a child control of a dialog or form,
// usually taking the place of a placeholder control of the template.
#include "framework/views/fix_html_view.h"

class CHtmlCtrl : public CFixHtmlView
{
    DECLARE_DYNAMIC(CHtmlCtrl)

public:
    CHtmlCtrl() = default;

    // Replaces the parent's control with that id by the HTML control, with the
    // same place and id; FALSE when there is no such control.
    BOOL CreateInPlaceOf(UINT controlId, CWnd* parent);
};
