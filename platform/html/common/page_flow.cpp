/*
 * Turns the flat list of runs of a page into boxes with positions for a given width. LayOutPage
 * starts a CFlow, whose Block walks the runs and fills a CLine, which breaks, aligns and emits
 * text and images. A table run goes to Table, which calls Block again for its cells, first to
 * measure them and then to place them. Boxes come out in painting order, backgrounds before what
 * lies on them, and FlowLinkAt searches the same list for a link. Text runs arrive already
 * widened; WidenUtf8 also serves the alternative texts of images during layout.
 */
#include "platform/html/common/page_flow.h"

#include <algorithm>
#include <cstdint>

namespace
{
// The room a cell is measured in: its text then runs on as far as it goes.
const int kUnbounded = 1 << 20;
// No line holds more; measuring only this much keeps a page-long word linear.
const size_t kMeasuredChars = 1024;
// Cells of a row beyond these, and rows of a table beyond these, are not shown.
const size_t kMaxColumns = 256;
const size_t kMaxRows = 1024;

// A cell's place in the table's grid together with its contents, the runs [begin, end). The cell's
// own run lies just before begin, and cell is its index in the page's cells.
struct CellSpan
{
    size_t begin;
    size_t end;
    int cell;
    size_t column;  // the first it covers
    size_t span;
    size_t row;
    size_t rows;  // how many it covers
};

// Grows the columns or rows [first, first + count), `spacing` apart, evenly
// until together they hold `want`.
void Spread(std::vector<int>& sizes, size_t first, size_t count, int spacing, std::int64_t want)
{
    // Only the gaps between the sizes count, so count must be at least 1; with 0 the subtraction
    // would wrap.
    std::int64_t have = std::int64_t(spacing) * std::int64_t(count - 1);
    for (size_t i = first; i < first + count; ++i)
        have += sizes[i];
    // Sizes only grow, and the share is rounded up so that the sum is never short. Sizes 10 and
    // 20, spacing 2 and want 41: 9 are missing, each gets 5, and together they hold 42.
    if (have < want)
        for (size_t i = first; i < first + count; ++i)
            sizes[i] += int((want - have + std::int64_t(count) - 1) / std::int64_t(count));
}

// The layout engine for one page. It keeps references to the page, the widened texts and the
// measure, so all three must outlive it.
class CFlow
{
public:
    CFlow(const PageText& page, const std::vector<std::wstring>& widened, const CFlowMeasure& measure)
        : m_page(page), m_widened(widened), m_measure(measure), m_lineHeight(std::max(1, measure.LineHeight(0)))
    {
        // A height of at least 1 makes every line move the layout down, whatever the measure
        // answers.
        for (int heading = 0; heading <= kMaxHeading; ++heading)
            m_lineHeights[heading] = std::max(1, measure.LineHeight(heading));
        // Table ends must be known before Block meets the first table run.
        MatchTables();
    }

    // Lays out runs [begin, end) between left and right from top into out;
    // answers the bottom and widens *used to the rightmost content.
    int Block(size_t begin, size_t end, int left, int right, int top, int depth, std::vector<FlowBox>* out,
              int* used)
    {
        // One line serves the whole block, so neighbouring text and image runs share a line until
        // something ends it.
        CLine line(*this, left, right, top, out, used);
        for (size_t i = begin; i < end; ++i)
        {
            const PageRun& run = m_page.runs[i];
            switch (run.kind)
            {
            // A run without a widened text counts as empty and adds nothing.
            case PAGE_RUN_TEXT: line.Text(i < m_widened.size() ? m_widened[i] : std::wstring(), run); break;
            case PAGE_RUN_IMAGE: Image(run, &line); break;
            case PAGE_RUN_LINE: line.Break(1); break;
            case PAGE_RUN_PARAGRAPH: line.Break(2); break;
            case PAGE_RUN_RULE:
            {
                // Ending the line first puts the pending boxes above the rule and makes Top the
                // place below them.
                line.End();
                FlowBox rule;
                rule.kind = FLOW_BOX_RULE;
                rule.left = left;
                rule.right = right;
                // The rule is 2 high in the middle of a body line: with a line height of 16 and
                // top 100 it runs from 107 to 109.
                rule.top = line.Top() + m_lineHeight / 2 - 1;
                rule.bottom = rule.top + 2;
                out->push_back(rule);
                line.Skip(m_lineHeight);
                break;
            }
            case PAGE_RUN_TABLE:
            {
                line.End();
                // An unclosed table ends at the last run of the page, which may lie beyond this
                // block; it is cut to the block's end.
                const size_t close = std::min(m_tableEnd[i], end);
                // Table answers an absolute bottom, while Skip wants a height.
                line.Skip(Table(i, close, left, right, line.Top(), depth, out, used) - line.Top());
                // This lands on the table's end run, and the loop's own step then passes it.
                i = close;
                break;
            }
            default: break;
            }
        }
        // The last line is still pending here; without this its boxes would be lost and the bottom
        // too high.
        line.End();
        return line.Top();
    }

private:
    // One line being filled, then aligned and moved into the output.
    class CLine
    {
    public:
        CLine(CFlow& flow, int left, int right, int top, std::vector<FlowBox>* out, int* used)
            : m_flow(flow), m_left(left), m_right(right), m_x(left), m_top(top), m_out(out), m_used(used)
        {
        }

