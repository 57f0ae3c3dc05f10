#pragma once
// CGameFormView: the base of every pane of the main window, a form view on
// a dialog template (WS_CHILD) that covers one pixel more than its splitter
// cell on every side, paints its own background and remembers its client
// size. Make panes with new: they delete themselves with their window.
// Programs that use it link the skin library (diVaza).
#include "framework/views/interface_holder.h"
#include "platform/mfc/form_view.h"
#include "platform/mfc/gdi_object.h"

class CGameApp;

class CGameFormView : public CFormView
{
    DECLARE_DYNAMIC(CGameFormView)

public:
    explicit CGameFormView(UINT templateId);
    ~CGameFormView() override;

    // SW_HIDE first tells the skin library, which drops its background copy.
    virtual void ShowView(int cmd);
    // The whole client area, erased and painted now.
    virtual void Redraw();
    // The application object; every pane reaches the connection and the
    // settings through it. Null without one.
    virtual CGameApp* GetApp();

protected:
    // Every subclass's exchange calls this one first.
    void DoDataExchange(CDataExchange* dx) override;
    void OnWindowPosChanging(WINDOWPOS* pos) override;
    // Nothing is erased: the panes paint their whole area.
    BOOL OnEraseBkgnd(CDC* dc) override;
    // Default handling; TRUE when cx and cy are non-zero and differ from
    // the stored size, which they then become. Subclasses call it and act
    // on the result.
    BOOL OnSize(UINT type, int cx, int cy) override;

    int m_viewWidth = 0;
    int m_viewHeight = 0;
    // A subclass's double-buffered drawing: its bitmap and the memory
    // context it is selected into. The context goes first, so the bitmap
    // is no longer selected when it is deleted.
    CBitmap m_memBitmap;
    CDC m_memDC;
    CInterfaceHolder m_interfaceHolder;
};
