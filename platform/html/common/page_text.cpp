/*
 * Turns an HTML or plain-text page into one flat list of runs: text, images, rules, breaks and
 * marks for tables, rows and cells, with links, images, tables and cells kept in side lists that
 * runs refer to by index. The parser walks the document once, front to back, its steps taking a
 * position and handing back a later one. Tags change the open tables, alignments, fonts and
 * counters, and text takes on that state as it is appended. Stack entries remember how many tables
 * were open, so closing a cell or table can drop what began inside it.
 */
#include "platform/html/common/page_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace
{
// Changes ASCII letters only, without the C locale, so the bytes of a UTF-8 sequence pass through
// as they are.
char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// A no-break space is not among these: as UTF-8 it is two other bytes, so it is kept in the text
// where ordinary blanks are folded into one.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsNameChar(char c)
{
    return IsLetter(c) || (c >= '0' && c <= '9');
}

// Zero, surrogates and values past the last code point become U+FFFD, so a numeric entity such as
// "&#0;" can put neither a NUL nor an invalid sequence into the text.
void AppendUtf8(unsigned code, std::string* out)
{
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    if (code < 0x80)
        *out += char(code);
    else if (code < 0x800)
    {
        *out += char(0xC0 | (code >> 6));
        *out += char(0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        *out += char(0xE0 | (code >> 12));
        *out += char(0x80 | ((code >> 6) & 0x3F));
        *out += char(0x80 | (code & 0x3F));
    }
    else
    {
        *out += char(0xF0 | (code >> 18));
        *out += char(0x80 | ((code >> 12) & 0x3F));
        *out += char(0x80 | ((code >> 6) & 0x3F));
        *out += char(0x80 | (code & 0x3F));
    }
}

// The semicolon is looked for at most this many places after the "&", which leaves up to 11
// characters for the name. It also keeps a text full of bare ampersands from being searched to its
// end for each one.
const size_t kLongestEntity = 12;

struct NamedEntity
{
    const char* name;
    unsigned code;
};

const NamedEntity kEntities[] = {
    {"amp", '&'},      {"lt", '<'},       {"gt", '>'},       {"quot", '"'},     {"apos", '\''},
    {"nbsp", 0xA0},    {"copy", 0xA9},    {"reg", 0xAE},     {"middot", 0xB7},  {"laquo", 0xAB},
    {"raquo", 0xBB},   {"times", 0xD7},   {"yen", 0xA5},     {"hellip", 0x2026}, {"mdash", 0x2014},
    {"ndash", 0x2013}, {"ldquo", 0x201C}, {"rdquo", 0x201D}, {"lsquo", 0x2018}, {"rsquo", 0x2019},
    {"bull", 0x2022},
};

// At text[at] == '&': the decoded character and where the entity ends, or
// false when it is no entity we know (the "&" then stands as it is).
bool DecodeEntity(const std::string& text, size_t at, std::string* out, size_t* end)
{
    // Entities are short: look no further than the longest we know.
    const size_t limit = text.size() < at + kLongestEntity + 1 ? text.size() : at + kLongestEntity + 1;
    size_t semi = at + 1;
    while (semi < limit && text[semi] != ';')
        ++semi;
    if (semi >= limit || semi == at + 1)
        return false;
    // The name is compared as it is written, so "&amp;" is known and "&AMP;" is not.
    const std::string name = text.substr(at + 1, semi - at - 1);
    unsigned code = 0;
    if (name[0] == '#')
    {
        const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        const std::string digits = name.substr(hex ? 2 : 1);
        // strtoul would accept a sign or blanks and stop at a wrong character, so the digits are
        // checked first; "&#12x;" then stays plain text.
        if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") !=
                                  std::string::npos)
            return false;
        // strtoul gives its largest value on overflow, which the next line turns into U+FFFD like
        // any other number beyond 0x10FFFF.
        const unsigned long value = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
        code = value > 0x10FFFF ? 0xFFFD : unsigned(value);
    }
    else
    {
        for (const NamedEntity& e : kEntities)
            if (name == e.name)
                code = e.code;
        if (code == 0)
            return false;
    }
    AppendUtf8(code, out);
    *end = semi + 1;
    return true;
}

// Goes over the text once and does not look at its own output again, so "&amp;lt;" becomes "&lt;"
// and not "<".
std::string DecodeText(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        size_t end = 0;
        if (text[i] == '&' && DecodeEntity(text, i, &out, &end))
            i = end - 1;
        else
            out += text[i];
    }
    return out;
}

// Only the searched text is lowered, so what must be given in lower case. On failure *at is left
// as it was.
bool FindNoCase(const std::string& text, const std::string& what, size_t from, size_t* at)
{
    for (size_t i = from; i + what.size() <= text.size(); ++i)
    {
        size_t k = 0;
        while (k < what.size() && Lower(text[i + k]) == what[k])
            ++k;
        if (k == what.size())
        {
            *at = i;
            return true;
        }
    }
    return false;
}

std::string LowerText(std::string text)
{
    for (char& c : text)
        c = Lower(c);
    return text;
}

struct Tag
{
    std::string name;  // lower-case
    bool end = false;
    std::vector<std::pair<std::string, std::string>> attributes;

