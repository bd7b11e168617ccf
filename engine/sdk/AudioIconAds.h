// AudioIconAds: the audio icon-ad SDK stand-in: initialization with an app key (finished or
// failed), icon placements linked to a rectangle on a canvas or to an anchor, shown while their
// audio plays, removed, and closed (for any reason) with a close event; a pause state that holds
// the playback. Outcomes follow the script. Run-scoped; main thread; callbacks posted.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/sdk/IconAnchor.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace engine::sdk {

enum class AudioAdPlacementType { AudioBanner, RewardedAudioBanner, AudioIcon, RewardedAudioIcon };
QUIMBEL_ENUM_NAMES(AudioAdPlacementType, {AudioAdPlacementType::AudioBanner, "AudioBanner"},
                   {AudioAdPlacementType::RewardedAudioBanner, "RewardedAudioBanner"},
                   {AudioAdPlacementType::AudioIcon, "AudioIcon"},
                   {AudioAdPlacementType::RewardedAudioIcon, "RewardedAudioIcon"})

enum class IconSizing { Fixed, Flexible };  // flexible: the icon fills the rectangle's shorter side
enum class IconCloseReason { Completed, Removed };

class IconAdPlacement {
 public:
  explicit IconAdPlacement(std::string id) : id_(std::move(id)) {}

  const std::string& id() const { return id_; }
  bool IsAdAvailable() const;
  // The icon centred in the rectangle (its screen rectangle through the canvas's camera).
  void LinkToRect(const RectTransform& rect, const Canvas* canvas, IconSizing sizing);
  void LinkToAnchor(const IconAnchor& anchor);
  void Show();    // plays when an ad is available; consumes one scripted availability
  void Remove();  // stops a playing ad: close event with Removed
  bool IsPlaying() const { return playing_; }
  Rect screenRect() const { return screenRect_; }

  Event<IconCloseReason> onClose;

 private:
  friend class AudioIconAds;
  void Close(IconCloseReason reason);
  void Advance(float seconds);  // playback time, while not paused

  std::string id_;
  Rect screenRect_;
  bool playing_ = false;
  float remaining_ = 0.0f;
  uint64_t viewId_ = 0;
};

class AudioIconAds {
 public:
  static AudioIconAds& Instance();

  void Initialize(const std::string& appKey);  // onInitializationFinished or Failed follows
  bool IsInitialized() const { return initialized_; }
  Event<> onInitializationFinished;
  Event<std::string> onInitializationFailed;

  // After initialization: the placement of this id, created once; else nullptr.
  IconAdPlacement* CreateIconPlacement(const std::string& placementId);
  IconAdPlacement* FindPlacement(const std::string& placementId);
  void SetPause(bool paused);  // the app's pause state; playback waits while paused
  bool IsPaused() const { return paused_; }
  bool Tick(float unscaledSeconds);  // advances playback; false once nothing plays

  struct Script {
    bool initFails = false;  // also an empty app key fails
    double initDelaySeconds = 0.0;
    std::deque<bool> available;  // outcomes of the next shows (true: an ad); then defaultAvailable
    bool defaultAvailable = true;
    float playSeconds = 15.0f;  // of unpaused real time until the ad completes
  } script;

 private:
  friend class IconAdPlacement;
  bool PeekAvailable() const;
  bool TakeAvailable();
  void EnsureTicking();

  bool initialized_ = false;
  bool paused_ = false;
  bool ticking_ = false;
  std::map<std::string, std::unique_ptr<IconAdPlacement>> placements_;
};

}  // namespace engine::sdk
