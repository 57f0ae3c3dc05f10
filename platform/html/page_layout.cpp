#include "platform/html/page_layout.h"

#include "platform/html/common/page_text.h"

namespace
{
// No line holds more; measuring only this much keeps a page-long word linear.
const size_t kMeasuredChars = 1024;

// How many characters of text (at least one) go on the rest of a line.
int FitCount(HDC dc, const std::wstring& text, size_t from, int room, bool lineStart)
{
    const int length = int(text.size() - from < kMeasuredChars ? text.size() - from : kMeasuredChars);
    int fit = 0;
    SIZE size = {};
    if (room > 0)
        ::GetTextExtentExPointW(dc, text.c_str() + from, length, room, &fit, nullptr, &size);
    if (fit >= length)
        return length;
    // Break after the last blank that fits; a word too long for a whole line breaks inside.
    for (int i = fit; i > 0; --i)
        if (text[from + size_t(i) - 1] == L' ')
            return i;
    if (!lineStart)
        return 0;
    return fit > 0 ? fit : 1;
}
}

void CPageLayout::Build(HDC dc, HFONT normal, HFONT bold, const std::vector<LayoutRun>& runs, int width)
{
    m_boxes.clear();
    const HGDIOBJ old = ::SelectObject(dc, normal);
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(dc, &metrics);
    const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading + 2;
    const int left = PAGE_MARGIN;
    const int right = width - PAGE_MARGIN > left + lineHeight ? width - PAGE_MARGIN : left + lineHeight;
    int x = left;
    int y = PAGE_MARGIN;
    auto newLine = [&](int lines) {
        x = left;
        y += lineHeight * lines;
    };
    for (const LayoutRun& run : runs)
    {
        if (run.kind == PAGE_RUN_LINE)
        {
            newLine(1);
            continue;
        }
        if (run.kind == PAGE_RUN_PARAGRAPH)
        {
            newLine(x == left ? 1 : 2);
            continue;
        }
        ::SelectObject(dc, run.bold ? bold : normal);
        size_t from = 0;
        while (from < run.text.size())
        {
            if (x == left && run.text[from] == L' ')
            {
                ++from;
                continue;
            }
            const int count = FitCount(dc, run.text, from, right - x, x == left);
            if (count == 0)
            {
                newLine(1);
                continue;
            }
            const std::wstring piece = run.text.substr(from, size_t(count));
            SIZE size = {};
            ::GetTextExtentPoint32W(dc, piece.c_str(), count, &size);
            m_boxes.push_back(LayoutBox{RECT{x, y, x + size.cx, y + lineHeight}, piece, run.link, run.bold});
            x += size.cx;
            from += size_t(count);
            if (from < run.text.size())
                newLine(1);
        }
    }
    m_height = y + lineHeight + PAGE_MARGIN;
    ::SelectObject(dc, old);
}

int CPageLayout::LinkAt(POINT point) const
{
    for (const LayoutBox& box : m_boxes)
        if (box.link >= 0 && ::PtInRect(&box.rect, point))
            return box.link;
    return -1;
}
