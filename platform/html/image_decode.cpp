/*
 * Turns compressed image bytes from the web into 32-bit pixels through the Windows Imaging
 * Component. The bytes pass through a memory stream, a decoder, a frame and a format converter,
 * and each stage reads from the one before it. Pixels are copied only once container format and
 * dimensions have been accepted. A failing step ends the work through one helper that records the
 * reason, and the caller's output is filled only at the very end.
 */
#include "platform/html/image_decode.h"

#include <wincodec.h>

namespace
{
// Releases a COM interface at the end of the scope.
template <class T>
class CComRef
{
public:
    CComRef() = default;
    ~CComRef()
    {
        if (m_p)
            m_p->Release();
    }
    CComRef(const CComRef&) = delete;
    CComRef& operator=(const CComRef&) = delete;
    // Hands out the raw slot for a COM out parameter without releasing what it holds, so use it
    // only while the pointer is still null.
    T** operator&() { return &m_p; }
    T* operator->() const { return m_p; }
    T* Get() const { return m_p; }

private:
    T* m_p = nullptr;
};

// COM for this thread, for as long as the scope lasts.
class CComScope
{
public:
    // S_FALSE (already initialised on this thread) counts as success and also needs its
    // CoUninitialize; a failed call, such as RPC_E_CHANGED_MODE, must not be balanced.
    CComScope() : m_ok(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
    ~CComScope()
    {
        if (m_ok)
            ::CoUninitialize();
    }
    CComScope(const CComScope&) = delete;
    CComScope& operator=(const CComScope&) = delete;

private:
    bool m_ok;
};

bool Fail(std::string* why, const char* text, HRESULT hr = S_OK)
{
    char line[96];
    // wsprintfA gets no buffer size, so text must stay well below 96 characters. With S_OK the
    // code is left out.
    wsprintfA(line, hr == S_OK ? "%s" : "%s (0x%08lX)", text, static_cast<unsigned long>(hr));
    *why = line;
    return false;
}

bool IsShownFormat(const GUID& format)
{
    return IsEqualGUID(format, GUID_ContainerFormatPng) || IsEqualGUID(format, GUID_ContainerFormatGif) ||
           IsEqualGUID(format, GUID_ContainerFormatJpeg) || IsEqualGUID(format, GUID_ContainerFormatBmp);
}
}

bool DecodeWebImage(const std::string& bytes, unsigned background, WebImagePixels* out, std::string* why)
{
    if (bytes.empty() || bytes.size() > kMaxWebImageBytes)
        return Fail(why, "empty or too large");
    // Declared before the interface holders: destruction runs in reverse, so they are released
    // before CoUninitialize.
    CComScope com;
    CComRef<IWICImagingFactory> factory;
    HRESULT hr = ::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                    reinterpret_cast<void**>(&factory));
    if (FAILED(hr))
        return Fail(why, "no imaging component", hr);
    CComRef<IWICStream> stream;
    hr = factory->CreateStream(&stream);
    // The stream reads the caller's buffer in place, so bytes must stay unchanged until the
    // decoder is done.
    if (SUCCEEDED(hr))
        hr = stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())), DWORD(bytes.size()));
    if (FAILED(hr))
        return Fail(why, "no stream", hr);
    CComRef<IWICBitmapDecoder> decoder;
    hr = factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder);
    if (FAILED(hr))
        return Fail(why, "not an image", hr);
    GUID format = {};
    if (FAILED(decoder->GetContainerFormat(&format)) || !IsShownFormat(format))
        return Fail(why, "not PNG, GIF, JPEG or BMP");
    CComRef<IWICBitmapFrameDecode> frame;
    hr = decoder->GetFrame(0, &frame);
    if (FAILED(hr))
        return Fail(why, "no frame", hr);
    UINT width = 0;
    UINT height = 0;
    hr = frame->GetSize(&width, &height);
    if (FAILED(hr))
        return Fail(why, "no size", hr);
    // Checked before a pixel is decoded: the header alone may claim anything.
    if (!WebImageSizeAllowed(width, height))
        return Fail(why, "size beyond the cap");
    CComRef<IWICFormatConverter> converter;
    hr = factory->CreateFormatConverter(&converter);
    // Whatever the file's own format, the pixels come out as four bytes each, with colour already
    // multiplied by alpha.
    if (SUCCEEDED(hr))
        hr = converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom);
    if (FAILED(hr))
        return Fail(why, "no conversion", hr);
    std::vector<std::uint32_t> pixels(size_t(width) * height);
    // The stride is width * 4: a 3 by 2 image has 6 pixels, a stride of 12 and a buffer of 24
    // bytes.
    hr = converter->CopyPixels(nullptr, width * 4, UINT(pixels.size() * 4), reinterpret_cast<BYTE*>(pixels.data()));
    if (FAILED(hr))
        return Fail(why, "bad image data", hr);
    FlattenOnBackground(&pixels, background);
    out->width = int(width);
    out->height = int(height);
    out->bgra.swap(pixels);
    return true;
}