        int Top() const { return m_top; }
        bool Empty() const { return m_boxes.empty(); }
        // This may be zero or negative after a box wider than the line; Fit copes with both.
        int Room() const { return m_right - m_x; }
        // Pending boxes get their vertical place only in End, so the line has to be ended before a
        // skip or they would move too.
        void Skip(int height) { m_top += height; }

        void Break(int lines)
        {
            // Asked before End, which empties the line. After content Break(1) only ends the line
            // and Break(2) leaves a blank one below it; on an empty line either adds one line
            // height.
            const bool empty = Empty();
            End();
            m_top += m_flow.m_lineHeight * (empty ? 1 : lines - 1);
        }

        void Add(FlowBox box, int width, int height, PageAlign align)
        {
            // The first box settles the alignment of the whole line; later ones follow it.
            if (Empty())
                m_align = align;
            box.left = m_x;
            box.right = m_x + width;
            box.bottom = height;
            m_x += width;
            m_boxes.push_back(box);
        }

        void Text(const std::wstring& text, const PageRun& run)
        {
            size_t from = 0;
            while (from < text.size())
            {
                // Blanks at a line's start are dropped, so wrapped text is not indented.
                if (Empty() && text[from] == L' ')
                {
                    ++from;
                    continue;
                }
                // The level indexes m_lineHeights, so it is kept in range.
                const int heading = std::min(std::max(run.heading, 0), kMaxHeading);
                const size_t count = m_flow.Fit(text, from, Room(), Empty(), run.bold, heading);
                // Nothing fits behind what is already on the line. Once the line is ended Fit
                // answers at least 1, so the loop cannot hang here.
                if (count == 0)
                {
                    End();
                    continue;
                }
                FlowBox box;
                box.text = text.substr(from, count);
                box.link = run.link;
                box.bold = run.bold;
                box.heading = heading;
                box.colour = run.colour;
                Add(box, m_flow.m_measure.TextWidth(box.text.c_str(), count, run.bold, heading),
                    m_flow.m_lineHeights[heading], run.align);
                from += count;
                // Left-over text means that this line is full. When the run is used up the line
                // stays open for the next run.
                if (from < text.size())
                    End();
            }
        }

        // Boxes stand on the line's bottom; the line is as high as its highest.
        void End()
        {
            if (Empty())
                return;
            int height = 0;
            for (const FlowBox& box : m_boxes)
                height = std::max(height, box.bottom);
            // The shift below stays out of *m_used, which takes the unshifted m_x. Otherwise a
            // centred cell measured in the unbounded room would claim a width of about half a
            // million pixels.
            const int width = m_x - m_left;
            int shift = 0;
            // With 300 of room and 100 of content the shift is 100 when centred and 200 when
            // right-aligned. Content that is too wide gets no negative shift and starts at the
            // left edge.
            if (m_align == PAGE_ALIGN_CENTER)
                shift = std::max(0, (m_right - m_left - width) / 2);
            else if (m_align == PAGE_ALIGN_RIGHT)
                shift = std::max(0, m_right - m_left - width);
            for (FlowBox& box : m_boxes)
            {
                // Until now bottom held the height; it is read before the real bottom overwrites
                // it.
                const int boxHeight = box.bottom;
                box.left += shift;
                box.right += shift;
                box.top = m_top + height - boxHeight;
                box.bottom = m_top + height;
                m_out->push_back(std::move(box));
            }
            *m_used = std::max(*m_used, m_x);
            m_boxes.clear();
            m_top += height;
            m_x = m_left;
        }

