/*
 * Ties one egg record to a nest's skeleton, countdown and button. Init stores a copy of the record
 * and starts the countdown, whose callback sets the hatched flag; that flag decides whether a
 * press shows the options popup or opens the egg. Opening pays and removes the egg first, then
 * blocks the UI for the crack animation, after which the reward is shown and SetEmpty clears the
 * nest.
 */
#include "game/events/NestCtrl.h"

#include "engine/core/Log.h"
#include "game/core/AudioManager.h"
#include "game/core/EasterEggSO.h"
#include "game/core/GameSoundSO.h"
#include "game/core/HolidayEventManager.h"
#include "game/core/SpineUtils.h"
#include "game/events/EasterEggOptionAdPopup.h"
#include "game/events/EasterEggReward.h"
#include "game/events/EasterEventCtrl.h"
#include "game/ui/ClaimRewardPopup.h"
#include "game/ui/GameManager.h"
#include "game/ui/UIManager.h"

void NestCtrl::Fields(engine::FieldVisitor& v) {
  v.Field("_eggSkeleton", _eggSkeleton);
  v.Field("_timeProcess", _timeProcess);
  v.Field("_eggBtn", _eggBtn);
}

void NestCtrl::Awake() { engine::BindClick(_eggBtn, this, &NestCtrl::OnPressEggBtn); }

bool NestCtrl::Init(const UserEasterEgg& egg) {
  _userEasterEgg = egg;
  // Cleared before the countdown is started, so a callback made during its Init is not
  // overwritten.
  _isCompleteHatch = false;
  _eggSo = EasterEggReward::AssetOf(egg);
  if (_eggSkeleton) _eggSkeleton->gameObject().SetActive(true);
  if (_timeProcess) {
    _timeProcess->gameObject().SetActive(true);
    engine::Ref<NestCtrl> self(this);
    _timeProcess->Init(egg, [self] {
      if (self) self->OnCompleteHatch();
    });
  }
  // Must come before SetSkins, because this call initialises a skeleton that is not yet valid.
  PlayAlmostCrack();
  if (_eggSkeleton) SpineUtils::SetSkins(_eggSkeleton.Get(), {egg.GetSkin()});
  // A record with no TakeAt counts as hatched at once, whatever the countdown reports.
  if (egg.TakeAt.empty()) _isCompleteHatch = true;
  return true;
}

void NestCtrl::PlayAlmostCrack() {
  if (!_eggSkeleton) return;
  if (!_eggSkeleton->IsValid()) _eggSkeleton->Initialize(false);
  if (engine::AnimationState* state = _eggSkeleton->animationState()) {
    state->SetAnimation(0, ALMOST_CRACK, true);
    SpineUtils::UpdateImmediate(_eggSkeleton.Get(), 0.0f);
  }
}

void NestCtrl::OnCompleteHatch() {
  _isCompleteHatch = true;
  PlayAlmostCrack();
}

void NestCtrl::SetEmpty() {
  _userEasterEgg.reset();
  _isCompleteHatch = false;
  if (_eggSkeleton) _eggSkeleton->gameObject().SetActive(false);
  if (_timeProcess) _timeProcess->gameObject().SetActive(false);
}

// Runs Init again on the stored record, which restarts the countdown and rederives the hatched
// flag; an empty nest is left alone.
void NestCtrl::ReFresh() {
  if (_userEasterEgg) Init(*_userEasterEgg);
}

void NestCtrl::OnPressEggBtn() {
  if (!_userEasterEgg) return;
  if (!_isCompleteHatch) {
    UIManager* ui = UIManager::Instance();
    if (EasterEggOptionAdPopup* options = ui ? ui->Get<EasterEggOptionAdPopup>() : nullptr) options->ShowPopup(this);
    return;
  }
  OpenHatchedEgg();
}

void NestCtrl::OpenHatchedEgg() {
  HolidayEventManager* events = HolidayEventManager::Instance();
  EasterEventCtrl* easter = events ? events->GetEvent<EasterEventCtrl>() : nullptr;
  if (!easter || !_eggSo) {
    engine::Log::Error("NestCtrl on '{}': no Easter controller or egg asset; the egg stays", path());
    return;
  }
  // A copy, so the value given to RemoveEgg does not depend on the member that is reset below.
  const UserEasterEgg egg = *_userEasterEgg;
  // Drawn and paid before the egg leaves the record, so an egg is never lost unpaid.
  const std::string reward = EasterEggReward::Draw(*_eggSo);
  engine::Log::Info("Take reward: " + reward);
  EasterEggReward::Pay(reward, *easter);
  easter->RemoveEgg(egg);
  // Reset before the animation, so another press during the crack returns at the top of
  // OnPressEggBtn and cannot pay twice.
  _userEasterEgg.reset();

  UIManager* ui = UIManager::Instance();
  if (ui) ui->BlockUI();
  GameManager* game = GameManager::Instance();
  AudioManager* audio = AudioManager::Instance();
  if (game && game->GameSound() && audio)
    if (const engine::AudioClip* clip = game->GameSound()->GetSound(CRASH_SOUND)) audio->PlaySoundEffect(clip);

  engine::Ref<NestCtrl> self(this);
  // Holds the UnBlock that pairs with BlockUI above, so each path below has to reach it. The
  // dialog does not need the nest; only SetEmpty depends on it still existing.
  auto finish = [self, reward] {
    if (UIManager* manager = UIManager::Instance()) {
      manager->UnBlock();
      if (ClaimRewardPopup* claim = manager->Get<ClaimRewardPopup>()) claim->ShowPanel(reward);
    }
    if (self) self->SetEmpty();
  };
  engine::AnimationState* state = _eggSkeleton ? _eggSkeleton->animationState() : nullptr;
  if (!state) {
    finish();
    return;
  }
  try {
    // Shared by the copies of the handler, so a repeated Complete event cannot unblock or show the
    // reward a second time.
    auto done = std::make_shared<bool>(false);
    state->SetAnimation(0, CRACK, false)->Complete.Add([finish, done](engine::TrackEntry*) {
      if (*done) return;
      *done = true;
      finish();
    });
  } catch (const std::exception& e) {
    // Without the crack the touches would stay blocked: the reward is shown at once.
    engine::Log::Error("NestCtrl on '{}': {}", path(), e.what());
    finish();
  }
}
