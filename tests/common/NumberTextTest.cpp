#include <gtest/gtest.h>
#include "common/NumberText.h"
TEST(NumberText, Smoke) { EXPECT_EQ(NumberText::ToInteger("799.5"), 800); }
