/*
 * Shows one calendar day and plays its stamp. Init stores the day, reward and claim, and
 * ShowStampState turns the claim into a resting animation. SetClaimed sets the claim and hands
 * over to a coroutine that blocks the UI, waits for the stamping animation, unblocks and calls
 * back. stamping_ covers that wait, so that enabling the slot meanwhile does not replace the
 * running animation.
 */
#include "game/events/EasterLoginSlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Localization.h"
#include "game/core/AnimatorExtension.h"
#include "game/events/EasterLoginReward.h"
#include "game/ui/UIManager.h"

namespace {
constexpr const char* kStamp = "stamp";
constexpr const char* kStamping = "stamping";
constexpr const char* kStamped = "stamped";
}  // namespace

void EasterLoginSlot::Fields(engine::FieldVisitor& v) {
  v.Field("_rewardTxt", _rewardTxt);
  v.Field("_dayTxt", _dayTxt);
  v.Field("_stampAnim", _stampAnim);
  v.Field("_slotDay", _slotDay);
  v.Field("_isClaimed", _isClaimed);
}

void EasterLoginSlot::Awake() {
  engine::Ref<EasterLoginSlot> self(this);
  engine::Localization::LanguageChanged().Add(this, [self] {
    if (self) self->Localize();
  });
}

void EasterLoginSlot::OnEnable() {
  if (!stamping_) ShowStampState();
}

bool EasterLoginSlot::Init(const std::string& reward, int day, bool isClaimed) {
  _slotDay = day;
  reward_ = reward;
  if (_rewardTxt) _rewardTxt->SetText(EasterLoginReward::ShownText(reward));
  _isClaimed = isClaimed;
  if (_stampAnim && _stampAnim->gameObject().activeInHierarchy()) ShowStampState();
  Localize();
  return true;
}

// An inactive animator is left alone; a slot filled while hidden gets its state from OnEnable.
void EasterLoginSlot::ShowStampState() {
  if (_stampAnim && _stampAnim->gameObject().activeInHierarchy())
    _stampAnim->Play(_isClaimed ? kStamped : kStamp, 0, 0);
}

void EasterLoginSlot::Localize() {
  if (_dayTxt) _dayTxt->SetText(engine::Localization::Localize("Day") + " " + std::to_string(_slotDay));
}

void EasterLoginSlot::SetClaimed(std::function<void()> onAnimDone) {
  _isClaimed = true;
  Stamp(engine::Ref<EasterLoginSlot>(this), std::move(onAnimDone));
}

// Static, with the Ref taken by value, so the coroutine's frame owns it and can still test it
// after the wait; a plain this pointer could dangle by then.
engine::Task<> EasterLoginSlot::Stamp(engine::Ref<EasterLoginSlot> self, std::function<void()> onAnimDone) {
  UIManager* ui = UIManager::Instance();
  if (ui) ui->BlockUI();
  self->stamping_ = true;
  try {
    co_await AnimatorExtension::Play(self->_stampAnim.Get(), kStamping, nullptr);
  } catch (const std::exception& e) {  // the slot went away during the stamp
    engine::Log::Warning("The login slot's stamp ended early: {}", e.what());
  }
  // The blocker is released whatever became of the slot, so touches never stay blocked.
  if (UIManager* after = UIManager::Instance()) after->UnBlock();
  // The slot may have gone during the wait, in which case onAnimDone is not called. If the
  // animation failed but the slot remains, the callback still runs.
  if (!self) co_return;
  self->stamping_ = false;
  // SetClaimed has already set _isClaimed, so this settles on the stamped state.
  self->ShowStampState();
  if (onAnimDone) onAnimDone();
}