    private:
        CFlow& m_flow;
        int m_left;
        int m_right;
        int m_x;
        int m_top;
        std::vector<FlowBox>* m_out;
        int* m_used;
        PageAlign m_align = PAGE_ALIGN_LEFT;
        std::vector<FlowBox> m_boxes;  // bottom holds the height until End
    };

    // The matching end of every table run (the end of the runs when unclosed).
    void MatchTables()
    {
        m_tableEnd.assign(m_page.runs.size(), m_page.runs.size());
        // A stack pairs each end with the innermost open table. For the runs table, table, end,
        // end the second table ends at 2 and the first at 3. An end without an open table is
        // ignored.
        std::vector<size_t> open;
        for (size_t i = 0; i < m_page.runs.size(); ++i)
            if (m_page.runs[i].kind == PAGE_RUN_TABLE)
                open.push_back(i);
            else if (m_page.runs[i].kind == PAGE_RUN_TABLE_END && !open.empty())
            {
                m_tableEnd[open.back()] = i;
                open.pop_back();
            }
    }

    // How many characters of text (at least one at a line's start) go on the rest of a line.
    size_t Fit(const std::wstring& text, size_t from, int room, bool lineStart, bool bold, int heading) const
    {
        const size_t length = std::min(text.size() - from, kMeasuredChars);
        const wchar_t* at = text.c_str() + from;
        size_t fit = 0;
        if (room > 0)
        {
            // The common case, where the whole rest fits, needs a single measurement.
            if (m_measure.TextWidth(at, length, bold, heading) <= room)
                return length;
            // Binary search: low characters fit (or low is 0) and high do not. It relies on a
            // longer text never being narrower.
            size_t low = 0;
            size_t high = length;
            while (low + 1 < high)
            {
                const size_t mid = (low + high) / 2;
                (m_measure.TextWidth(at, mid, bold, heading) <= room ? low : high) = mid;
            }
            // If five characters of "one two" fit, the search for a blank below goes back to 4, so
            // the line gets "one " and "two" moves down whole.
            fit = low;
        }
        // Break after the last blank that fits; a word too long for a whole line breaks inside.
        for (size_t i = fit; i > 0; --i)
            if (at[i - 1] == L' ')
                return i;
        // The word may still fit on a line of its own, so the caller is told to start one.
        if (!lineStart)
            return 0;
        // At least one character is taken even when it is too wide, or Text would never get on.
        return fit > 0 ? fit : 1;
    }

    void Image(const PageRun& run, CLine* line)
    {
        if (run.index < 0 || size_t(run.index) >= m_page.images.size())
            return;
        const PageImage& image = m_page.images[size_t(run.index)];
        int natural[2] = {0, 0};
        // The size is asked even when the page gives one, since a missing width or height is
        // worked out from it.
        const bool decoded = m_measure.ImageSize(run.index, &natural[0], &natural[1]);
        int width = 0;
        int height = 0;
        // Without a usable size the alternative text stands in the image's place, in plain weight
        // but with the image's link, colour and alignment. A percentage width refers to the room
        // left on the line.
        if (!ImageBoxSize(image, decoded, natural[0], natural[1], line->Room(), &width, &height))
        {
            PageRun alt = run;
            alt.bold = false;
            line->Text(WidenUtf8(image.alt), alt);
            return;
        }
        // An image too wide for the rest goes to a new line; on an empty line it stays and sticks
        // out.
        if (!line->Empty() && width > line->Room())
            line->End();
        FlowBox box;
        box.kind = FLOW_BOX_IMAGE;
        box.link = run.link;
        box.image = run.index;
        box.text = WidenUtf8(image.alt);
        box.colour = run.colour;
        line->Add(box, width, height, run.align);
    }

