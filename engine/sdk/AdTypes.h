// AdTypes: the records, events and test script shared by the ad-mediation stand-in's formats.
#pragma once

#include <deque>
#include <string>

#include "engine/core/Event.h"
#include "engine/sdk/AdPresenter.h"

namespace engine::sdk {

struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // AdFormatName
  std::string networkName;
  std::string networkPlacement;
  std::string placement;
  std::string revenuePrecision = "exact";
  double revenue = 0.0;  // US dollars; -1 when unknown
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label = "coins";
  int amount = 1;
};

// What a format does in this run; tests change it before the calls it should govern.
struct AdScript {
  std::deque<bool> fills;  // outcomes of the next loads (true: filled); then defaultFill
  bool defaultFill = true;
  double loadDelaySeconds = 0.0;
  bool displayFails = false;  // the next shows fail to display
  bool clicked = false;       // the viewer clicks each shown ad
  bool rewardEarned = true;   // headless viewer watches rewarded ads to the end
  double revenue = 0.01;      // per impression; negative: no revenue is reported as known
  double closeAfterSeconds = 0.5;
  std::string networkName = "Local Test Network";
};

// Callbacks of one format, all on the main thread; the first argument is the ad unit id.
struct AdEvents {
  Event<std::string, AdInfo> onLoaded;
  Event<std::string, AdError> onLoadFailed;
  Event<std::string, AdInfo> onDisplayed;
  Event<std::string, AdError, AdInfo> onDisplayFailed;
  Event<std::string, AdInfo> onClicked;
  Event<std::string, AdInfo> onHidden;
  Event<std::string, AdInfo> onRevenuePaid;
  Event<std::string, AdReward, AdInfo> onRewardReceived;
};

}  // namespace engine::sdk