    // The first of several attributes with the same name wins. An attribute without a value and a
    // missing one both give an empty string; present tells them apart, which matters for border
    // and href.
    std::string Get(const char* key, bool* present = nullptr) const
    {
        for (const auto& a : attributes)
            if (a.first == key)
            {
                if (present)
                    *present = true;
                return a.second;
            }
        if (present)
            *present = false;
        return std::string();
    }
};

bool IsOneOf(const std::string& name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

class CPageParser
{
public:
    explicit CPageParser(const std::string& html) : m_html(html) {}

    // To be called once, as the state is not reset. Tables still open at the end are closed here,
    // so that each table run has its end run, and breaks after the last content are dropped
    // because they would only add empty height.
    PageText Parse()
    {
        size_t i = 0;
        while (i < m_html.size())
            i = m_html[i] == '<' ? Markup(i) : Text(i);
        while (!m_tables.empty())
            CloseTable();
        while (!m_page.runs.empty() &&
               (m_page.runs.back().kind == PAGE_RUN_LINE || m_page.runs.back().kind == PAGE_RUN_PARAGRAPH))
            m_page.runs.pop_back();
        return m_page;
    }

private:
    // Called where the character is not "<", so it moves on by at least one. Entities are decoded
    // after the text is cut out, so "&lt;b&gt;" shows as text and is not read as a tag.
    size_t Text(size_t i)
    {
        const size_t end = m_html.find('<', i);
        const size_t stop = end == std::string::npos ? m_html.size() : end;
        AddText(DecodeText(m_html.substr(i, stop - i)));
        return stop;
    }

    // Returns a position past i in every case, which is what keeps the loop in Parse going
    // forward.
    size_t Markup(size_t i)
    {
        if (m_html.compare(i, 4, "<!--") == 0)
        {
            // The search starts behind the opening dashes, so "<!-->" does not close itself. A
            // comment that is never closed takes the rest of the document with it.
            const size_t end = m_html.find("-->", i + 4);
            return end == std::string::npos ? m_html.size() : end + 3;
        }
        const char next = i + 1 < m_html.size() ? m_html[i + 1] : '\0';
        if (next == '!' || next == '?')
            return SkipPast(i, '>');
        const bool end = next == '/';
        const size_t nameAt = i + (end ? 2 : 1);
        if (nameAt >= m_html.size() || !IsLetter(m_html[nameAt]))
        {
            // A "<" with no letter after it, as in "a < b", is shown; the characters behind it are
            // then read as ordinary text.
            AddText("<");
            return i + 1;
        }
        Tag tag;
        tag.end = end;
        size_t at = nameAt;
        while (at < m_html.size() && IsNameChar(m_html[at]))
            tag.name += Lower(m_html[at++]);
        at = ReadAttributes(at, &tag);
        // What these elements hold is not page text, and a "<" inside a script must not start a
        // tag. Apply is not called for them, so they leave no run and no break.
        if (!tag.end && IsOneOf(tag.name, {"script", "style", "title", "textarea", "template", "iframe", "object",
                                           "select", "noembed", "xmp"}))
            return SkipRawText(at, tag.name);
        Apply(tag);
        return at;
    }

    size_t SkipPast(size_t i, char c)
    {
        const size_t end = m_html.find(c, i);
        return end == std::string::npos ? m_html.size() : end + 1;
    }

    // The name comes from Markup in lower case, as FindNoCase needs it. Without an end tag the
    // rest of the document is skipped.
    size_t SkipRawText(size_t at, const std::string& name)
    {
        size_t close = 0;
        if (!FindNoCase(m_html, "</" + name, at, &close))
            return m_html.size();
        return SkipPast(close, '>');
    }

    // Reads up to and past the closing ">", respecting quoted values.
    size_t ReadAttributes(size_t at, Tag* tag)
    {
        while (at < m_html.size())
        {
            // The slash is skipped like a blank, so "<br/>" and "<br />" give no attribute.
            while (at < m_html.size() && (IsBlank(m_html[at]) || m_html[at] == '/'))
                ++at;
            if (at >= m_html.size())
                break;
            if (m_html[at] == '>')
                return at + 1;
            std::string name;
            while (at < m_html.size() && !IsBlank(m_html[at]) && m_html[at] != '=' && m_html[at] != '>' &&
                   m_html[at] != '/')
                name += Lower(m_html[at++]);
            while (at < m_html.size() && IsBlank(m_html[at]))
                ++at;
            // The value may have blanks around its "=". An unquoted one ends at a blank or ">" but
            // not at "/", so href=a/b.html stays whole.
            std::string value;
            if (at < m_html.size() && m_html[at] == '=')
            {
                ++at;
                while (at < m_html.size() && IsBlank(m_html[at]))
                    ++at;
                if (at < m_html.size() && (m_html[at] == '"' || m_html[at] == '\''))
                {
                    const char quote = m_html[at];
                    const size_t close = m_html.find(quote, at + 1);
                    // A quote without its partner takes everything to the end of the document as
                    // the value.
                    const size_t stop = close == std::string::npos ? m_html.size() : close;
                    value = m_html.substr(at + 1, stop - at - 1);
                    at = stop == m_html.size() ? stop : stop + 1;
                }
                else
                    while (at < m_html.size() && !IsBlank(m_html[at]) && m_html[at] != '>')
                        value += m_html[at++];
            }
            // Entities are decoded only after the value has been cut out, so a "&quot;" inside it
            // does not end it. A value with no name before it is read over and dropped.
            if (!name.empty())
                tag->attributes.emplace_back(name, DecodeText(value));
        }
        return m_html.size();
    }

    // Table tags go to ApplyTable first. When it accepts one, nothing below is done for it; when
    // it refuses, the tag goes on as a plain block: a row starts a line and a cell only leaves a
    // blank.
    void Apply(const Tag& tag)
    {
        const std::string& n = tag.name;
        if (IsOneOf(n, {"table", "tr", "td", "th"}) && ApplyTable(tag))
            return;
        if (IsOneOf(n, {"p", "div", "center", "h1", "h2", "h3", "h4", "h5", "h6"}))
            ApplyAlign(tag);
        if (n == "br" && !tag.end)
            Break(PAGE_RUN_LINE, true);
        else if (IsOneOf(n, {"p", "h1", "h2", "h3", "h4", "h5", "h6"}))
            Break(PAGE_RUN_PARAGRAPH, false);
        else if (n == "hr" && !tag.end)
            AddRule();
        else if (IsOneOf(n, {"div", "tr", "table", "ul", "ol", "blockquote", "center", "dt", "dd", "form",
                             "section", "article", "header", "footer", "nav", "pre", "dl", "address"}))
            Break(PAGE_RUN_LINE, false);
        else if (n == "li" && !tag.end)
        {
            // The break comes first so that the mark starts its line. Outside preformatted text
            // the blank behind the mark is held in m_space and written only when the item's first
            // word or image arrives.
            Break(PAGE_RUN_LINE, false);
            AddText("\xE2\x80\xA2 ");
        }
        else if ((n == "td" || n == "th") && !tag.end)
            m_space = true;
        // A th gets this far only when ApplyTable refused it; for a real header cell OpenCell and
        // CloseCell do the counting. The count stops at 0, so a stray end tag cannot cancel a
        // later start tag.
        if (IsOneOf(n, {"b", "strong", "th"}))
            m_bold = tag.end ? (m_bold > 0 ? m_bold - 1 : 0) : m_bold + 1;
        if (n.size() == 2 && n[0] == 'h' && n[1] >= '1' && n[1] <= '0' + kMaxHeading)
            OpenHeading(tag.end ? 0 : n[1] - '0');
        if (n == "pre")
            m_pre = tag.end ? (m_pre > 0 ? m_pre - 1 : 0) : m_pre + 1;
        if (n == "a")
            OpenLink(tag);
        else if (n == "font")
            ApplyFont(tag);
        else if (n == "img" && !tag.end)
            AddImage(tag);
        else if (n == "body" && !tag.end && !m_bodySeen)
        {
            // Only the first body tag sets the page's colours; a later one, for instance from a
            // page pasted into another, is ignored.
            m_bodySeen = true;
            m_page.background = ReadColour(tag.Get("bgcolor"));
            m_page.textColour = ReadColour(tag.Get("text"));
            m_page.linkColour = ReadColour(tag.Get("link"));
        }
        else if (n == "base" && !tag.end && m_page.baseHref.empty())
            m_page.baseHref = tag.Get("href");
        else if (n == "meta" && !tag.end && !m_page.refresh.present && LowerText(tag.Get("http-equiv")) == "refresh")
            ParseRefreshContent(tag.Get("content"), &m_page.refresh);
    }

    // A heading ends at its end tag, any heading's, or with the cell it is in.
    void OpenHeading(int level)
    {
        m_heading = level;
        m_headingTables = m_tables.size();
        m_headingFonts = m_fonts.size();
    }

    // An end tag closes the innermost font of the cell it is in, however the
    // tags around it are nested; fonts beyond the bound are not opened.
    void ApplyFont(const Tag& tag)
    {
        if (tag.end)
        {
            // The table count must match, so an end tag inside a cell cannot close a font that was
            // opened around the table.
            if (!m_fonts.empty() && m_fonts.back().table == m_tables.size())
                DropFonts(m_fonts.size() - 1);
            return;
        }
        if (m_fonts.size() < size_t(kMaxFontDepth))
            m_fonts.push_back(OpenFont{ReadColour(tag.Get("color")), FontSizeStep(tag.Get("size")), m_tables.size()});
    }

    void DropFonts(size_t keep)
    {
        if (m_fonts.size() > keep)
            m_fonts.resize(keep);
        // Both marks are positions in m_fonts. If they stayed above its new size, fonts opened
        // later would count as older than the heading or the link.
        m_headingFonts = std::min(m_headingFonts, keep);
        m_linkFonts = std::min(m_linkFonts, keep);
    }

    // Drops the fonts opened while this many tables or more were open.
    void DropFontsOf(size_t tables)
    {
        size_t keep = m_fonts.size();
        // Table counts never fall from the bottom of the stack to its top, because closing a table
        // drops its fonts, so the search can stop at the first font from further out.
        while (keep > 0 && m_fonts[keep - 1].table >= tables)
            --keep;
        DropFonts(keep);
    }

    // The innermost font colour; a link keeps the page's link colour unless a
    // font inside the link names one.
    int Colour() const
    {
        // For a link inside a red font m_linkFonts is 1, so that font is not looked at and the
        // result is kNoPageColour, which ShownTextColour turns into the link colour. A font opened
        // inside the link has index 1 and is found.
        const size_t from = m_link >= 0 ? m_linkFonts : 0;
        for (size_t i = m_fonts.size(); i > from; --i)
            if (m_fonts[i - 1].colour != kNoPageColour)
                return m_fonts[i - 1].colour;
        return kNoPageColour;
    }

    // The innermost of a font size and a heading wins; like a heading's, a
    // font's size does not reach into a table.
    int SizeStep() const
    {
        // A font with a lower index than m_headingFonts was open before the heading, so the
        // heading wins. With size 5 around an h1 the result is 1, the heading; with the h1 outside
        // it is 2, the font's step.
        for (size_t i = m_fonts.size(); i > 0 && m_fonts[i - 1].table == m_tables.size(); --i)
            if (m_fonts[i - 1].step >= 0)
                return Heading() > 0 && i - 1 < m_headingFonts ? Heading() : m_fonts[i - 1].step;
        return Heading();
    }

    // Tables start with the plain font again, as browsers show older pages.
    int Heading() const
    {
        // While a table is open inside a heading the counts differ and the heading rests. It
        // applies again after the table, unless a heading within the table has replaced it.
        return m_headingTables == m_tables.size() ? m_heading : 0;
    }

    bool Bold() const
    {
        return m_bold > 0 || Heading() > 0;
    }

    PageAlign Align() const
    {
        return m_aligns.empty() ? PAGE_ALIGN_LEFT : m_aligns.back().align;
    }

    // Leaves *align untouched when the value is unknown, so callers can set their default first
    // and try several sources in turn.
    static bool ReadAlign(const std::string& value, PageAlign* align)
    {
        const std::string v = LowerText(value);
        if (v == "center" || v == "middle")
            *align = PAGE_ALIGN_CENTER;
        else if (v == "right")
            *align = PAGE_ALIGN_RIGHT;
        else if (v == "left")
            *align = PAGE_ALIGN_LEFT;
        else
            return false;
        return true;
    }

    // Blocks with an alignment of their own; an unclosed paragraph ends at the next.
    void ApplyAlign(const Tag& tag)
    {
        const std::string& n = tag.name;
        // Only the innermost alignment is looked at, and only at the same table depth, so a new
        // paragraph in a cell does not end one around the table.
        if (!tag.end && n[0] == 'p' && !m_aligns.empty() && m_aligns.back().name == "p" &&
            m_aligns.back().table == m_tables.size())
            m_aligns.pop_back();
        if (tag.end)
        {
            // Looks outwards within the current cell only. The resize also drops what was opened
            // inside the block and not closed: in "<center><div align=right></center>" both go.
            for (size_t i = m_aligns.size(); i > 0 && m_aligns[i - 1].table == m_tables.size(); --i)
                if (m_aligns[i - 1].name == n)
                {
                    m_aligns.resize(i - 1);
                    break;
                }
            return;
        }
        // A block other than center that has no valid alignment of its own adds no entry; it
        // simply inherits.
        PageAlign align = n == "center" ? PAGE_ALIGN_CENTER : Align();
        if ((ReadAlign(tag.Get("align"), &align) || n == "center") && m_aligns.size() < kMaxAligns)
            m_aligns.push_back(OpenAlign{n, align, m_tables.size()});
    }

    // Reads digits after leading blanks: "50%" gives 50 and percent, "150%" is cut to 100, "20px"
    // gives 20, and text without digits gives 0.
    static PageLength ReadLength(const std::string& value)
    {
        PageLength length;
        size_t at = 0;
        while (at < value.size() && IsBlank(value[at]))
            ++at;
        long number = 0;
        while (at < value.size() && value[at] >= '0' && value[at] <= '9')
        {
            number = number * 10 + (value[at++] - '0');
            // Limiting at every digit keeps number from overflowing, however long the value is.
            if (number > kMaxPageLength)
                number = kMaxPageLength;
        }
        length.percent = at < value.size() && value[at] == '%';
        if (length.percent && number > 100)
            number = 100;
        length.value = int(number);
        return length;
    }

    // A height in pixels; 0 for none or a percentage (of a height nothing gives).
    static int ReadPixels(const std::string& value)
    {
        const PageLength length = ReadLength(value);
        return length.percent ? 0 : length.value;
    }

    // "#RRGGBB", "RRGGBB", "#RGB" or one of the sixteen colour names.
    static int ReadColour(const std::string& value)
    {
        static const struct
        {
            const char* name;
            int rgb;
        } kNames[] = {
            {"black", 0x000000}, {"silver", 0xC0C0C0}, {"gray", 0x808080},   {"white", 0xFFFFFF},
            {"maroon", 0x800000}, {"red", 0xFF0000},   {"purple", 0x800080}, {"fuchsia", 0xFF00FF},
            {"green", 0x008000}, {"lime", 0x00FF00},   {"olive", 0x808000},  {"yellow", 0xFFFF00},
            {"navy", 0x000080},  {"blue", 0x0000FF},   {"teal", 0x008080},   {"aqua", 0x00FFFF},
        };
        std::string v = LowerText(value);
        const size_t first = v.find_first_not_of(" \t\r\n\f");
        if (first == std::string::npos)
            return kNoPageColour;
        v = v.substr(first, v.find_last_not_of(" \t\r\n\f") - first + 1);
        for (const auto& named : kNames)
            if (v == named.name)
                return named.rgb;
        if (v[0] == '#')
            v.erase(0, 1);
        if ((v.size() != 3 && v.size() != 6) || v.find_first_not_of("0123456789abcdef") != std::string::npos)
            return kNoPageColour;
        if (v.size() == 3)
            v = std::string{v[0], v[0], v[1], v[1], v[2], v[2]};
        return int(std::strtol(v.c_str(), nullptr, 16));
    }

    // Falls back unless the first character is a digit, so a missing, empty or negative value gets
    // the default. Zero is a valid count here; OpenCell raises a span of 0 to 1 itself.
    static int ReadCount(const std::string& value, int fallback, int most)
    {
        if (value.empty() || value[0] < '0' || value[0] > '9')
            return fallback;
        const int n = ReadLength(value).value;
        return n > most ? most : n;
    }

    // Only images take the open link and colour, the colour being for the alt text shown in their
    // place. Table marks and rules carry neither.
    void PushRun(PageRunKind kind, int index)
    {
        PageRun run;
        run.kind = kind;
        run.index = index;
        run.link = kind == PAGE_RUN_IMAGE ? m_link : -1;
        run.colour = kind == PAGE_RUN_IMAGE ? Colour() : kNoPageColour;
        run.align = Align();
        m_page.runs.push_back(run);
    }

    // Drops the alignments and fonts opened inside the current cell.
    void CloseCell()
    {
        OpenTable& table = m_tables.back();
        // The cell's own "td" alignment, pushed by OpenCell, goes here too. In an outermost table
        // the count is 1, so entries with 1 or more are dropped and those from around the table,
        // with 0, stay.
        while (!m_aligns.empty() && m_aligns.back().table >= m_tables.size())
            m_aligns.pop_back();
        DropFontsOf(m_tables.size());
        // A header cell's bold ends with it, closed or not.
        if (table.header && m_bold > 0)
            --m_bold;
        if (m_headingTables >= m_tables.size())
            m_heading = 0;
        table.cellOpen = false;
        table.header = false;
    }

    // Starts a cell from its tag, or a default one when tag is null. A cell still open is closed
    // first, so end tags may be missing, and the row mark is written only with the first cell: a
    // row without cells leaves no run.
    void OpenCell(const Tag* tag)
    {
        OpenTable& table = m_tables.back();
        if (table.cellOpen)
            CloseCell();
        if (!table.rowOpen)
        {
            PushRun(PAGE_RUN_ROW, -1);
            table.rowOpen = true;
        }
        // Fonts between a table's cells colour none of them.
        if (tag)
            DropFontsOf(m_tables.size());
        PageCell cell;
        PageAlign align = PAGE_ALIGN_LEFT;
        if (tag)
        {
            cell.width = ReadLength(tag->Get("width"));
            cell.height = ReadPixels(tag->Get("height"));
            // A cell without a height in pixels, which includes a percentage, takes the one of its
            // row.
            if (cell.height == 0)
                cell.height = table.rowHeight;
            cell.colspan = std::max(1, ReadCount(tag->Get("colspan"), 1, kMaxColSpan));
            cell.rowspan = std::max(1, ReadCount(tag->Get("rowspan"), 1, kMaxRowSpan));
            cell.background = ReadColour(tag->Get("bgcolor"));
            if (cell.background == kNoPageColour)
                cell.background = table.rowBackground;
            if (tag->name == "th")
                cell.align = PAGE_ALIGN_CENTER;
            // The cell's own align comes first, then the row's; if neither is valid, a th stays
            // centred.
            if (ReadAlign(tag->Get("align"), &align) || ReadAlign(table.rowAlign, &align))
                cell.align = align;
            const std::string valign = LowerText(tag->Get("valign"));
            cell.valign = valign == "top" ? PAGE_VALIGN_TOP : valign == "bottom" ? PAGE_VALIGN_BOTTOM : PAGE_VALIGN_MIDDLE;
        }
        m_page.cells.push_back(cell);
        PushRun(PAGE_RUN_CELL, int(m_page.cells.size()) - 1);
        // Hides the alignment around the table, so that a centred page does not centre the text of
        // its cells.
        m_aligns.push_back(OpenAlign{"td", cell.align, m_tables.size()});
        table.cellOpen = true;
        table.cellBackground = cell.background;
        table.header = tag && tag->name == "th";
        if (table.header)
            ++m_bold;
        m_space = false;
    }

    // Content of a table outside its cells goes into a cell of its own.
    void EnsureCell()
    {
        // Needed before anything visible is added. Outside a table, or with a cell open, it does
        // nothing.
        if (!m_tables.empty() && !m_tables.back().cellOpen)
            OpenCell(nullptr);
    }

    void CloseTable()
    {
        // The cell has to be closed before the table is popped, because CloseCell compares with
        // the current number of tables. What the lines below then drop was opened between the
        // cells.
        if (m_tables.back().cellOpen)
            CloseCell();
        m_tables.pop_back();
        while (!m_aligns.empty() && m_aligns.back().table > m_tables.size())
            m_aligns.pop_back();
        DropFontsOf(m_tables.size() + 1);
        PushRun(PAGE_RUN_TABLE_END, -1);
        m_space = false;
    }

    // False when the tag is no table structure here (tables nested too deep,
    // rows and cells outside a table): it is then read as a plain block.
    bool ApplyTable(const Tag& tag)
    {
        const std::string& n = tag.name;
        if (n == "table")
        {
            // Tables nested beyond the bound are only counted. With two of them open
            // m_ignoredTables is 2; the next two end tags bring it back to 0, and only the third
            // closes a real table.
            if (!tag.end && m_tables.size() < size_t(kMaxTableDepth) && m_ignoredTables == 0)
            {
                // A table inside another one needs a cell to stand in, and this has to happen
                // before the new table is pushed, while m_tables.back() is still the outer one.
                EnsureCell();
                PageTable table;
                table.width = ReadLength(tag.Get("width"));
                table.cellPadding = ReadCount(tag.Get("cellpadding"), 1, kMaxTableSpacing);
                table.cellSpacing = ReadCount(tag.Get("cellspacing"), 2, kMaxTableSpacing);
                // A bare "border" means 1, while a missing attribute and border="0" both mean no
                // border.
                bool present = false;
                const std::string border = tag.Get("border", &present);
                table.border = present ? ReadCount(border, 1, kMaxTableSpacing) : 0;
                ReadAlign(tag.Get("align"), &table.align);
                table.background = ReadColour(tag.Get("bgcolor"));
                m_page.tables.push_back(table);
                PushRun(PAGE_RUN_TABLE, int(m_page.tables.size()) - 1);
                m_tables.push_back(OpenTable());
                m_tables.back().background = table.background;
                m_space = false;
                return true;
            }
            if (!tag.end)
                ++m_ignoredTables;
            else if (m_ignoredTables > 0)
                --m_ignoredTables;
            else if (!m_tables.empty())
            {
                CloseTable();
                return true;
            }
            return false;
        }
        // Inside an ignored table, rows and cells must not touch the last real table, whose
        // current cell is still being filled.
        if (m_tables.empty() || m_ignoredTables > 0)
            return false;
        OpenTable& table = m_tables.back();
        if (n == "tr")
        {
            if (table.cellOpen)
                CloseCell();
            // The next cell writes a new row mark. The end tag also clears the row's alignment,
            // colour and height, so that cells following without a tr of their own do not inherit
            // them.
            table.rowOpen = false;
            table.rowAlign = tag.end ? std::string() : tag.Get("align");
            table.rowBackground = tag.end ? kNoPageColour : ReadColour(tag.Get("bgcolor"));
            table.rowHeight = tag.end ? 0 : ReadPixels(tag.Get("height"));
        }
        else if (!tag.end)
            OpenCell(&tag);
        else if (table.cellOpen)
            CloseCell();
        return true;
    }

    void AddImage(const Tag& tag)
    {
        EnsureCell();
        PageImage image;
        image.src = tag.Get("src");
        image.alt = tag.Get("alt");
        image.width = ReadLength(tag.Get("width"));
        image.height = ReadLength(tag.Get("height"));
        image.background = BackgroundHere();
        // Has to come before the image's run is pushed, since the waiting blank is added behind
        // whatever run is last.
        SpaceBefore();
        m_page.images.push_back(image);
        PushRun(PAGE_RUN_IMAGE, int(m_page.images.size()) - 1);
        // The alt text is what a link around the image is called.
        if (m_link >= 0)
            m_page.links[size_t(m_link)].text += image.alt;
    }

    // The colour of the innermost cell or table that has one.
    int BackgroundHere() const
    {
        for (size_t i = m_tables.size(); i > 0; --i)
        {
            // cellBackground keeps its value after a cell is closed, so it counts only while
            // cellOpen is set.
            const OpenTable& table = m_tables[i - 1];
            if (table.cellOpen && table.cellBackground != kNoPageColour)
                return table.cellBackground;
            if (table.background != kNoPageColour)
                return table.background;
        }
        return kNoPageColour;
    }

    void AddRule()
    {
        EnsureCell();
        Break(PAGE_RUN_LINE, false);
        PushRun(PAGE_RUN_RULE, -1);
    }

    void OpenLink(const Tag& tag)
    {
        // Links do not nest: any a tag ends the open one, and one without href, such as a named
        // anchor, starts none.
        m_link = -1;
        bool present = false;
        const std::string href = tag.Get("href", &present);
        if (tag.end || !present)
            return;
        m_page.links.push_back(PageLink{href, std::string(), tag.Get("target")});
        m_link = int(m_page.links.size()) - 1;
        m_linkFonts = m_fonts.size();
    }

    static bool IsInline(PageRunKind kind)
    {
        return kind == PAGE_RUN_TEXT || kind == PAGE_RUN_IMAGE;
    }

    bool AtLineStart() const
    {
        return m_page.runs.empty() || !IsInline(m_page.runs.back().kind);
    }

    // A blank between words belongs to the run before them.
    void SpaceBefore()
    {
        // At the start of a line the blank is dropped, and in preformatted text the blanks are
        // already part of the text.
        if (m_space && !AtLineStart() && m_pre == 0)
        {
            if (m_page.runs.back().kind == PAGE_RUN_TEXT)
                m_page.runs.back().text += ' ';
            else
            {
                // An image cannot hold the blank, so it gets a text run of its own with the
                // image's link and colour, which keeps a linked image and its blank together.
                const int link = m_page.runs.back().link;
                const int colour = m_page.runs.back().colour;
                PushRun(PAGE_RUN_TEXT, -1);
                m_page.runs.back().text = " ";
                m_page.runs.back().link = link;
                m_page.runs.back().colour = colour;
            }
            // The link's text gets the blank only if the run before it is in the same link: in
            // "see <a href=x>here" the blank belongs to "see" and the link is called "here".
            if (m_page.runs.back().link >= 0 && m_page.runs.back().link == m_link)
                m_page.links[size_t(m_link)].text += ' ';
        }
        m_space = false;
    }

    // With always set, each call adds a run, so two br tags leave an empty line. Otherwise a break
    // is added only after text or an image, so "</p><p>" makes one paragraph break, not two.
    void Break(PageRunKind kind, bool always)
    {
        m_space = false;
        if (!always && m_page.runs.empty())
            return;
        if (!always && !IsInline(m_page.runs.back().kind))
        {
            // Blocks begin a line of their own after a rule and inside cells.
            if (kind == PAGE_RUN_PARAGRAPH && m_page.runs.back().kind == PAGE_RUN_LINE)
                m_page.runs.back().kind = PAGE_RUN_PARAGRAPH;
            return;
        }
        if (always)
            EnsureCell();
        PageRun run;
        run.kind = kind;
        m_page.runs.push_back(run);
    }

    void AddText(const std::string& text)
    {
        // Preformatted text keeps its blanks and turns each newline into a forced break. After a
        // final newline the last piece is empty, and Append ignores it.
        if (m_pre > 0)
        {
            size_t at = 0;
            while (at <= text.size())
            {
                const size_t line = text.find('\n', at);
                Append(text.substr(at, line == std::string::npos ? std::string::npos : line - at));
                if (line == std::string::npos)
                    break;
                Break(PAGE_RUN_LINE, true);
                at = line + 1;
            }
            return;
        }
        // Blanks are not written but noted in m_space. "a  b" appends "a", notes the blank twice
        // and writes it once before "b"; a blank at the end waits for the text after the next tag.
        std::string word;
        for (char c : text)
        {
            if (IsBlank(c))
            {
                Append(word);
                word.clear();
                m_space = true;
            }
            else
                word += c;
        }
        Append(word);
    }

    void Append(std::string text)
    {
        // Only preformatted text can still hold these characters; other text was split at them.
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\r' || text[i] == '\t')
                text[i] = ' ';
        if (text.empty())
            return;
        // The cell comes first: opening one adds the row and cell marks and clears m_space, so a
        // blank between cells is not written.
        EnsureCell();
        SpaceBefore();
        if (m_link >= 0)
        {
            std::string& linkText = m_page.links[size_t(m_link)].text;
            linkText += text;
        }
        if (!m_page.runs.empty())
        {
            // Text with the same link, look and alignment extends the last run, so words and
            // ineffective tags do not split a line into many runs.
            PageRun& last = m_page.runs.back();
            if (last.kind == PAGE_RUN_TEXT && last.link == m_link && last.bold == Bold() &&
                last.heading == SizeStep() && last.colour == Colour() && last.align == Align())
            {
                last.text += text;
                return;
            }
        }
        PageRun run;
        run.text = text;
        run.link = m_link;
        run.bold = Bold();
        run.heading = SizeStep();
        run.colour = Colour();
        run.align = Align();
        m_page.runs.push_back(run);
    }

    struct OpenAlign
    {
        std::string name;
        PageAlign align;
        size_t table;  // how many tables were open
    };

    // What is known of one open table. The row's values serve as defaults for the cells that
    // follow, and header remembers that the cell has raised m_bold.
    struct OpenTable
    {
        bool rowOpen = false;
        bool cellOpen = false;
        bool header = false;
        std::string rowAlign;
        int rowBackground = kNoPageColour;
        int rowHeight = 0;
        int background = kNoPageColour;
        int cellBackground = kNoPageColour;
    };

    struct OpenFont
    {
        int colour;   // kNoPageColour: the one around it
        int step;     // FontSizeStep, -1: the one around it
        size_t table;  // how many tables were open
    };

    static constexpr size_t kMaxAligns = 256;

    // Only a reference: the document must outlive the parser. ParsePageHtml creates and uses it
    // within one expression.
    const std::string& m_html;
    std::vector<OpenAlign> m_aligns;
    std::vector<OpenTable> m_tables;
    int m_ignoredTables = 0;
    PageText m_page;
    // A blank was read but not written yet; SpaceBefore writes or drops it, and breaks and cell
    // borders clear it.
    bool m_space = false;
    int m_link = -1;
    int m_bold = 0;
    int m_heading = 0;
    size_t m_headingTables = 0;  // how many tables were open at the heading
    std::vector<OpenFont> m_fonts;
    size_t m_headingFonts = 0;  // how many fonts were open at the heading
    size_t m_linkFonts = 0;     // and at the link
    bool m_bodySeen = false;
    int m_pre = 0;
};

// Serves both a Content-Type header and the start of a page: charset="UTF-8" and charset=utf-8
// both give "utf-8". Only the first "charset" is looked at; the result is empty when there is
// none.
std::string CharsetName(const std::string& text)
{
    size_t at = 0;
    if (!FindNoCase(text, "charset", 0, &at))
        return std::string();
    at += 7;
    while (at < text.size() && (IsBlank(text[at]) || text[at] == '=' || text[at] == '"' || text[at] == '\''))
        ++at;
    std::string name;
    while (at < text.size() && (IsNameChar(text[at]) || text[at] == '-' || text[at] == '_'))
        name += Lower(text[at++]);
    return name;
}
}

