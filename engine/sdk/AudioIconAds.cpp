// Audio icon-ad initialization, placements, playback and close events.
#include "engine/sdk/AudioIconAds.h"

#include <algorithm>

#include "engine/core/RunLocal.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdViewPresenter.h"
#include "engine/sdk/CallLog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::sdk {

namespace {
// Simulates an audio icon-ad SDK in which scripted outcomes decide whether initialization succeeds
// and whether a show gets an ad. Successful initialization unlocks placement creation; a placement
// takes its screen rectangle from a link call, and Show hands that rectangle to the presenter and
// starts a frame loop shared by the placements. The loop counts down each playing placement, and
// both running out of time and Remove end in Close, which hides the view and posts the close
// event. Link before Show: a later link changes the stored rectangle but does not present the view
// again.
constexpr const char* kSdk = "audioIconAds";

// Advances the playing icons each frame until none plays.
Task<void> Playback() {
  for (;;) {
    co_await Yield{};
    AudioIconAds& sdk = AudioIconAds::Instance();
    // Unscaled time keeps the countdown on real seconds, whatever the game's time scale.
    if (!sdk.Tick(Time::unscaledDeltaTime())) co_return;
  }
}
}  // namespace

AudioIconAds& AudioIconAds::Instance() { return RunLocal<AudioIconAds>(); }

void AudioIconAds::Initialize(const std::string& appKey) {
  // The key stays out of the record: only whether one was given.
  CallLog::Record(kSdk, "Initialize", {{"hasAppKey", !appKey.empty()}});
  // Decided at the call, so changing the script during the delay does not alter the pending
  // answer.
  bool fails = script.initFails || appKey.empty();
  PostCallback(
      kSdk,
      [this, fails] {
        if (fails) {
          onInitializationFailed.Invoke("Initialization failed: invalid app key or no network");
          return;
        }
        initialized_ = true;
        onInitializationFinished.Invoke();
      },
      script.initDelaySeconds);
}

IconAdPlacement* AudioIconAds::CreateIconPlacement(const std::string& placementId) {
  CallLog::Record(kSdk, "CreateIconPlacement", {{"placementId", placementId}});
  if (!initialized_) return nullptr;
  // The first use of an id inserts an empty pointer that the next line fills. Later calls return
  // the same object, so handlers on its onClose stay attached. The map owns it; callers must not
  // delete the pointer.
  auto& slot = placements_[placementId];
  if (!slot) slot = std::make_unique<IconAdPlacement>(placementId);
  return slot.get();
}

IconAdPlacement* AudioIconAds::FindPlacement(const std::string& placementId) {
  // A lookup with [] would insert a null entry for an unknown id, which Tick would then
  // dereference.
  auto it = placements_.find(placementId);
  return it == placements_.end() ? nullptr : it->second.get();
}

void AudioIconAds::SetPause(bool paused) {
  CallLog::Record(kSdk, "SetPause", {{"paused", paused}});
  paused_ = paused;
}

bool AudioIconAds::PeekAvailable() const {
  return initialized_ && (script.available.empty() ? script.defaultAvailable : script.available.front());
}

bool AudioIconAds::TakeAvailable() {
  bool available = PeekAvailable();
  // The answer is read before the pop. With available {false, true} and defaultAvailable true, the
  // first show gets nothing, the second gets an ad, and later ones follow the default.
  if (!script.available.empty()) script.available.pop_front();
  return available;
}

void AudioIconAds::EnsureTicking() {
  // One loop serves all placements; a second would subtract each frame's time twice.
  if (ticking_) return;
  ticking_ = true;
  Playback();
}

bool AudioIconAds::Tick(float unscaledSeconds) {
  bool any = false;
  // Close only posts its event, so no onClose handler can create placements while this loop walks
  // the map.
  for (auto& [id, placement] : placements_) {
    if (!placement->playing_) continue;
    // While paused the time left stands still, but the placement still counts as playing, so the
    // loop stays alive to resume it.
    if (!paused_) placement->Advance(unscaledSeconds);
    any = any || placement->playing_;
  }
  // Clearing the flag when nothing plays lets the next Show start a new loop.
  ticking_ = any;
  return any;
}

bool IconAdPlacement::IsAdAvailable() const { return AudioIconAds::Instance().PeekAvailable() && !playing_; }

void IconAdPlacement::LinkToRect(const RectTransform& rect, const Canvas* canvas, IconSizing sizing) {
  const Camera* camera = canvas ? canvas->eventCamera() : nullptr;
  auto corners = rect.GetWorldCorners();
  Vector2 a = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  Vector2 b = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
  // Corners 0 and 2 are diagonal opposites. Taking the minimum and maximum keeps width and height
  // positive even if the rectangle is flipped or rotated on screen.
  Rect area = Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
  // A flexible icon in a 300 by 80 area gets side 80; with the centre at (150, 40) its rectangle
  // starts at (110, 0). A fixed icon has side 100 even if the area is smaller.
  float side = sizing == IconSizing::Flexible ? std::min(area.width, area.height) : 100.0f;
  Vector2 c = area.center();
  screenRect_ = {c.x - side * 0.5f, c.y - side * 0.5f, side, side};
  CallLog::Record(kSdk, "LinkToRect",
                  {{"placementId", id_},
                   {"rect", {screenRect_.x, screenRect_.y, screenRect_.width, screenRect_.height}},
                   {"flexible", sizing == IconSizing::Flexible}});
}

void IconAdPlacement::LinkToAnchor(const IconAnchor& anchor) {
  screenRect_ = anchor.ScreenRect();
  CallLog::Record(kSdk, "LinkToAnchor",
                  {{"placementId", id_},
                   {"position", EnumToName(anchor.position())},
                   {"xOffset", anchor.xOffset()},
                   {"yOffset", anchor.yOffset()},
                   {"size", anchor.size()}});
}

void IconAdPlacement::Show() {
  CallLog::Record(kSdk, "ShowIcon", {{"placementId", id_}});
  AudioIconAds& sdk = AudioIconAds::Instance();
  // The playing check comes first, so a repeated Show does not use up a scripted outcome.
  if (playing_ || !sdk.TakeAvailable()) return;
  playing_ = true;
  remaining_ = sdk.script.playSeconds;
  viewId_ = AdViewPresenter::NextId();
  AdViewPresenter::Current().Show({viewId_, AdViewKind::AudioIcon, id_, screenRect_, false, nullptr});
  sdk.EnsureTicking();
}

void IconAdPlacement::Remove() {
  CallLog::Record(kSdk, "RemoveIcon", {{"placementId", id_}});
  if (playing_) Close(IconCloseReason::Removed);
}

void IconAdPlacement::Advance(float seconds) {
  remaining_ -= seconds;
  // With 0.01 seconds left, a 0.016 second frame brings the value below zero and completes the ad;
  // the overshoot is dropped.
  if (remaining_ <= 0.0f) Close(IconCloseReason::Completed);
}

void IconAdPlacement::Close(IconCloseReason reason) {
  // Cleared before the event is posted, so an onClose handler can call Show again, and Tick sees
  // the change at once.
  playing_ = false;
  AdViewPresenter::Current().Hide(viewId_);
  PostCallback(kSdk, [this, reason] { onClose.Invoke(reason); });
}

}  // namespace engine::sdk
