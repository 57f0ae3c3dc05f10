/*
 * Opens a page without holding up the window for the browser's start. OpenUrlInBrowser checks the
 * address, lets BuildSignedUrl add the signature and gives a heap-allocated job to a worker
 * thread. The worker starts the browser and passes the job on to the main window with
 * WM_BROWSER_DONE. Whoever holds the job when a hand-over fails has to free it.
 */
#include "framework/app/game_app.h"

#include <shellapi.h>

#include <cstring>
#include <string>

#include "framework/app/app_messages.h"
#include "framework/app/comm_forward.h"
#include "platform/mfc/wnd.h"
#include "records/bounded_text.h"
#include "framework/app/common/web_address.h"
#include "framework/app/machine_settings.h"
#include "framework/views/common/page_link_rules.h"
#include "framework/views/fix_html_view.h"
#include "support/log.h"

namespace
{
const int kOpeningSeconds = 15;
const size_t kShownUrlChars = 32;

UINT OpenBrowserJob(void* param)
{
    BrowserJob* job = static_cast<BrowserJob*>(param);
    CWaitCursor wait;
    const HINSTANCE browser = ::ShellExecuteA(nullptr, nullptr, "iexplore", job->url, nullptr, SW_SHOWNORMAL);
    // ShellExecuteA reports failure by a value of 32 or less; the page then goes to the system's
    // default handler.
    if (reinterpret_cast<INT_PTR>(browser) <= 32)
        ::ShellExecuteA(nullptr, "open", job->url, nullptr, nullptr, SW_SHOWNORMAL);
    const WPARAM record = reinterpret_cast<WPARAM>(job);
    // Issued before posting, because the window's thread can handle the message before
    // PostMessageA returns.
    IssuePostedRecord(WM_BROWSER_DONE, record, 0);
    if (!job->window || !::PostMessageA(job->window, WM_BROWSER_DONE, record, 0))
    {
        // The job is freed only if the record could still be withdrawn; otherwise it is no longer
        // this thread's to delete.
        if (WithdrawPostedRecord(WM_BROWSER_DONE, record, 0))
            delete job;
    }
    return 0;
}
}

CString CGameApp::BuildSignedUrl(const char* url, BOOL withSign)
{
    CString result(url ? url : "");
    if (!withSign)
        return result;
    // The signature speaks for the user: only hosts of the allowed-host list get it.
    if (!CFixHtmlView::IsListedWebPage(url, GetDomainListPath()))
    {
        LogWrite("no signature for a page off the host list: %.64s", url ? url : "");
        return result;
    }
    // Encoding keeps characters such as '&' in the signature from splitting the query. The call
    // can block until the hall answers or the wait runs out.
    const std::string query =
        "uid=" + std::to_string(GetUserId()) + "&sign=" + PercentEncode(RequestSignFromHall().str());
    return CString(AppendUrlQuery(result.str(), query));
}

BOOL CGameApp::OpenUrlInBrowser(const char* url, BOOL withSign)
{
    if (!IsWebAddress(url))
    {
        LogWrite("refused to open a page that is not an http or https address: %.64s", url ? url : "");
        return FALSE;
    }
    CWaitCursor wait;
    char shown[kShownUrlChars + 1];
    CopyTextField(shown, sizeof shown, url);
    CString opening;
    opening.Format("正在打开%s...", shown);
    ShowTimedWaitText(opening, kOpeningSeconds);
    const CString signedUrl = BuildSignedUrl(url, withSign);
    BrowserJob* job = new BrowserJob();
    // Checked again because signing lengthens the address. The buffer holds 1023 characters and
    // the terminator, so 1024 or more are refused instead of being cut.
    if (!IsWebAddress(signedUrl) || signedUrl.GetLength() >= static_cast<int>(sizeof job->url))
    {
        LogWrite("refused a signed address of %d characters", signedUrl.GetLength());
        delete job;
        return FALSE;
    }
    CWnd* main = AfxGetMainWnd();
    // With no main window the worker skips the post and cleans up the job itself.
    job->window = main ? main->m_hWnd : nullptr;
    CopyTextField(job->url, sizeof job->url, signedUrl);
    if (!AfxBeginThread(OpenBrowserJob, job))
    {
        delete job;
        return FALSE;
    }
    return TRUE;
}
