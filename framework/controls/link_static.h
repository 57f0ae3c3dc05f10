#pragma once
// A static text that behaves like a hyperlink: link, visited and hover
// colours, a hand cursor and a tooltip with its address. Clicks reach the
// parent as STN_CLICKED.
#include "platform/mfc/static_ctrl.h"

class CLinkStatic : public CStatic
{
public:
    CLinkStatic() = default;
    ~CLinkStatic() override;

    // Binds a template's static control and sets it up as a link.
    bool SubclassDlgItem(UINT id, CWnd* parent);
    bool SubclassWindow(HWND wnd);

    // -1 as the hover colour: the system's highlight colour.
    void SetColors(COLORREF link, COLORREF visited, COLORREF hover);
    // Null: the control leaves the cursor alone.
    void SetLinkCursor(HCURSOR cursor);
    // Shown in the tooltip; the window text when empty at attachment.
    void SetAddress(const char* address) { m_address = address ? address : ""; }
    const CString& GetAddress() const { return m_address; }
    // Set before attaching: the control then takes the size of its text.
    void SetAutoSize(bool autoSize) { m_autoSize = autoSize; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    virtual void PreSubclassWindow();
    bool OnChildNotify(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnMouseMove(UINT flags, CPoint point) override;

private:
    void LoadDefaultCursor();
    void AdjustSize();

    COLORREF m_linkColour = 0xEE0000;
    COLORREF m_visitedColour = 0x8B1A55;
    COLORREF m_hoverColour = ::GetSysColor(COLOR_HIGHLIGHT);
    bool m_hovered = false;
    bool m_visited = false;
    bool m_underline = false;
    bool m_autoSize = false;
    CString m_address;
    CFont m_linkFont;
    HCURSOR m_cursor = nullptr;
    bool m_ownsCursor = false;  // the copy of the help program's cursor
    HWND m_toolTip = nullptr;
};
