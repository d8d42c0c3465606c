// The scoped setting: the value inside the scope, and the earlier value back
// however the scope is left.
#include <gtest/gtest.h>

#include <stdexcept>

#include "output/scopedset.h"

TEST(Util_Scoped_Set, GivesBackTheEarlierValueOnEveryWayOut)
{
    // 7 differs from every value set below, so a scope that gave nothing back would show; 0 and 1
    // also cover setting the value the flag already holds.
    for (int before : {0, 1, 7}) {
        SCOPED_TRACE(before);
        int flag = before;
        {
            const Util_Scoped_Set set(flag, 0);
            EXPECT_EQ(flag, 0);
        }
        EXPECT_EQ(flag, before) << "left at the end of the scope";

        auto leave_early = [&flag](bool early) {
            const Util_Scoped_Set set(flag, 1);
            if (early) return 1;
            // The result is copied before set is destroyed, so the caller gets 1 even where before
            // is 7.
            return flag;
        };
        EXPECT_EQ(leave_early(false), 1);
        EXPECT_EQ(flag, before) << "left by the normal return";
        (void)leave_early(true);
        EXPECT_EQ(flag, before) << "left by an early return";

        EXPECT_THROW(
            {
                const Util_Scoped_Set set(flag, 1);
                throw std::runtime_error("failed");
            },
            std::runtime_error);
        EXPECT_EQ(flag, before) << "left by an exception";

        // Nested settings unwind in order.
        {
            const Util_Scoped_Set outer(flag, 2);
            {
                // The earlier value here is outer's 2, not before: starting from 7 the flag goes
                // 7, 2, 3, 2, 7.
                const Util_Scoped_Set inner(flag, 3);
                EXPECT_EQ(flag, 3);
            }
            EXPECT_EQ(flag, 2);
        }
        EXPECT_EQ(flag, before);
    }
}
