// IAds: the mediation contract of the ad facade, operations in slot order.
#pragma once

#include <functional>
#include <string>

#include "engine/core/BoundEvent.h"

class IAds {
 public:
  virtual ~IAds() = default;
  virtual void InitMediation(std::function<void()> action) = 0;  // the action is not kept
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // Calls back at once: true when a rewarded ad was ready and its display started; otherwise
  // raises noAd (if given) with "" and calls back false.
  virtual void ShowVideo(const std::string& placement, const engine::BoundEvent* noAd,
                         std::function<void(bool)> callback) = 0;
  // Calls back at once: true when an interstitial was ready and its display started.
  virtual void ShowInter(const std::string& placement, std::function<void(bool)> callback) = 0;
  virtual bool ShowMrec() = 0;
  virtual void HideMrec() = 0;
};
