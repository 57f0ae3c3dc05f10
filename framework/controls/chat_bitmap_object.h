#pragma once
// A data object over one bitmap, the source of the static OLE pictures that
// show faces inside chat text.
#include <windows.h>
#include <ole2.h>
#include <richole.h>

class CBitmapDataObject : public IDataObject
{
public:
    CBitmapDataObject() = default;
    CBitmapDataObject(const CBitmapDataObject&) = delete;
    CBitmapDataObject& operator=(const CBitmapDataObject&) = delete;

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override;
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryGetData(FORMATETC*) override { return E_NOTIMPL; }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    STDMETHODIMP SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
    STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP DUnadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

private:
    ~CBitmapDataObject() = default;

    LONG m_refs = 1;
    BOOL m_ownsMedium = FALSE;
    STGMEDIUM m_medium = {};
    FORMATETC m_format = {};
};

// Inserts the bitmap at the selection as a static OLE object; the bitmap
// then belongs to the object. S_OK or the failing call's result.
HRESULT InsertBitmapObject(IRichEditOle* richEditOle, HBITMAP bitmap);
