/*
 * Puts a bitmap into a rich edit control as a static OLE picture. InsertBitmapObject wraps the
 * bitmap in a CBitmapDataObject, lets OLE build a static object from that data in a memory
 * storage, and inserts the result. The data object counts its references and frees the bitmap with
 * itself when it owns it.
 */
#include "framework/controls/chat_bitmap_object.h"

STDMETHODIMP CBitmapDataObject::QueryInterface(REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject))
    {
        *out = static_cast<IDataObject*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) CBitmapDataObject::AddRef()
{
    return static_cast<ULONG>(::InterlockedIncrement(&m_refs));
}

STDMETHODIMP_(ULONG) CBitmapDataObject::Release()
{
    const LONG refs = ::InterlockedDecrement(&m_refs);
    // The count starts at 1 for the creator, so a single Release without any AddRef already gets
    // here.
    if (refs == 0)
    {
        if (m_ownsMedium)
            ::ReleaseStgMedium(&m_medium);
        delete this;
    }
    return static_cast<ULONG>(refs);
}

STDMETHODIMP CBitmapDataObject::GetData(FORMATETC*, STGMEDIUM* medium)
{
    if (!medium)
        return E_POINTER;
    // The caller receives a duplicate that it must free itself, as pUnkForRelease is null; the
    // stored bitmap stays with this object.
    HANDLE copy = ::OleDuplicateData(m_medium.hBitmap, CF_BITMAP, 0);
    if (!copy)
        return E_HANDLE;
    medium->tymed = TYMED_GDI;
    medium->hBitmap = static_cast<HBITMAP>(copy);
    medium->pUnkForRelease = nullptr;
    return S_OK;
}

STDMETHODIMP CBitmapDataObject::SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release)
{
    if (!format || !medium)
        return E_POINTER;
    // A medium owned from an earlier call has to go before it is overwritten.
    if (m_ownsMedium)
        ::ReleaseStgMedium(&m_medium);
    m_format = *format;
    m_medium = *medium;
    // With release FALSE the medium stays the caller's and must outlive its use here.
    m_ownsMedium = release;
    return S_OK;
}

namespace
{
// Releases a COM pointer at the end of the scope.
template <class T>
struct ComRef
{
    T* p = nullptr;
    ~ComRef()
    {
        if (p)
            p->Release();
    }
};
}

HRESULT InsertBitmapObject(IRichEditOle* richEditOle, HBITMAP bitmap)
{
    if (!richEditOle || !bitmap)
        return E_POINTER;
    // The ComRef locals release in reverse order on every return, so the object goes before its
    // storage, and the storage before the bytes beneath it.
    ComRef<CBitmapDataObject> data;
    data.p = new CBitmapDataObject();
    FORMATETC format = {CF_BITMAP, nullptr, DVASPECT_CONTENT, -1, TYMED_GDI};
    STGMEDIUM medium = {};
    medium.tymed = TYMED_GDI;
    medium.hBitmap = bitmap;
    // TRUE hands the bitmap over, so a caller must not delete it even when a later step fails.
    data.p->SetData(&format, &medium, TRUE);

    ComRef<IOleClientSite> site;
    HRESULT hr = richEditOle->GetClientSite(&site.p);
    if (FAILED(hr))
        return hr;
    ComRef<ILockBytes> bytes;
    hr = ::CreateILockBytesOnHGlobal(nullptr, TRUE, &bytes.p);
    if (FAILED(hr))
        return hr;
    ComRef<IStorage> storage;
    hr = ::StgCreateDocfileOnILockBytes(bytes.p, STGM_SHARE_EXCLUSIVE | STGM_CREATE | STGM_READWRITE, 0, &storage.p);
    if (FAILED(hr))
        return hr;
    ComRef<IOleObject> object;
    hr = ::OleCreateStaticFromData(data.p, IID_IOleObject, OLERENDER_FORMAT, &format, site.p, storage.p,
                                   reinterpret_cast<void**>(&object.p));
    if (FAILED(hr))
        return hr;
    ::OleSetContainedObject(object.p, TRUE);

    REOBJECT re = {};
    re.cbStruct = sizeof re;
    re.cp = REO_CP_SELECTION;
    hr = object.p->GetUserClassID(&re.clsid);
    if (FAILED(hr))
        return hr;
    re.poleobj = object.p;
    re.pstg = storage.p;
    re.polesite = site.p;
    re.sizel.cx = re.sizel.cy = 0;
    re.dvaspect = DVASPECT_CONTENT;
    return richEditOle->InsertObject(&re);
}
