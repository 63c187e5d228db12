/*
 * Builds an engine without modules and checks its scene starts empty.
 */
#include <gtest/gtest.h>
#include "platform/core/engine.h"
TEST(Smoke, Builds) { rd::Engine e; EXPECT_EQ(e.scene().objectCount(), 0u); }