PageText ParsePageHtml(const std::string& html)
{
    return CPageParser(html).Parse();
}

// Lines become text runs with a break between them, and an empty line is just its break:
// "a\r\n\r\nb" gives a, break, break, b. Blanks are kept, and nothing is read as a tag or an
// entity.
PageText ParsePagePlainText(const std::string& text)
{
    PageText page;
    size_t at = 0;
    while (at <= text.size())
    {
        const size_t line = text.find('\n', at);
        std::string piece = text.substr(at, line == std::string::npos ? std::string::npos : line - at);
        if (!piece.empty() && piece.back() == '\r')
            piece.pop_back();
        if (!piece.empty())
        {
            PageRun run;
            run.text = piece;
            page.runs.push_back(run);
        }
        if (line == std::string::npos)
            break;
        PageRun brk;
        brk.kind = PAGE_RUN_LINE;
        page.runs.push_back(brk);
        at = line + 1;
    }
    return page;
}

// The text's own colour wins, then the page's colour for links or text, then the built-in default.
int ShownTextColour(const PageText& page, int colour, bool link)
{
    if (colour != kNoPageColour)
        return colour;
    if (link)
        return page.linkColour != kNoPageColour ? page.linkColour : 0x0000CC;
    return page.textColour != kNoPageColour ? page.textColour : 0x000000;
}

