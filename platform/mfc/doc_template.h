#pragma once
// CSingleDocTemplate: the one document of the program with its frame and
// view, made from their run-time class records. The template owns the
// document; the frame it makes deletes itself with its window.
#include "platform/mfc/create_context.h"
#include "platform/mfc/wnd.h"

class CDocument;
class CFrameWnd;

class CSingleDocTemplate
{
public:
    // frameClass and viewClass name the frame and the view the frame shows
    // (null: the frame makes its own panes); all must be creatable.
    CSingleDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                       const CRuntimeClass* viewClass);
    virtual ~CSingleDocTemplate();
    CSingleDocTemplate(const CSingleDocTemplate&) = delete;
    CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

    // path null: a new, empty document in a new frame (the application's
    // main window when it has none), updated and shown. A document of a
    // file is not supported (null). Null when a step fails; nothing is left.
    virtual CDocument* OpenDocumentFile(const char* path, bool makeVisible = true);
    // A frame for the document, not yet updated or shown; null on failure.
    CFrameWnd* CreateNewFrame(CDocument* document);
    CDocument* GetDocument() const { return m_pOnlyDoc; }

    UINT m_nIDResource;

private:
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CDocument* m_pOnlyDoc = nullptr;
};