    // The cells of a table, by row; a cell runs up to the next row, cell or
    // the table's end and takes the first column that no cell above spans.
    std::vector<std::vector<CellSpan>> Rows(size_t begin, size_t end) const
    {
        std::vector<std::vector<CellSpan>> rows;
        std::vector<size_t> busyUntil(kMaxColumns, 0);  // the row below each column's last spanning cell
        size_t next = 0;
        bool open = false;
        for (size_t i = begin + 1; i < end; ++i)
        {
            const PageRun& run = m_page.runs[i];
            if (run.kind == PAGE_RUN_TABLE)
            {
                // A nested table is jumped over whole, so its rows and cells are not taken for
                // this table's; it remains part of the cell around it.
                i = std::min(m_tableEnd[i], end);
                continue;
            }
            if (run.kind != PAGE_RUN_ROW && run.kind != PAGE_RUN_CELL)
                continue;
            // The open cell ends at this run. That happens before the row limit can leave the
            // loop, so the last cell kept never takes in the rows left out.
            if (open)
                rows.back().back().end = i;
            open = false;
            // A cell before any row run opens a row by itself.
            if (run.kind == PAGE_RUN_ROW || rows.empty())
            {
                if (rows.size() >= kMaxRows)
                    break;
                rows.emplace_back();
                next = 0;
            }
            const size_t row = rows.size() - 1;
            // A cell in row 0, column 0 that covers two rows sets busyUntil[0] to 2. Row 1
            // therefore starts in column 1, and row 2 may use column 0 again.
            size_t column = next;
            while (column < kMaxColumns && busyUntil[column] > row)
                ++column;
            // A row run has done its work by now. A cell without valid data or beyond the last
            // column is left out.
            if (run.kind != PAGE_RUN_CELL || run.index < 0 || size_t(run.index) >= m_page.cells.size() ||
                column >= kMaxColumns)
                continue;
            const PageCell& cell = m_page.cells[size_t(run.index)];
            size_t span = 1;
            const size_t most = std::min(size_t(std::max(1, cell.colspan)), kMaxColumns - column);
            // The span stops short of a column that a cell from above still covers, so cells never
            // overlap.
            while (span < most && busyUntil[column + span] <= row)
                ++span;
            const size_t spanRows = size_t(std::min(std::max(1, cell.rowspan), kMaxRowSpan));
            for (size_t c = column; c < column + span; ++c)
                busyUntil[c] = row + spanRows;
            // The end is provisional: the next row or cell run corrects it, and the table's last
            // cell keeps it.
            rows.back().push_back(CellSpan{i + 1, end, run.index, column, span, row, spanRows});
            next = column + span;
            open = true;
        }
        // A cell spans no further than the table's last row.
        for (auto& row : rows)
            for (CellSpan& cell : row)
                cell.rows = std::min(cell.rows, rows.size() - cell.row);
        return rows;
    }

    static int Length(const PageLength& length, int room)
    {
        // -1 tells the callers that no length was given. Otherwise 50 percent of a room of 300
        // gives 150; the wider product keeps large values from overflowing.
        if (length.value <= 0)
            return -1;
        return length.percent ? int(std::int64_t(room) * length.value / 100) : length.value;
    }

