/*
 * Registers the document and view classes for run-time creation by the framework.
 */
#include "framework/app/game_doc.h"

IMPLEMENT_DYNCREATE(CGameDoc, CDocument)
IMPLEMENT_DYNCREATE(CGameView, CView)

BOOL CGameDoc::OnNewDocument()
{
    return CDocument::OnNewDocument() ? TRUE : FALSE;
}
