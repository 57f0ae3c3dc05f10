/*
 * Checks that codes leave the queue in push order, and that popping gives -1 both before any push
 * and after Clear drops what is left.
 */
#include <gtest/gtest.h>

#include "game/common/checkin_queue.h"
#include "game/common/checkin_records.h"

TEST(CheckInQueue, CodesComeOutInOrderThenMinusOne)
{
    CCheckInQueue queue;
    EXPECT_EQ(queue.Pop(), -1);
    queue.Push(CHECKIN_REQ_QUERY);
    queue.Push(CHECKIN_REQ_CLAIM);
    queue.Push(CHECKIN_REQ_CLAIM);
    EXPECT_EQ(queue.Pop(), CHECKIN_REQ_QUERY);
    EXPECT_EQ(queue.Pop(), CHECKIN_REQ_CLAIM);
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.Pop(), -1);
}
