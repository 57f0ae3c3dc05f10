// The application brings the socket headers, which come before <windows.h>.
#include "framework/app/game_app.h"
#include "framework/views/fix_html_view.h"

#include <cstring>
#include <string>

#include "framework/app/machine_settings.h"
#include "framework/views/common/host_filter.h"
#include "framework/views/common/host_list_file.h"
#include "support/log.h"

namespace
{
// The file holds a few hundred hosts at most; anything far larger is not ours.
const DWORD kMaxHostFileBytes = 1024 * 1024;

// Fills key from the deployment settings. The dynamic_cast gives null when there is no application
// object or it is of another class, and then no key is read.
bool ReadHostListKey(unsigned char* key)
{
    CGameApp* app = dynamic_cast<CGameApp*>(AfxGetApp());
    if (!app)
        return false;
    char text[80] = "";
    ::GetPrivateProfileStringA("Web", "HostListKey", "", text, sizeof text, app->GetDeploySettingsPath());
    if (ParseHostListKey(text, key))
        return true;
    LogWrite("allowed-host key missing or malformed ([Web] HostListKey of the deployment settings)");
    return false;
}

bool IsInLoadedList(const std::string& host, const std::vector<CString>& loaded)
{
    std::vector<std::string> list;
    for (const CString& entry : loaded)
        list.push_back(entry.str());
    return IsHostInList(host, list);
}

// The hosts of an allowed-host file, read afresh; the number of entries.
int ReadHostListFile(const char* path, std::vector<CString>& list)
{
    // A null path is passed on as empty text, and a file that does not open counts as a list
    // without entries.
    const HANDLE file = ::CreateFileA(path ? path : "", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    std::vector<unsigned char> data;
    unsigned char record[HOST_RECORD_BYTES];
    DWORD read = 0;
    // Reads whole records only: a shorter piece at the end is dropped and ends the loop. The size
    // is tested before each read, so the data can pass the limit by less than one record.
    while (data.size() < kMaxHostFileBytes && ::ReadFile(file, record, sizeof record, &read, nullptr) &&
           read == sizeof record)
        data.insert(data.end(), record, record + read);
    ::CloseHandle(file);
    unsigned char key[HOST_LIST_KEY_BYTES];
    // An empty file returns before the key is asked for, so it causes no log line about a missing
    // key.
    if (data.empty() || !ReadHostListKey(key))
        return 0;
    for (const std::string& host : ReadHostRecords(key, data.data(), data.size()))
        list.push_back(CString(host));
    ::SecureZeroMemory(key, sizeof key);
    // Counts everything in the list, including entries it held before the call, so callers start
    // with an empty one.
    return int(list.size());
}
}

IMPLEMENT_DYNCREATE(CFixHtmlView, CHtmlView)

void CFixHtmlView::Navigate(const char* url, DWORD flags, const char* targetFrame, const char* headers,
                            const char* postData, DWORD postLength)
{
    // strlen stops at the first zero byte, so binary post data needs its length given.
    if (postData && postLength == 0)
        postLength = DWORD(std::strlen(postData));
    Navigate2(url, flags, targetFrame, headers, postData, postData ? postLength : 0);
}

void CFixHtmlView::OnBeforeNavigate2(const char* url, DWORD flags, const char* targetFrame,
                                     const std::vector<unsigned char>& postData, const char* headers, BOOL* cancel)
{
    // With the filter on, a refused address never reaches the base class; only the cancel flag is
    // set.
    if (!m_filterOn || IsUrlAllowed(url))
    {
        CHtmlView::OnBeforeNavigate2(url, flags, targetFrame, postData, headers, cancel);
        return;
    }
    *cancel = TRUE;
}

BOOL CFixHtmlView::IsUrlAllowed(const char* url)
{
    std::string host;
    // Two verdicts are final without the list. Only HOST_CHECK_LIST goes on, with the host to look
    // up, and the file is then read again for each such navigation.
    switch (JudgeUrlHost(url ? url : "", &host))
    {
    case HOST_ALLOWED:
        return TRUE;
    case HOST_REFUSED:
        return FALSE;
    case HOST_CHECK_LIST:
        break;
    }
    std::vector<CString> loaded;
    // Fails closed: a missing file, a bad key or an empty list gives 0 and the address is refused.
    // LoadAllowedHosts is virtual, so a subclass can supply its own list.
    return LoadAllowedHosts(loaded) > 0 && IsInLoadedList(host, loaded) ? TRUE : FALSE;
}

int CFixHtmlView::LoadAllowedHosts(std::vector<CString>& list)
{
    return ReadHostListFile(m_allowedHostFile, list);
}

BOOL CFixHtmlView::IsListedWebPage(const char* url, const char* hostFile)
{
    std::string host;
    // Stricter than IsUrlAllowed: an address judged HOST_ALLOWED without the list is still FALSE
    // here, because only a host found in the file counts.
    if (JudgeWebPageHost(url ? url : "", &host) != HOST_CHECK_LIST)
        return FALSE;
    std::vector<CString> loaded;
    return ReadHostListFile(hostFile, loaded) > 0 && IsInLoadedList(host, loaded) ? TRUE : FALSE;
}

BOOL CFixHtmlView::IsShownPageListed()
{
    // The fallback path is chosen for this call only and is not stored in the view.
    const CString file = m_allowedHostFile.IsEmpty() ? GetDomainListPath() : m_allowedHostFile;
    return IsListedWebPage(GetLocationURL(), file);
}
