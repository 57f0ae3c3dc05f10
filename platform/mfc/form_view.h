#pragma once
// CFormView: a view made from a DIALOGEX template whose style has WS_CHILD
// (DS_CONTROL is added so the form tabs as one control of its parent). It
// has the dialog keys of its template; its scroll sizes are only recorded,
// the forms here never scroll.
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/view.h"

class CFormView : public CView
{
    DECLARE_DYNAMIC(CFormView)

public:
    explicit CFormView(UINT templateId);

    // The template's window as child id of parent, placed at rect; shown
    // when style has WS_VISIBLE. False when the template is missing or is
    // not a child template.
    bool Create(const char* className, const char* title, DWORD style, const RECT& rect, CWnd* parent,
                UINT id) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnInitialUpdate() override;

    // save TRUE: controls to members; FALSE: members to controls.
    BOOL UpdateData(BOOL save = TRUE);
    void SetScrollSizes(int mapMode, SIZE total);
    SIZE GetTotalSize() const { return m_totalLog; }
    int GetMapMode() const { return m_nMapMode; }

    UINT m_nIDTemplate;

protected:
    virtual void DoDataExchange(CDataExchange* dx);

private:
    static INT_PTR CALLBACK FormProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
    int m_nMapMode = MM_TEXT;
    SIZE m_totalLog = {0, 0};
};
