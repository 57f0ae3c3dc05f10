/*
 * Scans a picture row by row for stretches that differ from the key colour and turns them into
 * rectangles, growing the previous ones while the runs repeat.
 */
#include "platform/skin/common/key_region.h"

std::vector<RegionRect> BuildKeyRegion(const uint32_t* pixels, int width, int height, int stride, uint32_t keyPixel)
{
    std::vector<RegionRect> rects;
    if (!pixels || width <= 0 || height <= 0 || stride < width)
        return rects;
    keyPixel &= 0xFFFFFFu;
    size_t rowStart = 0, rowCount = 0; // the previous row's rectangles in rects
    std::vector<std::pair<int, int>> runs, previous;
    for (int y = 0; y < height; y++)
    {
        const uint32_t* row = pixels + size_t(y) * stride;
        runs.clear();
        for (int x = 0; x < width;)
        {
            while (x < width && (row[x] & 0xFFFFFFu) == keyPixel)
                x++;
            int start = x;
            while (x < width && (row[x] & 0xFFFFFFu) != keyPixel)
                x++;
            if (x > start)
                runs.emplace_back(start, x);
        }
        // Three rows with the single run 2 to 5 give one rectangle: row 0 adds (2,0,5,1), rows 1
        // and 2 move its bottom to 2 and 3. Repeated empty rows change nothing.
        if (y > 0 && runs == previous)
        {
            for (size_t i = rowStart; i < rowStart + rowCount; i++)
                rects[i].bottom = y + 1;
            continue;
        }
        rowStart = rects.size();
        rowCount = runs.size();
        for (const auto& run : runs)
            rects.push_back({run.first, y, run.second, y + 1});
        previous.swap(runs);
    }
    return rects;
}