int FontSizeStep(const std::string& value)
{
    size_t at = 0;
    while (at < value.size() && IsBlank(value[at]))
        ++at;
    // A sign makes the number relative to size 3, the plain one: "+1" is size 4 and "-1" size 2. A
    // sign without digits gives -1, which SizeStep takes as no size.
    const char sign = at < value.size() && (value[at] == '+' || value[at] == '-') ? value[at++] : '\0';
    if (at >= value.size() || value[at] < '0' || value[at] > '9')
        return -1;
    int number = 0;
    while (at < value.size() && value[at] >= '0' && value[at] <= '9')
        number = std::min(number * 10 + (value[at++] - '0'), 100);
    // What follows the digits ("2px") is not read.
    const int size = std::min(std::max(sign == '+' ? 3 + number : sign == '-' ? 3 - number : number, 1), 7);
    // Translates sizes 1 to 7 into the heading scale that runs use: 3 is plain text (0), smaller
    // sizes take headings 5 and 6, larger ones 3 up to 1. Index 0 is not reached, as size is at
    // least 1.
    static const int kStep[8] = {0, 6, 5, 0, 3, 2, 1, 1};
    return kStep[size];
}

unsigned PageCodePage(const std::string& contentType, const std::string& head)
{
    // The header's charset goes before the page's own, which is looked for only in the first 4096
    // bytes. A name that is not listed below, from either source, leads to 936, as does none at
    // all.
    std::string name = CharsetName(contentType);
    if (name.empty())
        name = CharsetName(head.substr(0, 4096));
    if (name == "utf-8" || name == "utf8")
        return 65001;
    if (name == "iso-8859-1" || name == "latin1" || name == "windows-1252" || name == "us-ascii")
        return 1252;
    return 936;
}

