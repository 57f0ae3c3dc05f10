#pragma once
// The run-time class record of a class: its name, its base's record and,
// for a class that can be made by its record, a creator. The document
// template makes the document, the frame and the view through these.
class CWnd;
class CDocument;

struct CRuntimeClass
{
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    // Null for a class that cannot be made from its record.
    void* (*m_pfnCreateObject)();

    bool IsDerivedFrom(const CRuntimeClass* base) const
    {
        for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
            if (c == base)
                return true;
        return false;
    }
    // A new object of the class as a pointer to its root class (CWnd or
    // CDocument, cast from void* to that), or null.
    void* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    bool IsCreatable() const { return m_pfnCreateObject != nullptr; }
};

// What a creator returns: the new object seen as its root class.
inline void* VornAsRoot(CWnd* wnd) { return wnd; }
inline void* VornAsRoot(CDocument* document) { return document; }

#define RUNTIME_CLASS(name) (&name::class##name)

#define DECLARE_DYNAMIC(name)                         \
public:                                               \
    static const CRuntimeClass class##name;           \
    virtual const CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(name) \
    DECLARE_DYNAMIC(name)       \
    static void* CreateObject();

#define VORN_IMPLEMENT_RUNTIMECLASS(name, base, creator)                          \
    const CRuntimeClass name::class##name = {#name, base, creator};              \
    const CRuntimeClass* name::GetRuntimeClass() const { return &name::class##name; }

#define IMPLEMENT_DYNAMIC(name, baseName) VORN_IMPLEMENT_RUNTIMECLASS(name, RUNTIME_CLASS(baseName), nullptr)

#define IMPLEMENT_DYNCREATE(name, baseName)                                          \
    void* name::CreateObject() { return VornAsRoot(new name); }                                  \
    VORN_IMPLEMENT_RUNTIMECLASS(name, RUNTIME_CLASS(baseName), &name::CreateObject)
