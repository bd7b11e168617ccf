// The idle home screen of the whole game (load hooks and SDK included): a thousand frames read
// no saved date and touch no file.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "engine/core/WorkCounters.h"

namespace {

class IdleHome : public e2e::GameRun {};

TEST_F(IdleHome, AThousandFramesParseNoDateAndTouchNoFile) {
  StartGame();
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 4.0f));
  harness.Seconds(2.0f);  // the intro plays out and the start-up saves are made

  const engine::WorkCounts before = engine::WorkCounters::Counts();
  harness.Frames(1000);
  const engine::WorkCounts after = engine::WorkCounters::Counts();
  ASSERT_TRUE(HomeShown());
  EXPECT_EQ(after.dateParses - before.dateParses, 0u) << "date parses in 1,000 idle home frames";
  EXPECT_EQ(after.fileOperations - before.fileOperations, 0u) << "file operations in 1,000 idle home frames";
}

}  // namespace
