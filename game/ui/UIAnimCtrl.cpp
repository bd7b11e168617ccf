/*
 * Starts every animation of the group and counts their completions in a shared state. The
 * callbacks hold that state weakly, so one that arrives after the controller is gone finds nothing
 * and returns.
 */
#include "game/ui/UIAnimCtrl.h"

UIAnimCtrl::UIAnimCtrl(const std::vector<UIAnim*>& anims) {
  for (UIAnim* a : anims) state_->_anims.emplace_back(a);
  state_->_maxCount = static_cast<int>(anims.size());
}

void UIAnimCtrl::PlayIntro(std::function<void()> callOnDone) { Play(std::move(callOnDone), true); }

void UIAnimCtrl::PlayOutro(std::function<void()> callOnDone) { Play(std::move(callOnDone), false); }

void UIAnimCtrl::Play(std::function<void()> callOnDone, bool intro) {
  state_->_callbackOnDone = std::move(callOnDone);
  if (state_->_anims.empty() && state_->_callbackOnDone) state_->_callbackOnDone();
  // Reset before the loop, because an animation without an intro or outro completes inside its own
  // call.
  state_->_curCount = 0;
  std::weak_ptr<State> weak = state_;
  // The loop walks a copy, since a callback run during it may destroy this controller and its
  // list.
  auto anims = state_->_anims;
  for (const auto& anim : anims) {
    if (!anim) continue;
    if (intro) {
      anim->ShowIntro([weak] { OnDone(weak); });
    } else {
      anim->ShowOutro([weak] { OnDone(weak); });
    }
  }
}

void UIAnimCtrl::OnDone(const std::weak_ptr<State>& weak) {
  auto state = weak.lock();
  if (!state) return;
  state->_curCount += 1;
  // In a group of three the third completion reports; a fourth makes the count 4, which no longer
  // matches.
  if (state->_curCount == state->_maxCount && state->_callbackOnDone) {
    auto callback = state->_callbackOnDone;  // kept: the stored callback is not cleared
    callback();
  }
}