    int Table(size_t begin, size_t end, int left, int right, int top, int depth, std::vector<FlowBox>* out,
              int* used)
    {
        // The work goes in a fixed order: natural column widths, final widths, cells laid out at
        // those widths, row heights from the results, and then the boxes. Heights depend on how
        // the text wraps, so they cannot come before the widths.
        const int index = m_page.runs[begin].index;
        // A table without valid data or nested too deep is laid out as plain flow: Block ignores
        // the row and cell runs and shows the contents one after another.
        if (index < 0 || size_t(index) >= m_page.tables.size() || depth >= kMaxTableDepth)
            return Block(begin + 1, end, left, right, top, depth + 1, out, used);
        const PageTable& table = m_page.tables[size_t(index)];
        const std::vector<std::vector<CellSpan>> rows = Rows(begin, end);
        size_t columns = 0;
        // Columns rise along a row, so its last cell reaches furthest.
        for (const auto& row : rows)
            if (!row.empty())
                columns = std::max(columns, row.back().column + row.back().span);
        // A table without cells takes no room and draws nothing, not even its border.
        if (columns == 0)
            return top;
        const int room = std::max(0, right - left);
        const int pad = table.cellPadding;
        const int spacing = table.cellSpacing;
        const int border = table.border > 0 ? 1 : 0;
        const int given = Length(table.width, room);
        // Percentage widths of cells refer to the table's own width where it has one, else to the
        // room around it.
        const int basis = given > 0 ? given : room;
        std::vector<int> fixed(columns, -1);
        std::vector<int> natural(columns, 0);
        // Cells of one column first; a wider spanning cell then widens its columns evenly.
        for (int spanning = 0; spanning < 2; ++spanning)
            for (const auto& row : rows)
                for (const CellSpan& cell : row)
                {
                    if ((cell.span > 1) != (spanning == 1))
                        continue;
                    const int width = Length(m_page.cells[size_t(cell.cell)].width, basis);
                    // The first cell with a width decides for its column. The width of a cell
                    // spanning several columns is not used.
                    if (cell.span == 1 && fixed[cell.column] < 0 && width > 0)
                        fixed[cell.column] = width;
                    // A trial layout whose boxes are thrown away; only its width counts. As each
                    // cell is laid out here and again when placed, the work doubles with each
                    // nesting level, and a cell in a third-level table is laid out eight times.
                    std::vector<FlowBox> scratch;
                    int wide = 0;
                    Block(cell.begin, cell.end, 0, kUnbounded, 0, depth + 1, &scratch, &wide);
                    Spread(natural, cell.column, cell.span, spacing, std::min(wide, kUnbounded) + 2 * pad);
                }
        std::int64_t sumFixed = 0;
        std::int64_t sumNatural = 0;
        int freeColumns = 0;
        for (size_t c = 0; c < columns; ++c)
            if (fixed[c] >= 0)
                sumFixed += fixed[c];
            else
            {
                sumNatural += natural[c];
                ++freeColumns;
            }
        // The width that is not column: three columns with spacing 2 and a border give 2 * 4 + 2 =
        // 10.
        const std::int64_t chrome = std::int64_t(spacing) * std::int64_t(columns + 1) + 2 * border;
        // A given width holds even beyond the room; without one the table is as wide as its
        // contents, up to the room.
        const std::int64_t want = given > 0 ? given : std::min<std::int64_t>(room, chrome + sumFixed + sumNatural);
        const std::int64_t spare = std::max<std::int64_t>(0, want - chrome - sumFixed);
        std::vector<int> widths(columns);
        for (size_t c = 0; c < columns; ++c)
        {
            std::int64_t width = fixed[c];
            if (width < 0)
            {
                // Without a given width, columns that fit keep their natural width. Otherwise the
                // spare width is shared in proportion: 200 for natural widths 100 and 300 gives 50
                // and 150. If all are 0 the shares are equal; freeColumns is then at least 1,
                // since this column is free itself.
                if (given <= 0 && spare >= sumNatural)
                    width = natural[c];
                else if (sumNatural > 0)
                    width = spare * natural[c] / sumNatural;
                else
                    width = spare / freeColumns;
            }
            // The padding and one pixel of content always remain. This can push the sum above
            // want, so the total is added up anew from the final widths.
            widths[c] = int(std::max<std::int64_t>(width, 2 * pad + 1));
        }
        std::int64_t total = chrome;
        for (int width : widths)
            total += width;
        int x0 = left;
        if (table.align == PAGE_ALIGN_CENTER && total < room)
            x0 += int((room - total) / 2);
        else if (table.align == PAGE_ALIGN_RIGHT && total < room)
            x0 += int(room - total);
        // Where each column begins; one past the last, where the table's inside ends.
        std::vector<int> starts(columns + 1);
        // With left 0, a border, spacing 2 and widths 50 and 30 the starts are 3, 55 and 87, and
        // the border brings the total to 88.
        starts[0] = x0 + border + spacing;
        for (size_t c = 0; c < columns; ++c)
            starts[c + 1] = starts[c] + widths[c] + spacing;
        // The table's background goes first, under its cells; its size is known at the end.
        const size_t fill = out->size();
        // The bottom is set to top for now and corrected once the rows are known.
        if (table.background != kNoPageColour)
            out->push_back(Box(FLOW_BOX_FILL, x0, top, int(x0 + total), top, table.background));
        // A cell laid out from height 0, waiting for its row's place. The pointer leads into rows,
        // which must not change while these exist.
        struct PlacedCell
        {
            const CellSpan* span;
            std::vector<FlowBox> boxes;
            int height;  // of its content
        };
        std::vector<PlacedCell> placed;
        std::vector<int> rowHeights(rows.size(), 0);
        for (const auto& row : rows)
            for (const CellSpan& cell : row)
            {
                PlacedCell one{&cell, {}, 0};
                int wide = 0;
                // The horizontal place is final already. The right edge is the next column's start
                // less spacing and padding, which also holds for a cell over several columns.
                one.height = Block(cell.begin, cell.end, starts[cell.column] + pad,
                                   starts[cell.column + cell.span] - spacing - pad, 0, depth + 1, &one.boxes, &wide);
                placed.push_back(std::move(one));
            }
        // Cells of one row first; a higher cell spanning rows then heightens them evenly.
        for (int spanning = 0; spanning < 2; ++spanning)
            for (const PlacedCell& cell : placed)
            {
                const CellSpan& span = *cell.span;
                if ((span.rows > 1) != (spanning == 1))
                    continue;
                // The cell's height attribute is a minimum: taller content wins. Rows has cut the
                // span to the table's last row, so the range stays inside rowHeights.
                Spread(rowHeights, span.row, span.rows, spacing,
                       std::max(cell.height + 2 * pad, m_page.cells[size_t(span.cell)].height));
            }
        std::vector<int> rowTops(rows.size() + 1);
        rowTops[0] = top + border + spacing;
        for (size_t r = 0; r < rows.size(); ++r)
            rowTops[r + 1] = rowTops[r] + rowHeights[r] + spacing;
        for (PlacedCell& cell : placed)
        {
            const CellSpan& span = *cell.span;
            const PageCell& attributes = m_page.cells[size_t(span.cell)];
            const int cellLeft = starts[span.column];
            const int cellRight = starts[span.column + span.span] - spacing;
            const int cellTop = rowTops[span.row];
            // A cell over several rows also covers the spacing between them, but not the one below
            // its last row.
            const int cellBottom = rowTops[span.row + span.rows] - spacing;
            // Fill, frame and contents go out in this order, so the background covers neither of
            // the others.
            if (attributes.background != kNoPageColour)
                out->push_back(Box(FLOW_BOX_FILL, cellLeft, cellTop, cellRight, cellBottom, attributes.background));
            if (border)
                out->push_back(Box(FLOW_BOX_FRAME, cellLeft, cellTop, cellRight, cellBottom));
            // A cell 40 high with padding 2 and content 16 has a slack of 20: middle moves the
            // content down by 10, bottom by 20. The rows were grown to fit, so the slack is not
            // negative.
            const int slack = cellBottom - cellTop - 2 * pad - cell.height;
            const int down = cellTop + pad +
                             (attributes.valign == PAGE_VALIGN_TOP ? 0 : attributes.valign == PAGE_VALIGN_BOTTOM ? slack : slack / 2);
            for (FlowBox& box : cell.boxes)
            {
                box.top += down;
                box.bottom += down;
                out->push_back(std::move(box));
            }
        }
        const int bottom = rowTops[rows.size()] + border;
        // The fill is found again by its index; a pointer could dangle after the many additions to
        // the vector.
        if (table.background != kNoPageColour)
            (*out)[fill].bottom = bottom;
        if (border)
            out->push_back(Box(FLOW_BOX_FRAME, x0, top, int(x0 + total), bottom));
        *used = std::max<int>(*used, int(std::min<std::int64_t>(x0 + total, kUnbounded)));
        return bottom;
    }

