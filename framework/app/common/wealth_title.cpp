/*
 * Picks a constant title by doubling a bound until it exceeds the amount, after two special cases
 * for small and negative values.
 */
#include "framework/app/common/wealth_title.h"

const char* GetWealthTitle(int32_t silver)
{
    static const char* const kTitles[] = {
        "临时工", "合同工", "正式工", "副主管", "主管", "副经理", "经理", "副总经理", "总经理", "副总裁",
        "总裁", "董事", "副董事长", "董事长", "富豪", "大富豪", "超级富豪", "超级大富豪", "世界首富",
    };
    if (silver < 0)
        return "负债";
    if (silver < 100)
        return "待业";
    int step = 0;
    // For 250 the bound 200 is reached but 400 is not, so step is 1; from 26214400 on the last
    // title stays.
    for (int64_t bound = 200; step + 1 < static_cast<int>(sizeof kTitles / sizeof kTitles[0]) && silver >= bound;
         bound *= 2)
        step++;
    return kTitles[step];
}
