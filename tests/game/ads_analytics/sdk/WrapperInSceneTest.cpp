// The SDK wrapper on the real scene: placed there, it gives the attribution SDK the SDK's device
// id as customer id when the scene starts.
#include <gtest/gtest.h>

#include "SdkTestSupport.h"
#include "engine/core/SceneLoader.h"
#include "engine/sdk/CallLog.h"
#include "game/GameLibrary.h"
#include "game/ads_analytics/ZelmarLog.h"

namespace sdktest {
namespace {

TEST_F(SdkFixture, TheMainSceneHoldsTheWrapperWhichSetsTheCustomerIdAtStart) {
  engine::sdk::CallLog::Clear();
  game::RegisterGameTypes();
  ASSERT_FALSE(engine::LoadScene("Scenes/Main").empty());
  h().Frames(2);
  auto* placed = engine::FindObjectOfType<ZelmarLog>();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->gameObject().name(), "AdsManager");
  std::vector<std::string> ids;
  for (const auto& call : engine::sdk::CallLog::Of("attribution"))
    if (call.call == "SetCustomerUserId") ids.push_back(call.args["id"].get<std::string>());
  EXPECT_EQ(ids, std::vector<std::string>{ZDeviceInfoRepo::DeviceId()});
  EXPECT_FALSE(ZDeviceInfoRepo::DeviceId().empty());
}

}  // namespace
}  // namespace sdktest
