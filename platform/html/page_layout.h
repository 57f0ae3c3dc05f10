#pragma once
// The shown page's runs wrapped into lines of a given width: boxes of text
// with their place, measured with the view's fonts.
#include <windows.h>

#include <string>
#include <vector>

struct LayoutRun
{
    int kind = 0;  // PageRunKind
    std::wstring text;
    int link = -1;
    bool bold = false;
};

struct LayoutBox
{
    RECT rect;
    std::wstring text;
    int link;
    bool bold;
};

class CPageLayout
{
public:
    // Wraps at blanks where it can, inside a word (CJK text) where it must.
    void Build(HDC dc, HFONT normal, HFONT bold, const std::vector<LayoutRun>& runs, int width);
    int GetHeight() const { return m_height; }
    const std::vector<LayoutBox>& GetBoxes() const { return m_boxes; }
    // The link under a point of the page (not of the window), or -1.
    int LinkAt(POINT point) const;

private:
    std::vector<LayoutBox> m_boxes;
    int m_height = 0;
};

constexpr int PAGE_MARGIN = 6;
