/*
 * Measures text, lines and images through GDI so that a page can be laid out. Build wraps the
 * device context, fonts and image sizes in a measurer, hands it to LayOutPage and keeps the
 * returned flow. Height, boxes and link hits are read from that flow, so a new width, font or
 * image size shows only after another Build.
 */
#include "platform/html/page_layout.h"

namespace
{
class CGdiMeasure : public CFlowMeasure
{
public:
    CGdiMeasure(HDC dc, const PageFonts& fonts, const std::vector<SIZE>& imageSizes)
        : m_dc(dc), m_fonts(fonts), m_imageSizes(imageSizes)
    {
        for (int heading = 0; heading <= kMaxHeading; ++heading)
        {
            // A heading's line height comes from its bold font, plain text's from the regular one;
            // tmHeight 16 with external leading 1 gives 19.
            const HGDIOBJ old = ::SelectObject(dc, fonts[heading][heading > 0 ? 1 : 0]);
            TEXTMETRICW metrics = {};
            ::GetTextMetricsW(dc, &metrics);
            m_lineHeights[heading] = metrics.tmHeight + metrics.tmExternalLeading + 2;
            ::SelectObject(dc, old);
        }
    }

    int TextWidth(const wchar_t* text, size_t count, bool bold, int heading) const override
    {
        const HGDIOBJ old = ::SelectObject(m_dc, m_fonts[heading][bold ? 1 : 0]);
        SIZE size = {};
        ::GetTextExtentPoint32W(m_dc, text, int(count), &size);
        ::SelectObject(m_dc, old);
        return size.cx;
    }

    int LineHeight(int heading) const override { return m_lineHeights[heading]; }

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
    // Held by reference, so the caller's fonts and sizes must outlive the measurer, which Build
    // makes for one call.
    const PageFonts& m_fonts;
    const std::vector<SIZE>& m_imageSizes;
    int m_lineHeights[kMaxHeading + 1] = {};
};
}

void CPageLayout::Build(HDC dc, const PageFonts& fonts, const PageText& page, const std::vector<std::wstring>& widened,
                        const std::vector<SIZE>& imageSizes, int width)
{
    m_flow = LayOutPage(page, widened, width, CGdiMeasure(dc, fonts, imageSizes));
}
