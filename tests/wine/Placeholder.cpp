/*
 * Always passes, so the Wine test run holds at least one test that shows only that the executable
 * starts.
 */
#include <gtest/gtest.h>
TEST(Wine, Starts) { SUCCEED(); }
