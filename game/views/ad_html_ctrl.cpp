#include "game/views/ad_html_ctrl.h"

#include "game/common/advert_tabs.h"
#include "game/views/advert_view.h"
#include "support/log.h"

void CAdHtmlCtrl::OnNavigateError(const char* url, const char* targetFrame, DWORD status, BOOL* cancel)
{
    LogWrite("advert page not loaded (status %lu): %.96s", static_cast<unsigned long>(status), url ? url : "");
    // The view's own error page shows, and the board takes over the pane.
    *cancel = FALSE;
    CAdHistoryView* view = dynamic_cast<CAdHistoryView*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
    if (view)
        view->ShowScoreBoard(ADVERT_TAB_BOARD);
}
