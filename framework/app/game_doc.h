#pragma once
// The document and the view of the game's single-document template: shells
// without data or drawing; the visible panes are the game's own views.
#include "platform/mfc/document.h"
#include "platform/mfc/view.h"

class CGameDoc : public CDocument
{
    DECLARE_DYNCREATE(CGameDoc)

public:
    BOOL OnNewDocument() override;
};

class CGameView : public CView
{
    DECLARE_DYNCREATE(CGameView)

protected:
    void OnDraw(CDC*) override {}
};
