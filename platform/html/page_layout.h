#pragma once
// The shown page laid out for the view's width, measured with its fonts and
// the sizes of the images decoded so far.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/html/common/page_flow.h"

// The view's fonts: [heading level, 0 for plain text][bold].
typedef HFONT PageFonts[kMaxHeading + 1][2];

class CPageLayout
{
public:
    // imageSizes[i]: the decoded size of page image i, {0, 0} while there is none.
    void Build(HDC dc, const PageFonts& fonts, const PageText& page, const std::vector<std::wstring>& widened,
               const std::vector<SIZE>& imageSizes, int width);
    int GetHeight() const { return m_flow.height; }
    const std::vector<FlowBox>& GetBoxes() const { return m_flow.boxes; }
    // The link under a point of the page (not of the window), or -1.
    int LinkAt(POINT point) const { return FlowLinkAt(m_flow, point.x, point.y); }

private:
    PageFlow m_flow;
};