// Reads values like "5; url='next.html'". Returns false and leaves *refresh alone when no digits
// lead, so Apply can still take a later meta tag. A number alone gives an empty url.
bool ParseRefreshContent(const std::string& content, PageRefresh* refresh)
{
    size_t at = 0;
    while (at < content.size() && IsBlank(content[at]))
        ++at;
    if (at >= content.size() || content[at] < '0' || content[at] > '9')
        return false;
    long seconds = 0;
    while (at < content.size() && content[at] >= '0' && content[at] <= '9')
    {
        // Limiting at every digit keeps a long number from overflowing.
        seconds = seconds * 10 + (content[at++] - '0');
        if (seconds > kMaxRefreshSeconds)
            seconds = kMaxRefreshSeconds;
    }
    // Fractions of a second are dropped.
    while (at < content.size() && (content[at] == '.' || (content[at] >= '0' && content[at] <= '9')))
        ++at;
    std::string url;
    while (at < content.size() && (IsBlank(content[at]) || content[at] == ';' || content[at] == ','))
        ++at;
    if (content.size() - at >= 3 && LowerText(content.substr(at, 3)) == "url")
    {
        // "url" is skipped only when "=" follows. In "5;urls.htm" it is part of the address, so at
        // stays where it is; an address without "url=" is taken as well.
        size_t after = at + 3;
        while (after < content.size() && IsBlank(content[after]))
            ++after;
        if (after < content.size() && content[after] == '=')
        {
            at = after + 1;
            while (at < content.size() && IsBlank(content[at]))
                ++at;
        }
    }
    url = content.substr(at);
    if (!url.empty() && (url[0] == '\'' || url[0] == '"'))
    {
        // The address ends at the matching quote and what follows is dropped; without one, it runs
        // to the end.
        const size_t close = url.find(url[0], 1);
        url = url.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    while (!url.empty() && IsBlank(url.back()))
        url.pop_back();
    refresh->present = true;
    refresh->seconds = int(seconds);
    refresh->url = url;
    return true;
}
