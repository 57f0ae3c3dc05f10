#pragma once
// CDocument: the data behind the views of a document template. It knows its
// views but does not own them; a view that goes removes itself, and a
// document that goes first detaches the views that remain.
#include <vector>

#include "platform/mfc/cstring.h"
#include "platform/mfc/runtime_class.h"

class CView;

class CDocument
{
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument() = default;
    virtual ~CDocument();
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    bool IsKindOf(const CRuntimeClass* c) const { return GetRuntimeClass()->IsDerivedFrom(c); }

    // A new, empty document: the contents are dropped and it is unmodified.
    virtual BOOL OnNewDocument();
    virtual void DeleteContents() {}

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const char* title) { m_strTitle = title; }
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    int GetViewCount() const { return static_cast<int>(m_views.size()); }
    CView* GetView(int index) const;
    // Every view but the sender repaints.
    void UpdateAllViews(CView* sender);

private:
    CString m_strTitle;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_views;
};
