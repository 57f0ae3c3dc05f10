/*
 * Builds the document, frame and view from class records and hands over ownership step by step.
 * OpenDocumentFile makes the document first, since the frame's creation context carries it to the
 * view, then empties it and updates the frame. Until m_pOnlyDoc is set, each failure path frees
 * the document itself.
 */
#include "platform/mfc/doc_template.h"

#include "platform/mfc/document.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/winapp.h"

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, const CRuntimeClass* docClass,
                                       const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    delete m_pOnlyDoc;
}

CFrameWnd* CSingleDocTemplate::CreateNewFrame(CDocument* document)
{
    if (!m_pFrameClass || !m_pFrameClass->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)))
        return nullptr;
    // CreateObject's result carries no type, so the IsDerivedFrom test above is what makes this
    // cast valid.
    CFrameWnd* frame = static_cast<CFrameWnd*>(static_cast<CWnd*>(m_pFrameClass->CreateObject()));
    if (!frame)
        return nullptr;
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = this;
    // With the flag set, PostNcDestroy would delete the frame during a failed creation, and the
    // delete below would free it twice.
    frame->m_bAutoDelete = false;
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
    {
        delete frame;
        return nullptr;
    }
    frame->m_bAutoDelete = true;
    return frame;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* path, bool makeVisible)
{
    if (path)
        return nullptr;
    // A second call reuses the document and its frame, and just empties the contents.
    if (m_pOnlyDoc)
        return m_pOnlyDoc->OnNewDocument() ? m_pOnlyDoc : nullptr;
    if (!m_pDocClass || !m_pDocClass->IsDerivedFrom(RUNTIME_CLASS(CDocument)))
        return nullptr;
    CDocument* document = static_cast<CDocument*>(m_pDocClass->CreateObject());
    if (!document)
        return nullptr;
    CFrameWnd* frame = CreateNewFrame(document);
    if (!frame)
    {
        delete document;
        return nullptr;
    }
    CWinApp* app = AfxGetApp();
    // Must precede InitialUpdateFrame, which applies the program's start-up show command to the
    // main window alone.
    if (app && !app->m_pMainWnd)
        app->m_pMainWnd = frame;
    if (!document->OnNewDocument())
    {
        // The frame deletes itself from PostNcDestroy, so it needs no delete here.
        frame->DestroyWindow();
        delete document;
        return nullptr;
    }
    m_pOnlyDoc = document;
    frame->InitialUpdateFrame(document, makeVisible);
    return document;
}
