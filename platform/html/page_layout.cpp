#include "platform/html/page_layout.h"

namespace
{
class CGdiMeasure : public CFlowMeasure
{
public:
    CGdiMeasure(HDC dc, HFONT normal, HFONT bold, const std::vector<SIZE>& imageSizes)
        : m_dc(dc), m_normal(normal), m_bold(bold), m_imageSizes(imageSizes)
    {
        const HGDIOBJ old = ::SelectObject(dc, normal);
        TEXTMETRICW metrics = {};
        ::GetTextMetricsW(dc, &metrics);
        m_lineHeight = metrics.tmHeight + metrics.tmExternalLeading + 2;
        ::SelectObject(dc, old);
    }

    int TextWidth(const wchar_t* text, size_t count, bool bold) const override
    {
        const HGDIOBJ old = ::SelectObject(m_dc, bold ? m_bold : m_normal);
        SIZE size = {};
        ::GetTextExtentPoint32W(m_dc, text, int(count), &size);
        ::SelectObject(m_dc, old);
        return size.cx;
    }

    int LineHeight() const override { return m_lineHeight; }

    bool ImageSize(int image, int* width, int* height) const override
    {
        if (image < 0 || size_t(image) >= m_imageSizes.size() || m_imageSizes[size_t(image)].cx <= 0)
            return false;
        *width = m_imageSizes[size_t(image)].cx;
        *height = m_imageSizes[size_t(image)].cy;
        return true;
    }

private:
    HDC m_dc;
    HFONT m_normal;
    HFONT m_bold;
    const std::vector<SIZE>& m_imageSizes;
    int m_lineHeight = 0;
};
}

void CPageLayout::Build(HDC dc, HFONT normal, HFONT bold, const PageText& page,
                        const std::vector<std::wstring>& widened, const std::vector<SIZE>& imageSizes, int width)
{
    m_flow = LayOutPage(page, widened, width, CGdiMeasure(dc, normal, bold, imageSizes));
}
