// AdViewPresenter: how the mobile ads SDK's banner and medium-rectangle views, its native overlay
// ad and the audio icon ad are put on screen. The render layer installs a presenter that draws
// them on its overlay layer; the headless default only keeps what is visible, for queries.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Rect.h"

namespace engine::sdk {

enum class AdViewKind { Banner, MediumRectangle, NativeOverlay, AudioIcon };

struct AdViewPresentation {
  uint64_t id = 0;  // one per view in the run
  AdViewKind kind = AdViewKind::Banner;
  std::string adUnitId;  // the placement id for an icon
  Rect screenRect;       // logical screen pixels, origin bottom-left
  bool collapsible = false;
  nlohmann::json style;  // the native template's style; null otherwise
};

class AdViewPresenter {
 public:
  virtual ~AdViewPresenter() = default;
  virtual void Show(const AdViewPresentation& view) = 0;  // a shown id is replaced
  virtual void Hide(uint64_t id) = 0;                     // unknown ids are ignored

  static AdViewPresenter& Current();                                // the installed presenter, else the headless one
  static void Install(std::shared_ptr<AdViewPresenter> presenter);  // nullptr: headless again
  static uint64_t NextId();                                         // a fresh view id of this run
};

class HeadlessAdViewPresenter final : public AdViewPresenter {
 public:
  void Show(const AdViewPresentation& view) override { visible_[view.id] = view; }
  void Hide(uint64_t id) override { visible_.erase(id); }
  const std::map<uint64_t, AdViewPresentation>& Visible() const { return visible_; }

 private:
  std::map<uint64_t, AdViewPresentation> visible_;
};

}  // namespace engine::sdk
