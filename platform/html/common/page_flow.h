#pragma once
// A read page laid out into boxes for a given width: lines of text and
// images wrapped and aligned, rules, headings in larger fonts, and tables with
// their columns sized from the width attributes and what the cells hold, rows
// from the height attributes, cells spanning rows and columns, and coloured
// backgrounds; text keeps its font's size and colour. The measures come from the
// caller (the view's fonts and the images it has decoded).
#include <string>
#include <vector>

#include "platform/html/common/page_text.h"

enum FlowBoxKind
{
    FLOW_BOX_TEXT,
    FLOW_BOX_IMAGE,
    FLOW_BOX_RULE,
    FLOW_BOX_FRAME,  // a table's or cell's border, drawn as an outline
    FLOW_BOX_FILL,   // a table's or cell's background, drawn before what it holds
};

struct FlowBox
{
    FlowBoxKind kind = FLOW_BOX_TEXT;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    std::wstring text;
    int link = -1;
    bool bold = false;
    int heading = 0;
    int image = -1;                // PageText::images
    // 0xRRGGBB of a fill; of a text or an image's alt text its own
    // (kNoPageColour: the page's text or link colour, ShownTextColour).
    int colour = kNoPageColour;
};

// The size of a heading's font against the page's: h1 twice as large, h6 two
// thirds; 100 for 0, the plain text.
int HeadingPercent(int heading);

class CFlowMeasure
{
public:
    virtual ~CFlowMeasure() = default;
    virtual int TextWidth(const wchar_t* text, size_t count, bool bold, int heading) const = 0;
    // How high a line of text in a heading's font (0: the plain one) is.
    virtual int LineHeight(int heading) const = 0;
    // The decoded size of an image; false while it is not there (yet).
    virtual bool ImageSize(int image, int* width, int* height) const = 0;
};

struct PageFlow
{
    std::vector<FlowBox> boxes;
    int height = 0;
};

constexpr int kFlowMargin = 6;

// The runs' texts in wide characters (UTF-16 units), malformed bytes as U+FFFD.
std::wstring WidenUtf8(const std::string& text);

// The size an image is shown at: its width and height attributes, one of
// them with the other from the decoded aspect, or the decoded size. False
// when neither attributes nor a decoded size tell (its alt text stands in).
bool ImageBoxSize(const PageImage& image, bool decoded, int naturalWidth, int naturalHeight, int room, int* width,
                  int* height);

// widened[i] is page.runs[i].text in wide characters.
PageFlow LayOutPage(const PageText& page, const std::vector<std::wstring>& widened, int width,
                    const CFlowMeasure& measure);

// The link under a point of the page, or -1.
int FlowLinkAt(const PageFlow& flow, int x, int y);
