/*
 * Three frames through the harness must leave the runtime's frameCount at three.
 */
#include <gtest/gtest.h>

#include "engine/core/MonoBehaviour.h"
#include "engine/testing/Harness.h"

TEST(Smoke, RuntimeTicks) {
  engine::testing::Harness h;
  h.Frames(3);
  EXPECT_EQ(engine::Runtime::Current().clock().frameCount, 3);
}
