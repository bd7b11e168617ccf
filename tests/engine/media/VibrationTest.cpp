// Vibration: the mobile gate, lazy initialisation and the recorded pulses.
#include <gtest/gtest.h>

#include <vector>

#include "engine/media/Vibration.h"
#include "engine/testing/Harness.h"

namespace {

using engine::RecordingVibrationBackend;
using engine::Vibration;
using Pulse = RecordingVibrationBackend::Pulse;

TEST(Vibration, NothingVibratesOffMobile) {
  engine::testing::Harness harness;
  Vibration::Vibrate(30);
  Vibration::Vibrate();
  EXPECT_TRUE(Vibration::Recorder()->pulses.empty());
  EXPECT_FALSE(Vibration::IsInitialized());  // no bridge connected for nothing
}

TEST(Vibration, PretendMobileRecordsPulsesAndInitialisesOnce) {
  engine::testing::Harness harness;
  Vibration::SetMobilePlatform(true);
  EXPECT_TRUE(Vibration::isMobilePlatform());
  Vibration::Vibrate(30);  // initialises lazily
  Vibration::Init();
  Vibration::Vibrate();
  Vibration::Vibrate(10);
  auto* rec = Vibration::Recorder();
  EXPECT_EQ(rec->connects, 1);
  EXPECT_EQ(rec->pulses, (std::vector<Pulse>{{30}, {-1}, {10}}));

  harness.Restart();  // a new run starts off mobile, with nothing connected
  EXPECT_FALSE(Vibration::isMobilePlatform());
  EXPECT_FALSE(Vibration::IsInitialized());
  EXPECT_TRUE(Vibration::Recorder()->pulses.empty());
}

}  // namespace
