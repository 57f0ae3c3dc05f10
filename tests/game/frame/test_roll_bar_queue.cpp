#include "game/common/roll_bar_queue.h"

#include <gtest/gtest.h>

namespace
{
// Steps until the text is done; bounded so a fault can't hang the test.
int StepsToDone(CRollBarQueue& queue)
{
    for (int steps = 1; steps <= 100000; ++steps)
    {
        if (queue.OnStepTick() == ROLL_STEP_DONE)
            return steps;
    }
    return -1;
}
} // namespace

TEST(RollBarQueueTest, ScrollsFromTheRightEdgeUntilEightPixelsAByte)
{
    CRollBarQueue queue;
    EXPECT_EQ(ROLL_NOT_STARTED, queue.OnSecondTick(1000, 240));
    ASSERT_TRUE(queue.AddText("abcde"));
    EXPECT_EQ(ROLL_STARTED_SHOWN, queue.OnSecondTick(1000, 240));
    EXPECT_EQ(240, queue.GetX());
    EXPECT_EQ(4, queue.GetY());
    // While it scrolls nothing else starts.
    queue.AddText("next");
    EXPECT_EQ(ROLL_NOT_STARTED, queue.OnSecondTick(2000, 240));
    EXPECT_EQ(ROLL_STEP_MOVED, queue.OnStepTick());
    EXPECT_EQ(239, queue.GetX());
    // width + 8 x bytes steps in all, whatever the text's real width.
    EXPECT_EQ(240 + 40 - 1, StepsToDone(queue));
    EXPECT_EQ(-40, queue.GetX());
    EXPECT_FALSE(queue.IsScrolling());
    EXPECT_EQ("next", queue.GetFirstText());
    EXPECT_EQ(1, queue.GetCount());
}

TEST(RollBarQueueTest, ShownAtMostOnceAMinute)
{
    CRollBarQueue queue;
    // A tick below a minute (just after the machine started) still shows the first.
    queue.AddText("first");
    EXPECT_EQ(ROLL_STARTED_SHOWN, queue.OnSecondTick(500, 240));
    StepsToDone(queue);
    queue.AddText("second");
    EXPECT_EQ(ROLL_STARTED_HIDDEN, queue.OnSecondTick(30500, 240));
    // A hidden text is consumed all the same.
    EXPECT_GT(StepsToDone(queue), 0);
    EXPECT_EQ(0, queue.GetCount());
    queue.AddText("third");
    EXPECT_EQ(ROLL_STARTED_HIDDEN, queue.OnSecondTick(60500, 240));
    StepsToDone(queue);
    queue.AddText("fourth");
    EXPECT_EQ(ROLL_STARTED_SHOWN, queue.OnSecondTick(60501, 240));
    StepsToDone(queue);
    // Across a wrap of the tick the minute still counts.
    queue.AddText("fifth");
    EXPECT_EQ(ROLL_STARTED_SHOWN, queue.OnSecondTick(0xFFFFFF00u, 240));
    StepsToDone(queue);
    queue.AddText("sixth");
    EXPECT_EQ(ROLL_STARTED_HIDDEN, queue.OnSecondTick(1000, 240));
}

TEST(RollBarQueueTest, HundredTextsAtMostAndIdleSteps)
{
    CRollBarQueue queue;
    EXPECT_EQ(ROLL_STEP_IDLE, queue.OnStepTick());
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(queue.AddText(std::to_string(i)));
    EXPECT_FALSE(queue.AddText("dropped"));
    EXPECT_EQ(100, queue.GetCount());
    EXPECT_EQ("0", queue.GetFirstText());
    // An empty text is done at its first step.
    CRollBarQueue empty;
    empty.AddText("");
    empty.OnSecondTick(100000, 0);
    EXPECT_EQ(ROLL_STEP_DONE, empty.OnStepTick());
}
