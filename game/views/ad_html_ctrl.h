#pragma once
// CAdHtmlCtrl: the advert pane's web control; a page that cannot be loaded
// makes the score board the pane's default.
#include "framework/views/html_ctrl.h"

class CAdHtmlCtrl : public CHtmlCtrl
{
public:
    CAdHtmlCtrl() = default;

protected:
    void OnNavigateError(const char* url, const char* targetFrame, DWORD status, BOOL* cancel) override;
};
