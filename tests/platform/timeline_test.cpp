#include <gtest/gtest.h>

#include "platform/platform.h"

using namespace esc;

TEST(Timeline, LabelIsLastAtOrBefore) {
    ClipDef d;
    d.frames = 10;
    d.label("a", 1).label("b", 5);
    EXPECT_EQ(d.labelAt(4), "a");
    EXPECT_EQ(d.labelAt(5), "b");
    EXPECT_EQ(d.labelAt(10), "b");
}
