#pragma once
// What a frame needs to make its view: the view's class and the document
// it shows. The document template fills it for LoadFrame.
#include "platform/mfc/runtime_class.h"

class CDocument;
class CFrameWnd;
class CSingleDocTemplate;
class CView;

struct CCreateContext
{
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CSingleDocTemplate* m_pNewDocTemplate = nullptr;
    CView* m_pLastView = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