    static FlowBox Box(FlowBoxKind kind, int left, int top, int right, int bottom, int colour = kNoPageColour)
    {
        FlowBox box;
        box.kind = kind;
        box.left = left;
        box.top = top;
        box.right = right;
        box.bottom = bottom;
        box.colour = colour;
        return box;
    }
    const PageText& m_page;
    const std::vector<std::wstring>& m_widened;
    const CFlowMeasure& m_measure;
    const int m_lineHeight;
    int m_lineHeights[kMaxHeading + 1];
    // Indexed by run; only the entries of table runs are read.
    std::vector<size_t> m_tableEnd;
};
}

// Decodes strictly: each byte that starts no valid character becomes U+FFFD, so bad input never
// stops the text.
std::wstring WidenUtf8(const std::string& text)
{
    std::wstring out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The number of bytes that follow the lead; 4 marks a byte that cannot begin a character.
        const size_t extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 4;
        unsigned code = extra == 0 ? lead : extra == 1 ? (lead & 0x1Fu) : extra == 2 ? (lead & 0x0Fu) : (lead & 0x07u);
        // A character cut off by the end of the text counts as bad, and the loop below does not
        // read past the end.
        bool good = extra < 4 && i + extra < text.size();
        for (size_t k = 1; good && k <= extra; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            good = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3Fu);
        }
        // The smallest code that each length may carry. It rejects overlong forms: C0 80 decodes
        // to 0, which is below 0x80. The table is read only after good has ruled out an extra of
        // 4.
        const unsigned least[] = {0, 0x80, 0x800, 0x10000};
        if (!good || code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        {
            out += wchar_t(0xFFFD);
            // Only one byte is passed, so a valid character behind a bad lead survives: E2 41
            // gives U+FFFD and then "A".
            ++i;
            continue;
        }
        // Codes above 0xFFFF become a surrogate pair: 0x1F600 gives D83D DE00.
        if (code >= 0x10000)
        {
            out += wchar_t(0xD800 + ((code - 0x10000) >> 10));
            out += wchar_t(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
        else
            out += wchar_t(code);
        i += extra + 1;
    }
    return out;
}

bool ImageBoxSize(const PageImage& image, bool decoded, int naturalWidth, int naturalHeight, int room, int* width,
                  int* height)
{
    int w = image.width.value > 0 ? (image.width.percent ? int(std::int64_t(std::max(room, 0)) * image.width.value / 100)
                                                         : image.width.value)
                                  : 0;
    // A height in percent counts as not given.
    int h = image.height.value > 0 && !image.height.percent ? image.height.value : 0;
    const bool natural = decoded && naturalWidth > 0 && naturalHeight > 0;
    // A missing side follows from the natural proportions: 200 by 100 with a width of 50 gets a
    // height of 25. When both sides are given the image need not be decoded, so its place is right
    // from the start.
    if (w <= 0 || h <= 0)
    {
        if (!natural)
            return false;
        if (w > 0)
            h = int(std::int64_t(naturalHeight) * w / naturalWidth);
        else if (h > 0)
            w = int(std::int64_t(naturalWidth) * h / naturalHeight);
        else
        {
            w = naturalWidth;
            h = naturalHeight;
        }
    }
    *width = std::min(std::max(w, 1), kMaxPageLength);
    *height = std::min(std::max(h, 1), kMaxPageLength);
    return true;
}

PageFlow LayOutPage(const PageText& page, const std::vector<std::wstring>& widened, int width,
                    const CFlowMeasure& measure)
{
    PageFlow flow;
    CFlow layout(page, widened, measure);
    const int left = kFlowMargin;
    // However narrow the window, at least one line height of width is left, so the layout keeps
    // some room to work with.
    const int right = std::max(width - kFlowMargin, left + std::max(1, measure.LineHeight(0)));
    int used = 0;
    // Block answers the bottom of the content, top margin included; the lower margin is added
    // here.
    flow.height = layout.Block(0, page.runs.size(), left, right, kFlowMargin, 0, &flow.boxes, &used) + kFlowMargin;
    return flow;
}

int HeadingPercent(int heading)
{
    static const int kPercent[kMaxHeading + 1] = {100, 200, 150, 117, 100, 83, 67};
    // Level 0 is body text at 100 percent; levels outside the table take the nearest one, so 9
    // gives 67.
    return kPercent[std::min(std::max(heading, 0), kMaxHeading)];
}

int FlowLinkAt(const PageFlow& flow, int x, int y)
{
    // The edges are half-open, so two touching boxes never both claim a point. The point must be
    // in the layout's own coordinates, with any scrolling already added.
    for (const FlowBox& box : flow.boxes)
        if (box.link >= 0 && x >= box.left && x < box.right && y >= box.top && y < box.bottom)
            return box.link;
    return -1;
}
